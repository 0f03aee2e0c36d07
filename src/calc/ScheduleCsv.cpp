#include "calc/ScheduleCsv.h"

#include "calc/MoneyFormat.h"

namespace tellarby {

std::string scheduleCsv(const PaymentSchedule& schedule, bool byYear) {
    std::string out = byYear ? "year,paid,interest,principal,balance\r\n"
                             : "month,payment,interest,principal,balance\r\n";
    auto line = [&out](int number, Cents a, Cents b, Cents c, Cents d) {
        out += std::to_string(number);
        for (Cents v : {a, b, c, d}) out += "," + MoneyFormat::plain(v);
        out += "\r\n";
    };
    if (byYear) {
        for (const ScheduleYear& y : schedule.years)
            line(y.year, y.paid, y.interest, y.principal, y.balance);
    } else {
        for (const ScheduleMonth& m : schedule.months)
            line(m.month, m.payment, m.interest, m.principal, m.balance);
    }
    return out;
}

}  // namespace tellarby
