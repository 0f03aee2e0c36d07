// The payment schedule of one cell of the table, in a window of its own (not
// modal; several may be open to compare): the summary, an extra monthly
// payment and what it saves, the plan's first-payment month, one-off
// payments and payoff goal, the months or years as a table, a picture of
// the balance and of each year's payments, and commands to copy, save,
// preview and print it and to save and open plans.
#pragma once

#include <QWidget>
#include <vector>

#include "calc/PaymentSchedule.h"
#include "calc/RegionalSettings.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableView;
class TFnpNumericEdit;
class PlanInputs;
class ScheduleTableModel;

class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    // `schedule` is computed; the window keeps its terms and recomputes
    // with a new extra payment. Money follows `settings`, as in the grid.
    ScheduleWindow(const tellarby::PaymentSchedule& schedule,
                   const tellarby::RegionalSettings& settings, QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    const tellarby::PaymentSchedule& schedule() const { return schedule_; }
    // The terms of the cell the window was opened for, whatever the user
    // changed since.
    const tellarby::ScheduleTerms& cellTerms() const { return cellTerms_; }
    bool byYear() const;

    // The table as shown (headings and rows), cells separated by tabs,
    // every line ending in a line feed.
    QString tableText() const;
    // Writes the rows shown as CSV; false (and a message) when it cannot.
    bool saveCsvTo(const QString& fileName);

    // Label and value of each line of the summary, in order.
    std::vector<std::pair<QString, QString>> summary() const;
    // Why the core refused a schedule, in the user's language.
    static QString refusal(const tellarby::ScheduleError& e);

    QLabel* lblSaved;
    TFnpNumericEdit* edtExtra;
    QCheckBox* chkByYear;
    QTableView* grdSchedule;
    QWidget* pbxChart;
    QPushButton* btnCopy;
    QPushButton* btnSave;
    QPushButton* btnPreview;
    QPushButton* btnClose;
    PlanInputs* plnInputs;
    QPushButton* btnSavePlan;
    QPushButton* btnOpenPlan;

    void btnCopyClick();
    void btnSaveClick();
    // The report in the preview window, as many pages as it takes.
    void btnPreviewClick();
    // Recomputes with the extra payment the field holds.
    void edtExtraExit();

    // Writes the plan shown; false (and a message) when it cannot.
    bool savePlanTo(const QString& fileName);
    // Asks for a file name and saves the plan there.
    void btnSavePlanClick();
    // Asks for a plan and opens it in a window of its own.
    void btnOpenPlanClick();
    // The extra payment that pays the loan off within `years`, put in the
    // extra field and the schedule, with a note that says so.
    void findGoalExtra(int years);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createUi();
    void connectPlan();
    void showSchedule();
    // Shows the schedule of `terms`; when there is none, says why and
    // leaves the schedule and every input as they were. Defined in
    // ScheduleWindowPlan.cpp with the plan's other handlers.
    bool recompute(const tellarby::ScheduleTerms& terms);

    tellarby::PaymentSchedule schedule_;
    tellarby::ScheduleTerms cellTerms_;
    tellarby::RegionalSettings settings_;
    tellarby::MoneyFormat money_;
    // The summary's lines, made again with each schedule.
    struct SummaryRow {
        QLabel* caption;
        QLabel* value;
        QString text;  // the caption without its colon
    };
    std::vector<SummaryRow> summaryRows_;
    QFormLayout* summaryForm_ = nullptr;
    ScheduleTableModel* model_;
};
