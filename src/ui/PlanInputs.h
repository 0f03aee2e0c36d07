// The parts of a plan beyond the loan's own figures, as the schedule window
// takes them: the month of the first payment, the one-off payments, and a
// goal of paying off within some years. The widget holds no plan of its
// own: it shows the terms it is given and reports what the user asks for;
// the window decides and shows the result again.
#pragma once

#include <QWidget>
#include <optional>

#include "calc/PaymentSchedule.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TFnpNumericEdit;

class PlanInputs : public QWidget {
    Q_OBJECT
public:
    explicit PlanInputs(QWidget* parent = nullptr);

    // Shows the first-payment month and the one-off payments of `terms`,
    // and fits the month and goal ranges to its term. Reports nothing.
    void showTerms(const tellarby::ScheduleTerms& terms, const tellarby::MoneyFormat& money);
    // A line under the inputs: what the goal found, or why a change was refused.
    void setNote(const QString& text);
    QString note() const;

    // A month of the calendar in the user's language and order ("January 2027").
    static QString monthText(tellarby::YearMonth month);

    QComboBox* cbxFirstMonth;  // "none" first, then the twelve months
    QSpinBox* spnFirstYear;
    QTableWidget* grdLumps;
    QSpinBox* spnLumpMonth;
    QLabel* lblLumpDate;  // the chosen month's date, with a first-payment month
    TFnpNumericEdit* edtLumpAmount;
    QPushButton* btnAddLump;
    QPushButton* btnRemoveLump;
    QSpinBox* spnGoalYears;
    QPushButton* btnGoal;
    QLabel* lblNote;

    // The first-payment month the fields hold; empty for "none".
    std::optional<tellarby::YearMonth> firstPayment() const;
    // Reports the payment the month and amount fields hold (addLumpRequested);
    // says so in the note when the amount is not a figure above 0.
    void addLump();
    // Reports the removal of the selected one-off payment, if any.
    void removeSelectedLump();

Q_SIGNALS:
    void firstPaymentEdited(std::optional<tellarby::YearMonth> month);
    void addLumpRequested(tellarby::LumpPayment lump);
    void removeLumpRequested(int month);
    void goalRequested(int years);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateLumpMonthText();
    void showGoalYearsUnit(int years);

    std::optional<tellarby::YearMonth> shownFirst_;
    bool goalShown_ = false;
};
