#include "calc/ScheduleTexts.h"

namespace tellarby {

std::vector<ScheduleRowTexts> monthTexts(const PaymentSchedule& schedule,
                                         const MoneyFormat& money) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.months.size());
    for (const ScheduleMonth& m : schedule.months) {
        rows.push_back({std::to_string(m.month), money.text(m.payment), money.text(m.interest),
                        money.text(m.principal), money.text(m.balance)});
    }
    return rows;
}

std::vector<ScheduleRowTexts> yearTexts(const PaymentSchedule& schedule, const MoneyFormat& money) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.years.size());
    for (const ScheduleYear& y : schedule.years) {
        rows.push_back({std::to_string(y.year), money.text(y.paid), money.text(y.interest),
                        money.text(y.principal), money.text(y.balance)});
    }
    return rows;
}

}  // namespace tellarby
