// The main window: a header bar with the maker's name, a link and four
// buttons; an input panel with the mode choice, the increment groups and
// the entry fields; and the spread grid. It owns all calculation state.
// The handlers carry the names under which the program has always known
// them; each takes the control that raised it, which none of them uses.
#pragma once

#include <QWidget>
#include <exception>

#include "calc/RegionalSettings.h"
#include "print/PaymentChartSource.h"

class QAction;
class QFrame;
class ScheduleWindow;
class QMenu;
class TExplorerButton;
class TFnpNumericEdit;
class TLabel;
class TRadioGroup;
class TStringAlignGrid;
class TUrlLabel;

class TfrmMain : public QWidget, public PaymentChartSource {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    QFrame* Panel1;
    TLabel* lbl1;
    TLabel* lbl3;
    TLabel* lbl2;
    TRadioGroup* rgInterest;
    TRadioGroup* rgLoan;
    TLabel* lblLeft;
    TLabel* lblRight;
    QFrame* Panel2;
    TExplorerButton* btnExit;
    TExplorerButton* btnHelp;
    TExplorerButton* btnPrint;
    TLabel* lblTitle;
    QMenu* mnuPop;
    QAction* mnuPopPrint;
    QAction* mnuPopAbout;
    QAction* N1;
    QAction* mnuPopExit;
    TFnpNumericEdit* edtLoan;
    TFnpNumericEdit* edtTerm;
    TFnpNumericEdit* edtInterest;
    TUrlLabel* UrlLabel1;
    TStringAlignGrid* grdPayment;
    TRadioGroup* rgCalculate;
    TLabel* Label7;
    TRadioGroup* rgPayments;
    TFnpNumericEdit* edtPayment;
    QFrame* pnlDisclaim;
    TLabel* Label1;
    TLabel* Label12;
    TExplorerButton* btnAgree;
    TExplorerButton* btnDisclaim;

    void FormCreate(QObject* Sender = nullptr);
    void SetNumlockTrue();
    void btnExitClick(QObject* Sender = nullptr);
    // Fills the grid for the current mode from the entry fields and the
    // increment groups. Raises EConvertError for a field that is not a
    // number and EMathError for figures that give no table; the grid then
    // keeps what was written before the failure.
    void CalculatePaymentTable(QObject* Sender = nullptr);
    void FormActivate(QObject* Sender = nullptr);
    void ApplicationActivate(QObject* Sender = nullptr);
    void btnHelpClick(QObject* Sender = nullptr);
    // Every exception that escapes an event handler ends here. An arithmetic
    // failure brings the current mode's figures back to their defaults and
    // computes their table; anything else only says that something failed.
    void AppOnException(QObject* Sender, const std::exception& E);
    void btnPrintClick(QObject* Sender = nullptr);
    void MyPreview();
    void edtTermInvalidEntry(QObject* Sender = nullptr);
    void rgCalculateClick(QObject* Sender = nullptr);
    // Empties the grid and writes the current mode's placeholder headings.
    void CleanGrid(QObject* Sender = nullptr);
    // The no-warranty notice: shown over the input panel with the window's
    // commands locked, until "I Agree" hides it again.
    void btnAgreeClick(QObject* Sender = nullptr);
    void btnDisclaimClick(QObject* Sender = nullptr);

    // The payment schedule of body cell (col, row) in a window of its own.
    // Nothing for the placeholder grid, an "n/a" cell, a cell whose loan or
    // payment is not above 0, or while the disclaimer is shown. Returns the
    // window, or nullptr.
    ScheduleWindow* openSchedule(int col, int row);
    // Whether openSchedule(col, row) has a schedule to open.
    bool hasSchedule(int col, int row);
    QAction* mnuPopSchedule = nullptr;  // "Payment Schedule…" in the right-click menu
    QAction* actSchedule = nullptr;     // Ctrl+D: the centre cell's schedule
    QAction* mnuPopOpenPlan = nullptr;  // "Open Plan…", Ctrl+O: a saved plan's schedule

    // PaymentChartSource
    QString cellText(int column, int row) const override;
    int gridRowCount() const override;
    int calculateItemIndex() const override;
    double loanValue() const override;
    double termValue() const override;
    double interestValue() const override;
    double paymentValue() const override;
    // The money and number conventions the grid's texts follow.
    tellarby::RegionalSettings regionalSettings() const override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createUi();
    void createInputPanel();
    void createDisclaimer();
    void createHeader();
    void createGrid();
    void createPopupMenu();
    void connectHandlers();
    void createScheduleCommands();
    // Double-click on a body cell and the cell's right-click menu.
    void wireScheduleToGrid(TStringAlignGrid* grid);
    // Names and descriptions for assistive tools, after the current mode.
    void describeControls();

    // The calculation mode (0 Payments, 1 Loans, 2 Rates) is the chosen item
    // of rgCalculate; nothing else holds it, so the two cannot disagree.
    int FCalcMode() const;
    tellarby::RegionalSettings FSettings;
    bool FShownOnce = false;
    bool FActivatedOnce = false;
    // The cell the next "Payment Schedule…" is for: the one under the
    // pointer when the grid opened the menu, otherwise the centre.
    int FMenuCol = 4, FMenuRow = 6;
    int FScheduleCol = 4, FScheduleRow = 6;
};

extern TfrmMain* frmMain;
// 1 once a table has been computed; never set back.
extern int GridCalculated;
