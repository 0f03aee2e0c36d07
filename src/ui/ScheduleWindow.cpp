/*
 * Shows one payment schedule in its own window and lets the user rework it. The window holds the
 * current schedule_, and each accepted change (the extra field, the by-year box, the plan inputs
 * wired in connectPlan) ends in showSchedule. showSchedule rebuilds the summary rows, the savings
 * line, the plan inputs, the table model and the chart from that one value. ScheduleTableModel
 * turns a ScheduleTable into cells for the view. ScheduleChartView paints from references to the
 * window's schedule_ and money_, so it sees each new schedule without being handed it. Copy, CSV
 * and preview read the same schedule_ and the by-year box.
 */
#include "ui/ScheduleWindow.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/MessageService.h"
#include "print/Preview.h"
#include "print/ScheduleChart.h"
#include "print/ScheduleLayout.h"
#include "print/ScheduleReport.h"
#include "ui/FileDialogs.h"
#include "ui/PlanInputs.h"

using tellarby::Cents;
using tellarby::PaymentSchedule;

// The rows of the schedule as the window shows them: texts in the regional
// money format, figures aligned to the right, months with a one-off payment
// in bold.
class ScheduleTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset brackets the swap so an attached view drops every index and row count it had;
    // without it the view could ask for rows the new table no longer has.
    void setTable(tellarby::ScheduleTable table) {
        beginResetModel();
        table_ = std::move(table);
        endResetModel();
    }
    // A flat table: only the invisible root has rows, so a valid parent gets none.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(table_.headings.size());
    }
    // Expects table_.marked to hold one entry per row, since it is indexed by the same row number
    // as table_.rows. Every cell is right-aligned; only rows marked in the table get a bold font,
    // and other roles return an empty QVariant.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return table_.rows[row].value(index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::FontRole && table_.marked[row]) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    // Vertical headers get nothing (the view hides them anyway); horizontal ones show and speak
    // the heading and align it like the figures below it.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return heading(section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // Out-of-range sections give an empty string rather than failing; tableText reads headings
    // through this.
    QString heading(int section) const { return table_.headings.value(section); }

private:
    // Replaced whole by setTable; nothing edits it in place.
    tellarby::ScheduleTable table_;
};

namespace {

// The picture, repainted from the window's current schedule.
class ScheduleChartView : public QWidget {
    // Blank border in pixels on every side of the drawn chart, counted into the size hints and
    // subtracted in paintEvent.
    static constexpr int kMargin = 6;

public:
    ScheduleChartView(const PaymentSchedule& schedule, const tellarby::MoneyFormat& money,
                      QWidget* parent)
        : QWidget(parent), schedule_(schedule), money_(money) {
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // Every label whole, in the widget's font.
    QSize minimumSizeHint() const override {
        const QSizeF least = scheduleChartMinimumSize(QFontMetricsF(font()), schedule_, money_);
        return QSizeF(least.width() + 2 * kMargin, least.height() + 2 * kMargin)
            .toSize()
            .expandedTo(QSize(1, 1));
    }
    // Prefers at least 320 by 200, or more when the labels need it.
    QSize sizeHint() const override { return minimumSizeHint().expandedTo(QSize(320, 200)); }

protected:
    // Clears to the palette's base colour first, then draws inside the margins so the border stays
    // plain.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        paintScheduleChart(painter, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin),
                           schedule_, money_, palette());
    }

private:
    // References to the window's members: assigning a new schedule to the window's schedule_ is
    // what the next repaint draws.
    const PaymentSchedule& schedule_;
    const tellarby::MoneyFormat& money_;
};

}  // namespace

// cellTerms_ copies the terms as opened and is never reassigned below, so it keeps the cell's
// terms while schedule_ changes.
ScheduleWindow::ScheduleWindow(const PaymentSchedule& schedule,
                               const tellarby::RegionalSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      schedule_(schedule),
      cellTerms_(schedule.terms),
      settings_(settings),
      money_(settings),
      model_(new ScheduleTableModel(this)) {
    // Closing deletes the window, so a pointer to it is not usable after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ScheduleWindow"));
    const tellarby::ScheduleTerms& t = schedule_.terms;
    // Set once from the opening terms; showSchedule never changes it, so the title keeps naming
    // the cell's loan, rate and term.
    setWindowTitle(tr("Payment Schedule: %1 at %2% for %3")
                       .arg(QString::fromStdString(money_.text(t.loan)),
                            QString::fromStdString(money_.rate(t.rateMilli)),
                            tellarby::termText(t.years)));
    createUi();
    // Escape and Enter are the window's whichever control has the focus
    // (an entry field would otherwise take both for itself).
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    // Runs after the filters are installed; the summary labels it makes are not filtered, which
    // does not matter for keys since labels take no focus.
    showSchedule();
}

ScheduleWindow::~ScheduleWindow() = default;

// Builds the layout: summary form, plan inputs and chart side by side on top, then the by-year
// box, the table and the button row. summaryForm_ is kept so showSchedule can rebuild the summary
// rows later.
void ScheduleWindow::createUi() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    auto* form = new QFormLayout;
    summaryForm_ = form;
    top->addLayout(form);
    // The summary's lines come before the extra field with each schedule.
    edtExtra = new TFnpNumericEdit(this);
    edtExtra->setObjectName(QStringLiteral("edtExtra"));
    edtExtra->SetDecimals(2);
    // The extra is held in hundredths, so 1250 shows as 12.50 in a field with two decimals.
    edtExtra->SetValue(static_cast<double>(schedule_.terms.extra) / 100);
    edtExtra->setAccessibleName(tr("Extra each month"));
    edtExtra->setAccessibleDescription(
        tr("Extra principal paid with every payment; the schedule is recomputed "
           "when you press Enter or leave the field"));
    form->addRow(tr("&Extra each month:"), edtExtra);
    lblSaved = new QLabel(this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    // No name of its own: a screen reader reads what the line shows. One
    // figure with its caption a line: never wrapped between the two, and
    // the layout keeps room for every line.
    form->addRow(lblSaved);

    // The plan between the summary and the picture: side by side, the
    // window stays low enough for a large font.
    plnInputs = new PlanInputs(this);
    top->addWidget(plnInputs);

    pbxChart = new ScheduleChartView(schedule_, money_, this);
    pbxChart->setObjectName(QStringLiteral("pbxChart"));
    pbxChart->setAccessibleName(tr("Balance and yearly payments"));
    pbxChart->setAccessibleDescription(
        tr("The balance at each year's end, and each year's payments split into "
           "principal and interest"));
    top->addWidget(pbxChart, 1);

    chkByYear = new QCheckBox(tr("By &year"), this);
    chkByYear->setObjectName(QStringLiteral("chkByYear"));
    chkByYear->setAccessibleName(tr("Show the schedule by year"));
    root->addWidget(chkByYear);

    grdSchedule = new QTableView(this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setModel(model_);
    grdSchedule->setAccessibleName(tr("Payment schedule"));
    grdSchedule->verticalHeader()->hide();
    // Row height is the font's height plus 6 pixels, so rows grow with a larger font.
    grdSchedule->verticalHeader()->setDefaultSectionSize(grdSchedule->fontMetrics().height() + 6);
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of moving between cells.
    grdSchedule->setTabKeyNavigation(false);
    root->addWidget(grdSchedule, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    // setAutoDefault(false) keeps Enter from pressing a button; Enter in the extra field is
    // handled by eventFilter instead.
    auto button = [&](const char* name, const QString& caption, const QString& accessible) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btnCopy = button("btnCopy", tr("&Copy"), tr("Copy"));
    btnSave = button("btnSave", tr("&Save as CSV…"), tr("Save as CSV"));
    btnPreview = button("btnPreview", tr("Print Pre&view"), tr("Print Preview"));
    btnSavePlan = button("btnSavePlan", tr("Save P&lan…"), tr("Save Plan"));
    btnOpenPlan = button("btnOpenPlan", tr("&Open Plan…"), tr("Open Plan"));
    buttons->addStretch(1);
    btnClose = button("btnClose", tr("Close"), tr("Close"));

    connect(btnCopy, &QPushButton::clicked, this, tellarby::edge([this] { btnCopyClick(); }));
    connect(btnSave, &QPushButton::clicked, this, tellarby::edge([this] { btnSaveClick(); }));
    connect(btnPreview, &QPushButton::clicked, this, tellarby::edge([this] { btnPreviewClick(); }));
    // With WA_DeleteOnClose this also deletes the window.
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(edtExtra, &TFnpNumericEdit::OnExit, this, tellarby::edge([this] { edtExtraExit(); }));
    connect(chkByYear, &QCheckBox::toggled, this, tellarby::edge([this] { showSchedule(); }));

    connectPlan();

    // Only the ends of the plan inputs are named here, from its first-month box to its goal
    // button; the order inside PlanInputs is its own.
    setTabOrder(edtExtra, plnInputs->cbxFirstMonth);
    setTabOrder(plnInputs->btnGoal, chkByYear);
    setTabOrder(chkByYear, grdSchedule);
    setTabOrder(grdSchedule, btnCopy);
    setTabOrder(btnCopy, btnSave);
    setTabOrder(btnSave, btnPreview);
    setTabOrder(btnPreview, btnSavePlan);
    setTabOrder(btnSavePlan, btnOpenPlan);
    setTabOrder(btnOpenPlan, btnClose);
    resize(1080, 640);
}

// The table, the CSV, its default file name and the preview all follow this box.
bool ScheduleWindow::byYear() const {
    return chkByYear->isChecked();
}

// Uses the stored caption without its colon, paired with the value label's current text.
std::vector<std::pair<QString, QString>> ScheduleWindow::summary() const {
    std::vector<std::pair<QString, QString>> lines;
    for (const SummaryRow& row : summaryRows_) lines.emplace_back(row.text, row.value->text());
    return lines;
}

// The core's message is the lookup key in the "Schedule" translation context; with no translation
// the message itself comes back.
QString ScheduleWindow::refusal(const tellarby::ScheduleError& e) {
    return QCoreApplication::translate("Schedule", e.message().c_str());
}

// Inserting at index summaryRows_.size() puts each new line after the ones already made and before
// the extra field and the savings line. Extra, months saved and interest saved are skipped because
// other widgets show them.
void ScheduleWindow::showSchedule() {
    // Removing a row deletes both its labels.
    for (const SummaryRow& row : summaryRows_) summaryForm_->removeRow(row.caption);
    summaryRows_.clear();
    using Item = tellarby::SummaryLine::Item;
    for (const tellarby::SummaryText& line : tellarby::summaryTexts(schedule_, money_)) {
        // The extra payment has its field, the savings their own line.
        if (line.item == Item::Extra || line.item == Item::MonthsSaved ||
            line.item == Item::InterestSaved)
            continue;
        auto* caption = new QLabel(tellarby::withColon(line.caption), this);
        auto* value = new QLabel(line.value, this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Read with its caption: a figure alone means nothing when heard.
        value->setAccessibleName(caption->text() + QLatin1Char(' ') + line.value);
        summaryForm_->insertRow(static_cast<int>(summaryRows_.size()), caption, value);
        summaryRows_.push_back({caption, value, line.caption});
    }
    // New labels would be the window's last children, read after Close;
    // a screen reader reads them first, in the order shown.
    for (auto row = summaryRows_.rbegin(); row != summaryRows_.rend(); ++row) {
        row->value->lower();
        row->caption->lower();
    }
    // saved is optional: without it the savings label is emptied rather than showing old figures.
    if (schedule_.saved) {
        lblSaved->setText(tr("Months saved: %1").arg(schedule_.saved->months) + QLatin1Char('\n') +
                          tr("Interest saved: %1")
                              .arg(QString::fromStdString(money_.text(schedule_.saved->interest))));
    } else {
        lblSaved->clear();
    }
    plnInputs->showTerms(schedule_.terms, money_);
    // Clears any goal note, so every recompute removes it; findGoalExtra sets its note after this
    // has run.
    plnInputs->setNote({});
    model_->setTable(tellarby::scheduleTable(schedule_, money_, byYear()));
    pbxChart->updateGeometry();  // the axis labels follow the figures
    pbxChart->update();
}

// The field's value is scaled to hundredths and compared with the schedule's: an unchanged value
// returns before recomputing, which also keeps a goal note that showSchedule would clear.
// schedule_ is replaced only when computeSchedule succeeds.
void ScheduleWindow::edtExtraExit() {
    tellarby::ScheduleTerms terms = schedule_.terms;
    try {
        terms.extra = tellarby::scaledFigure(edtExtra->Value(), 2);
        if (terms.extra == schedule_.terms.extra) return;
        schedule_ = tellarby::computeSchedule(terms);
    } catch (const tellarby::ScheduleError& e) {
        // Everything shown belongs to one figure: the field goes back to
        // the schedule's.
        edtExtra->SetValue(static_cast<double>(schedule_.terms.extra) / 100);
        tellarby::messageService().information(refusal(e));
        return;
    }
    showSchedule();
}

// Reads the model's display strings, so the text matches what is shown, monthly or by year and in
// the regional format. Two columns "Month" and "Balance" start with "Month\tBalance\n".
QString ScheduleWindow::tableText() const {
    QString text;
    for (int c = 0; c < model_->columnCount(); ++c)
        text += (c ? QStringLiteral("\t") : QString()) + model_->heading(c);
    text += QLatin1Char('\n');
    for (int r = 0; r < model_->rowCount(); ++r) {
        for (int c = 0; c < model_->columnCount(); ++c)
            text += (c ? QStringLiteral("\t") : QString()) +
                    model_->data(model_->index(r, c), Qt::DisplayRole).toString();
        text += QLatin1Char('\n');
    }
    return text;
}

void ScheduleWindow::btnCopyClick() {
    QGuiApplication::clipboard()->setText(tableText());
}

// QSaveFile writes aside and replaces the target only on commit, so any failure leaves an existing
// file as it was. A short write counts as failure, and the conditions stop at the first one that
// fails. The CSV comes from the schedule itself, not from the model's formatted cells.
bool ScheduleWindow::saveCsvTo(const QString& fileName) {
    QSaveFile file(fileName);
    const std::string csv = tellarby::scheduleCsv(schedule_, byYear());
    if (file.open(QIODevice::WriteOnly) &&
        file.write(csv.data(), static_cast<qint64>(csv.size())) ==
            static_cast<qint64>(csv.size()) &&
        file.commit()) {
        return true;
    }
    tellarby::messageService().information(
        tr("The schedule could not be saved to %1: %2").arg(fileName, file.errorString()));
    return false;
}

void ScheduleWindow::btnSaveClick() {
    // An empty name means the dialog was cancelled. The default name tells the monthly and yearly
    // tables apart.
    QString fileName = tellarby::fileDialogs().saveFileName(
        this, tr("Save as CSV"),
        byYear() ? tr("payment-schedule-by-year.csv") : tr("payment-schedule.csv"),
        tr("CSV files (*.csv);;All files (*)"));
    if (fileName.isEmpty()) return;
    // Not every system's dialog adds the extension of the chosen filter.
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".csv");
    saveCsvTo(fileName);
}

void ScheduleWindow::btnPreviewClick() {
    // The preview window shows these pages the schedule's way, and the
    // chart's as before once it is closed.
    struct ForSchedule {
        ForSchedule() {
            if (FmPreview) FmPreview->setForSchedule(true);
        }
        ~ForSchedule() {
            if (FmPreview) FmPreview->setForSchedule(false);
        }
    } forSchedule;
    previewSchedule(schedule_, settings_, byYear());
}

// Installed on every child made in createUi. The keypad flag is masked out so the keypad's Enter
// counts, while any other modifier lets the key pass. Escape closes from any control; Enter
// recomputes only in the extra field. Returning true keeps the key from the control.
bool ScheduleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (key->key() == Qt::Key_Escape) {
                close();
                return true;
            }
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                watched == edtExtra) {
                tellarby::atEdge([this] { edtExtraExit(); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Covers Escape when the window itself has the focus; the filter handles it for the children.
void ScheduleWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
