// The payment schedule of one cell of the table, in a window of its own (not
// modal; several may be open to compare): the summary, an extra monthly
// payment and what it saves, the months or years as a table, a picture of
// the balance and of each year's payments, and commands to copy, save,
// preview and print it.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "calc/PaymentSchedule.h"
#include "calc/RegionalSettings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class TFnpNumericEdit;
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

    // Asks for the name to save under (parent, caption, proposed name,
    // filter); an empty name cancels. The system's dialog unless replaced.
    using SaveFileDialog =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    void setSaveFileDialog(SaveFileDialog dialog) { saveFileDialog_ = std::move(dialog); }

    QLabel* lblSaved;
    TFnpNumericEdit* edtExtra;
    QCheckBox* chkByYear;
    QTableView* grdSchedule;
    QWidget* pbxChart;
    QPushButton* btnCopy;
    QPushButton* btnSave;
    QPushButton* btnPreview;
    QPushButton* btnClose;

    void btnCopyClick();
    void btnSaveClick();
    // The report in the preview window, as many pages as it takes.
    void btnPreviewClick();
    // Recomputes with the extra payment the field holds.
    void edtExtraExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createUi();
    void showSchedule();

    tellarby::PaymentSchedule schedule_;
    tellarby::ScheduleTerms cellTerms_;
    tellarby::RegionalSettings settings_;
    tellarby::MoneyFormat money_;
    std::vector<std::pair<QLabel*, QLabel*>> summaryLabels_;
    ScheduleTableModel* model_;
    SaveFileDialog saveFileDialog_;
};
