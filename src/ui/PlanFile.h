// Plan files as the windows open and save them: the loan, rate, term,
// payment, extra payment, one-off payments and first-payment month of a
// schedule, in the core's plan format, with the file type *.tellarby.
#pragma once

#include <QString>
#include <optional>

#include "calc/PaymentSchedule.h"
#include "calc/RegionalSettings.h"

class QWidget;
class ScheduleWindow;

namespace tellarby {

// The file dialogs' filter for plans.
QString planFileFilter();

// The schedule of the plan in `fileName`. When the file cannot be read, is
// no plan, a plan of a newer version, or a plan without a schedule, tells
// the user why (through the message service) and returns nothing.
std::optional<PaymentSchedule> readPlanFile(const QString& fileName);

// Writes the plan of `terms` to `fileName` whole or not at all (a temporary
// file, checked, then renamed); false and a message when it cannot.
bool writePlanFile(const QString& fileName, const ScheduleTerms& terms);

// Opens the plan in `fileName` in a new schedule window of `owner`, shown
// and active; nullptr (and a message) when it cannot.
ScheduleWindow* openPlanWindow(const QString& fileName, QWidget* owner,
                               const RegionalSettings& settings);

// Asks for a plan file and opens it as openPlanWindow does; nullptr when
// the user cancels or the plan cannot be opened. `dialogParent` is the
// window asking.
ScheduleWindow* choosePlanWindow(QWidget* dialogParent, QWidget* owner,
                                 const RegionalSettings& settings);

}  // namespace tellarby
