// The plan file: a schedule's terms as a small JSON document (UTF-8, LF line
// ends, keys in this order), with the extension .tellarby and the MIME type
// application/x-tellarby-plan:
//
//   {
//     "format": "tellarby-plan",
//     "version": 1,
//     "loan": 250000.00,
//     "rate": 6.500,
//     "years": 30,
//     "payment": 1580.17,
//     "extra": 0.00,
//     "one_off_payments": [
//       { "month": 12, "amount": 5000.00 }
//     ],
//     "first_payment": "2027-01"
//   }
//
// Money has 2 decimals and the rate 3; "one_off_payments" is [] when there
// are none and "first_payment" null when there are no dates.
#pragma once

#include <string>
#include <string_view>

#include "calc/Exceptions.h"
#include "calc/ScheduleComputation.h"
#include "calc/Translatable.h"

namespace tellarby {

inline constexpr const char* kPlanFileExtension = ".tellarby";
inline constexpr const char* kPlanMimeType = "application/x-tellarby-plan";
inline constexpr int kPlanVersion = 1;

// Why a plan cannot be read. message() is the English text for the user;
// for the window to translate it, text() is the same with "%1" where
// argument() goes, and context() the translation context of text().
class PlanError : public Exception {
public:
    explicit PlanError(std::string message);
    PlanError(const char* context, std::string text, std::string argument = {});
    const char* context() const { return context_; }
    const std::string& text() const { return text_; }
    const std::string& argument() const { return argument_; }

private:
    const char* context_;
    std::string text_, argument_;
};

// The document for `terms`, as above. For terms that computeSchedule does
// not refuse as out of range, readPlan(writePlan(terms)) == terms.
std::string writePlan(const ScheduleTerms& terms);

// Strict: any key order and any JSON white space, but PlanError for
// anything that is not JSON, a document that is not a Tellarby plan, a
// newer version, missing, doubled or unknown keys, values of the wrong
// kind, figures with more decimals than above or with an exponent, and
// terms that computeSchedule refuses as out of range.
ScheduleTerms readPlan(std::string_view bytes);

}  // namespace tellarby
