// The schedule window's plan: the first-payment month, the one-off
// payments and the payoff goal recompute the schedule; plans are saved and
// opened as files.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>

#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/MessageService.h"
#include "print/ScheduleLayout.h"
#include "ui/FileDialogs.h"
#include "ui/PlanFile.h"
#include "ui/PlanInputs.h"
#include "ui/ScheduleWindow.h"

using tellarby::ScheduleTerms;

// Each handler copies the current terms, changes one part and hands them to recompute, so a
// refused change leaves schedule_ as it was.
void ScheduleWindow::connectPlan() {
    connect(plnInputs, &PlanInputs::firstPaymentEdited, this,
            tellarby::edge([this](std::optional<tellarby::YearMonth> month) {
                ScheduleTerms terms = schedule_.terms;
                terms.firstPayment = month;
                recompute(terms);
            }));
    connect(plnInputs, &PlanInputs::addLumpRequested, this,
            tellarby::edge([this](tellarby::LumpPayment lump) {
                // One per month: a payment in a month that has one takes its place.
                ScheduleTerms terms = schedule_.terms;
                // lower_bound relies on lumps being sorted by month, and inserting at the found
                // place keeps them sorted: with lumps in months 3 and 12, one for month 7 goes
                // between them, and one for month 12 replaces the existing one.
                auto at = std::lower_bound(
                    terms.lumps.begin(), terms.lumps.end(), lump.month,
                    [](const tellarby::LumpPayment& l, int month) { return l.month < month; });
                if (at != terms.lumps.end() && at->month == lump.month)
                    *at = lump;
                else
                    terms.lumps.insert(at, lump);
                recompute(terms);
            }));
    connect(plnInputs, &PlanInputs::removeLumpRequested, this, tellarby::edge([this](int month) {
                ScheduleTerms terms = schedule_.terms;
                // Drops every lump in that month; with none there the terms are unchanged, but
                // they are still recomputed.
                std::erase_if(terms.lumps,
                              [month](const tellarby::LumpPayment& l) { return l.month == month; });
                recompute(terms);
            }));
    connect(plnInputs, &PlanInputs::goalRequested, this,
            tellarby::edge([this](int years) { findGoalExtra(years); }));
    connect(btnSavePlan, &QPushButton::clicked, this,
            tellarby::edge([this] { btnSavePlanClick(); }));
    connect(btnOpenPlan, &QPushButton::clicked, this,
            tellarby::edge([this] { btnOpenPlanClick(); }));
}

// schedule_ is assigned only when computeSchedule returns, so on a refusal the old schedule stays.
// The plan inputs are reset to its terms because they may still show the refused edit. Returns
// whether the new terms were shown.
bool ScheduleWindow::recompute(const ScheduleTerms& terms) {
    try {
        schedule_ = tellarby::computeSchedule(terms);
    } catch (const tellarby::ScheduleError& e) {
        // Everything shown stays with the schedule shown.
        plnInputs->showTerms(schedule_.terms, money_);
        tellarby::messageService().information(refusal(e));
        return false;
    }
    showSchedule();
    return true;
}

// A refused goal shows its message and changes nothing. The field and the note are set only after
// recompute succeeds, and the note comes after showSchedule has cleared the old one. A result of 0
// picks the message without an extra.
void ScheduleWindow::findGoalExtra(int years) {
    ScheduleTerms terms = schedule_.terms;
    try {
        terms.extra = tellarby::payoffExtra(terms, years);
    } catch (const tellarby::ScheduleError& e) {
        tellarby::messageService().information(refusal(e));
        return;
    }
    if (!recompute(terms)) return;
    edtExtra->SetValue(static_cast<double>(terms.extra) / 100);
    const QString within = tellarby::termText(years);
    plnInputs->setNote(
        terms.extra > 0
            ? tr("An extra %1 each month pays the loan off within %2.")
                  .arg(QString::fromStdString(money_.text(terms.extra)), within)
            : tr("The loan is paid off within %1 without an extra payment.").arg(within));
}

// Saves the terms shown now, not cellTerms_.
bool ScheduleWindow::savePlanTo(const QString& fileName) {
    return tellarby::writePlanFile(fileName, schedule_.terms);
}

void ScheduleWindow::btnSavePlanClick() {
    QString fileName = tellarby::fileDialogs().saveFileName(
        this, tr("Save Plan"), QStringLiteral("plan.tellarby"), tellarby::planFileFilter());
    if (fileName.isEmpty()) return;
    // Not every system's dialog adds the extension of the chosen filter.
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".tellarby");
    savePlanTo(fileName);
}

void ScheduleWindow::btnOpenPlanClick() {
    // Passes this window's parent, not this window, along with its settings.
    tellarby::choosePlanWindow(this, parentWidget(), settings_);
}
