#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <iterator>

#include "calc/CalcMode.h"
#include "calc/Exceptions.h"
#include "calc/GridPlaceholders.h"
#include "calc/Messages.h"
#include "calc/SpreadTable.h"
#include "controls/FnpNumericEdit.h"
#include "controls/UrlLabel.h"
#include "locale/RegionalSettingsReader.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "platform/MessageService.h"
#include "platform/NumLock.h"
#include "platform/RadioGroup.h"
#include "platform/StringAlignGrid.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "report/QuickReport.h"
#include "ui/About.h"
#include "ui/MainLayout.h"

TfrmMain* frmMain = nullptr;
int GridCalculated = 0;

namespace {

const QColor kYellow(0xFF, 0xFF, 0x00);

// The table's figures as the window holds them: the entry fields' values
// and the increment groups' items.
class FieldInputs : public tellarby::SpreadInputs {
public:
    explicit FieldInputs(TfrmMain& window) : w_(window) {}
    double loan() override { return w_.edtLoan->Value(); }
    double years() override { return w_.edtTerm->Value(); }
    double rate() override { return w_.edtInterest->Value(); }
    double payment() override { return w_.edtPayment->Value(); }
    int loanStepIndex() override { return w_.rgLoan->itemIndex(); }
    int rateStepIndex() override { return w_.rgInterest->itemIndex(); }
    int paymentStepIndex() override { return w_.rgPayments->itemIndex(); }
    void resetYearsTo30() override { w_.edtTerm->SetValue(30); }
    void showYearsMessage(const std::string& message) override {
        tellarby::messageService().information(
            QCoreApplication::translate("Messages", message.c_str()));
    }

private:
    TfrmMain& w_;
};

class GridCells : public tellarby::CellSink {
public:
    explicit GridCells(TStringAlignGrid& grid) : grid_(grid) {}
    void setCell(int column, int row, const std::string& text) override {
        // The corner is the only cell with words in it.
        grid_.setCell(column, row,
                      column == 0 && row == 0
                          ? QCoreApplication::translate("GridPlaceholders", text.c_str())
                          : QString::fromUtf8(text));
    }

private:
    TStringAlignGrid& grid_;
};

// The centre of the table: selected, with its column and row in yellow.
void markCentre(TStringAlignGrid& grid) {
    grid.setSelection(tellarby::kCentreColumn, tellarby::kCentreRow);
    grid.setColorCol(tellarby::kCentreColumn, kYellow);
    grid.setColorRow(tellarby::kCentreRow, kYellow);
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent) {
    createUi();
    FSettings = tellarby::readRegionalSettings();
    connectHandlers();
    createScheduleCommands();
    FormCreate(this);
}

TfrmMain::~TfrmMain() {
    // The hooks point into this window; none may outlive it.
    if (auto* app = tellarby::Application::instance()) {
        app->setOnActivate(nullptr);
        app->setOnException(nullptr);
    }
    if (QRPrinter) QRPrinter->setPreviewHook(nullptr);
}

void TfrmMain::connectHandlers() {
    using tellarby::edge;
    // Every handler runs at its edge: a failure goes to the application's
    // handler from here and never unwinds into the signal's emitter.
    for (TFnpNumericEdit* field : {edtLoan, edtTerm, edtInterest, edtPayment}) {
        connect(field, &TFnpNumericEdit::OnExit, this,
                edge([this](QObject* sender) { CalculatePaymentTable(sender); }));
    }
    for (TRadioGroup* group : {rgLoan, rgInterest, rgPayments}) {
        connect(group, &TRadioGroup::clicked, this,
                edge([this, group] { CalculatePaymentTable(group); }));
    }
    connect(grdPayment, &TStringAlignGrid::clicked, this,
            edge([this] { CalculatePaymentTable(grdPayment); }));
    connect(rgCalculate, &TRadioGroup::clicked, this,
            edge([this] { rgCalculateClick(rgCalculate); }));
    connect(btnExit, &TExplorerButton::clicked, this, edge([this] { btnExitClick(btnExit); }));
    connect(mnuPopExit, &QAction::triggered, this, edge([this] { btnExitClick(mnuPopExit); }));
    connect(btnHelp, &TExplorerButton::clicked, this, edge([this] { btnHelpClick(btnHelp); }));
    connect(lblTitle, &TLabel::clicked, this, edge([this] { btnHelpClick(lblTitle); }));
    connect(mnuPopAbout, &QAction::triggered, this, edge([this] { btnHelpClick(mnuPopAbout); }));
    connect(btnPrint, &TExplorerButton::clicked, this, edge([this] { btnPrintClick(btnPrint); }));
    connect(mnuPopPrint, &QAction::triggered, this, edge([this] { btnPrintClick(mnuPopPrint); }));
    connect(edtTerm, &TFnpNumericEdit::OnInvalidEntry, this,
            edge([this](QObject* sender) { edtTermInvalidEntry(sender); }));
    connect(btnDisclaim, &TExplorerButton::clicked, this,
            edge([this] { btnDisclaimClick(btnDisclaim); }));
    connect(btnAgree, &TExplorerButton::clicked, this, edge([this] { btnAgreeClick(btnAgree); }));
}

void TfrmMain::FormCreate(QObject*) {
    GridCalculated = 0;
    markCentre(*grdPayment);
    if (auto* app = tellarby::Application::instance()) {
        app->setOnActivate([this] { ApplicationActivate(tellarby::Application::instance()); });
        app->setOnException(
            [this](QObject* sender, const std::exception& e) { AppOnException(sender, e); });
    }
    createQRPrinter()->setPreviewHook([this] { MyPreview(); });
    if (auto* app = tellarby::Application::instance()) app->setHintPause(0);
    CleanGrid(this);
    SetNumlockTrue();
}

void TfrmMain::SetNumlockTrue() {
    // Only an X display lets a program switch NumLock; elsewhere it stays as it is.
    tellarby::switchNumLockOn();
}

void TfrmMain::btnExitClick(QObject*) {
    close();
}

void TfrmMain::CalculatePaymentTable(QObject*) {
    FieldInputs inputs(*this);
    GridCells cells(*grdPayment);
    tellarby::CalculateSpreadTable(static_cast<tellarby::CalcMode>(FCalcMode()), inputs, cells,
                                   FSettings);
    markCentre(*grdPayment);
    // While the disclaimer is up the button stays off; I Agree turns it on.
    if (pnlDisclaim->isHidden()) btnPrint->setEnabled(true);
    GridCalculated = 1;
    mnuPopPrint->setEnabled(true);
}

void TfrmMain::CleanGrid(QObject*) {
    grdPayment->setRowCount(tellarby::kGridRows);
    markCentre(*grdPayment);
    for (int column = 0; column < grdPayment->colCount(); ++column) {
        grdPayment->setColWidth(column, 69);
    }
    // Empties every cell, then writes the corner and the headings.
    GridCells cells(*grdPayment);
    tellarby::writePlaceholders(static_cast<tellarby::CalcMode>(FCalcMode()), cells);
}

void TfrmMain::FormActivate(QObject*) {
    edtLoan->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::ApplicationActivate(QObject*) {
    if (QWidget* active = QApplication::activeWindow()) active->raise();
}

void TfrmMain::btnHelpClick(QObject*) {
    showAboutBoxFor(this);
}

void TfrmMain::AppOnException(QObject* Sender, const std::exception& E) {
    // Only the class tells what happened; the exception's own text is for
    // programmers, never shown.
    if (!dynamic_cast<const tellarby::EMathError*>(&E)) {
        tellarby::messageService().information(
            QCoreApplication::translate("Messages", tellarby::kGenericErrorMessage));
        return;
    }
    tellarby::messageService().information(
        QCoreApplication::translate("Messages", tellarby::kMathErrorMessage));
    // The figures the mode takes go back to their defaults, in this order;
    // the hidden field and the increment choices stay as they are.
    switch (rgCalculate->itemIndex()) {
        case 0:
            edtLoan->SetValue(100000);
            edtInterest->SetValue(8.75);
            edtTerm->SetValue(30);
            edtLoan->setFocus(Qt::OtherFocusReason);
            break;
        case 1:
            edtPayment->SetValue(786.7);
            edtInterest->SetValue(8.75);
            edtTerm->SetValue(30);
            edtPayment->setFocus(Qt::OtherFocusReason);
            break;
        case 2:
            edtTerm->SetValue(30);
            edtLoan->SetValue(100000);
            edtPayment->SetValue(786.7);
            edtLoan->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
    // The defaults give a table for every choice of steps, so this cannot
    // fail in turn.
    CleanGrid(Sender);
    CalculatePaymentTable(Sender);
}

void TfrmMain::btnPrintClick(QObject* Sender) {
    // The chart's header shows the fields as they are now, so its lines must
    // come from the same figures, typed but not yet left included.
    CalculatePaymentTable(Sender);
    QRPaymentChart->Rep->Preview();
}

void TfrmMain::MyPreview() {
    if (FmPreview) FmPreview->exec();
}

void TfrmMain::edtTermInvalidEntry(QObject*) {
    // Runs only for a term outside the field's range, and the field has
    // none: a term of 0 is reported by the recalculation instead.
    tellarby::messageService().information(
        QCoreApplication::translate("Messages", tellarby::kTermRangeMessage));
    edtTerm->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::rgCalculateClick(QObject* Sender) {
    // One block a mode, in the order of rgCalculate's items.
    struct Block {
        QWidget* hidden[2];
        const char* captions[3];  // lbl1, lbl2, lbl3
        TFnpNumericEdit* firstRow;
        TFnpNumericEdit* thirdRow;
        TRadioGroup* leftGroup;
        TRadioGroup* rightGroup;
        const char* leftCaption;
        const char* rightCaption;
        TFnpNumericEdit* focus;
    };
    const Block blocks[] = {
        {{rgPayments, edtPayment},
         {QT_TR_NOOP("Loan"), QT_TR_NOOP("Years"), QT_TR_NOOP("Rate")},
         edtLoan,
         edtInterest,
         rgLoan,
         rgInterest,
         QT_TR_NOOP("Increment Loan Amounts By:"),
         QT_TR_NOOP("Increment Interest Rates By:"),
         edtLoan},
        {{rgLoan, edtLoan},
         {QT_TR_NOOP("PMT:"), QT_TR_NOOP("Years:"), QT_TR_NOOP("Rate:")},
         edtPayment,
         edtInterest,
         rgPayments,
         rgInterest,
         QT_TR_NOOP("Increment Payments By:"),
         QT_TR_NOOP("Increment Interest Rates By:"),
         edtPayment},
        {{rgInterest, edtInterest},
         {QT_TR_NOOP("Loan:"), QT_TR_NOOP("Years:"), QT_TR_NOOP("PMT:")},
         edtLoan,
         edtPayment,
         rgLoan,
         rgPayments,
         QT_TR_NOOP("Increment Loan Amounts By:"),
         QT_TR_NOOP("Increment Payments By:"),
         edtLoan},
    };
    const int mode = FCalcMode();
    if (mode < 0 || mode >= static_cast<int>(std::size(blocks))) return;
    const Block& block = blocks[mode];

    for (QWidget* control : block.hidden) control->hide();
    lbl1->setCaption(tr(block.captions[0]));
    lbl2->setCaption(tr(block.captions[1]));
    lbl3->setCaption(tr(block.captions[2]));
    const std::pair<QWidget*, QPoint> places[] = {{block.firstRow, kFirstRow},
                                                  {block.thirdRow, kThirdRow},
                                                  {block.leftGroup, kLeftGroup},
                                                  {block.rightGroup, kRightGroup}};
    for (const auto& [control, place] : places) {
        control->show();
        control->move(place);
    }
    lblLeft->setCaption(tr(block.leftCaption));
    lblRight->setCaption(tr(block.rightCaption));
    // Renamed before the focus arrives, so the new name is the one announced.
    describeControls();
    block.focus->setFocus(Qt::OtherFocusReason);

    CleanGrid(Sender);
    CalculatePaymentTable(Sender);
}

void TfrmMain::btnAgreeClick(QObject*) {
    pnlDisclaim->hide();
    grdPayment->setEnabled(true);
    btnExit->setEnabled(true);
    btnHelp->setEnabled(true);
    // Printing needs a table; before the first one the button stays off.
    if (GridCalculated == 1) btnPrint->setEnabled(true);
    btnDisclaim->setEnabled(true);
    lblTitle->setEnabled(true);
    UrlLabel1->setEnabled(true);
}

void TfrmMain::btnDisclaimClick(QObject*) {
    // The popup menu stays as it is: its Exit is a way out besides I Agree.
    pnlDisclaim->show();
    grdPayment->setEnabled(false);
    btnExit->setEnabled(false);
    btnHelp->setEnabled(false);
    btnPrint->setEnabled(false);
    btnDisclaim->setEnabled(false);
    lblTitle->setEnabled(false);
    UrlLabel1->setEnabled(false);
}

void TfrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        // The next table follows the new conventions.
        FSettings = tellarby::readRegionalSettings();
        // The entry fields take the new decimal separator now, values unchanged.
        for (TFnpNumericEdit* field : {edtLoan, edtTerm, edtInterest, edtPayment}) {
            field->ApplyRegionalSettings(FSettings);
        }
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FActivatedOnce) {
        // Only the first activation: afterwards the focus returns to where it was.
        FActivatedOnce = true;
        FormActivate(this);
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!FShownOnce) {
        FShownOnce = true;
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->geometry().center());
        move(frame.topLeft());
    }
    QWidget::showEvent(event);
}

QString TfrmMain::cellText(int column, int row) const {
    return grdPayment->cell(column, row);
}

int TfrmMain::gridRowCount() const {
    return grdPayment->rowCount();
}

int TfrmMain::FCalcMode() const {
    return rgCalculate->itemIndex();
}

int TfrmMain::calculateItemIndex() const {
    return rgCalculate->itemIndex();
}

double TfrmMain::loanValue() const {
    return edtLoan->Value();
}

double TfrmMain::termValue() const {
    return edtTerm->Value();
}

double TfrmMain::interestValue() const {
    return edtInterest->Value();
}

double TfrmMain::paymentValue() const {
    return edtPayment->Value();
}

tellarby::RegionalSettings TfrmMain::regionalSettings() const {
    return FSettings;
}
