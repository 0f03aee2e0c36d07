// The plan file. Any bytes are either refused with a PlanError that has a
// message, or read into a plan that has a schedule or a reason other than
// its ranges not to, and that writes back and reads again to the same plan,
// written the same way the second time. Plans made here (one input in four)
// write in the file's one form (keys in order, LF line ends, figures with
// their decimals), read back to themselves, read the same with their keys in
// another order and other white space, and are refused, with the right
// message, with one thing spoiled: a decimal too many, an exponent, a figure
// as a string, a doubled, unknown or missing key, a newer version, another
// format, bytes after or missing, a one-off payment or first month out of
// range, a term of no years.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "calc/PaymentSchedule.h"

using namespace tellarby;

namespace {

[[noreturn]] void fail(int line = __builtin_LINE()) {
    std::fprintf(stderr, "plan_file_fuzz: check at line %d failed\n", line);
    std::abort();
}

void check(bool ok, int line = __builtin_LINE()) {
    if (!ok) fail(line);
}

// readPlan refuses what computeSchedule would refuse for its ranges.
void expectInRange(const ScheduleTerms& plan) {
    try {
        computeSchedule(plan);
    } catch (const ScheduleError& e) {
        check(e.kind() != ScheduleError::Kind::OutOfRange);
    }
}

// Written, read again and written again: the same plan and the same bytes.
std::string checkRoundTrip(const ScheduleTerms& plan) {
    const std::string written = writePlan(plan);
    ScheduleTerms again;
    try {
        again = readPlan(written);
    } catch (const PlanError& e) {
        std::fprintf(stderr, "plan_file_fuzz: refuses what it wrote: %s\n%s\n", e.what(),
                     written.c_str());
        fail();
    }
    check(again == plan);
    check(writePlan(again) == written);
    return written;
}

// The file's one form: its keys in order, one to a line, LF line ends.
void expectForm(const std::string& written) {
    check(written.find('\r') == std::string::npos);
    check(written.rfind("{\n", 0) == 0);
    check(written.size() >= 2 && written.compare(written.size() - 2, 2, "}\n") == 0);
    std::size_t at = 0;
    for (const char* key : {"\"format\": \"tellarby-plan\",", "\"version\": 1,",
                            "\"loan\": ", "\"rate\": ", "\"years\": ", "\"payment\": ",
                            "\"extra\": ", "\"one_off_payments\": ", "\"first_payment\": "}) {
        const std::size_t found = written.find(key, at);
        check(found != std::string::npos);
        at = found;
    }
}

// The plan as another program might write it: its members in any order,
// any JSON white space between tokens, the figures with their decimals.
std::string otherForm(const ScheduleTerms& p, FuzzInput& in) {
    static constexpr const char* kBlanks[] = {"", " ", "\t", "\r\n", "\n  \t "};
    auto blank = [&] { return std::string(kBlanks[in.takeInt(0, 4)]); };
    auto member = [&](const char* key, const std::string& value) {
        return blank() + "\"" + key + "\"" + blank() + ":" + blank() + value + blank();
    };
    std::string lumps = "[" + blank();
    for (std::size_t i = 0; i < p.lumps.size(); ++i) {
        if (i > 0) lumps += "," + blank();
        lumps += "{" + member("month", std::to_string(p.lumps[i].month)) + "," +
                 member("amount", MoneyFormat::plain(p.lumps[i].amount)) + "}" + blank();
    }
    lumps += "]";
    std::vector<std::string> members = {
        member("format", "\"tellarby-plan\""),
        member("version", "1"),
        member("loan", MoneyFormat::plain(p.loan)),
        member("rate", MoneyFormat::plainRate(p.rateMilli)),
        member("years", std::to_string(p.years)),
        member("payment", MoneyFormat::plain(p.payment)),
        member("extra", MoneyFormat::plain(p.extra)),
        member("one_off_payments", lumps),
        member("first_payment",
               p.firstPayment ? "\"" + isoMonth(*p.firstPayment) + "\"" : std::string("null"))};
    for (std::size_t i = members.size(); i > 1; --i)
        std::swap(members[i - 1], members[in.takeInt(0, static_cast<int>(i) - 1)]);
    std::string out = blank() + "{";
    for (std::size_t i = 0; i < members.size(); ++i) out += (i > 0 ? "," : "") + members[i];
    return out + "}" + blank();
}

// The written plan with one thing wrong that readPlan must refuse, and a
// piece of the message it must give ("" where any message will do).
struct Spoiled {
    std::string document;
    const char* says;
};

// Replaces the value of `key` (up to the end of its line's comma) in what
// writePlan wrote.
std::string withValue(std::string doc, const char* key, const std::string& value) {
    const std::string name = std::string("\"") + key + "\": ";
    const std::size_t at = doc.find(name);
    check(at != std::string::npos);
    const std::size_t from = at + name.size(), end = doc.find_first_of(",\n", from);
    return doc.replace(from, end - from, value);
}

std::string valueOf(const std::string& doc, const char* key) {
    const std::string name = std::string("\"") + key + "\": ";
    const std::size_t from = doc.find(name) + name.size();
    return doc.substr(from, doc.find_first_of(",\n", from) - from);
}

Spoiled spoil(const ScheduleTerms& p, const std::string& doc, FuzzInput& in) {
    static constexpr const char* kFigures[] = {"loan", "rate", "payment", "extra"};
    const char* figure = kFigures[in.takeInt(0, 3)];
    switch (in.takeInt(0, 11)) {
        case 0:  // one decimal more, even a zero
            return {withValue(doc, figure, valueOf(doc, figure) + std::to_string(in.takeInt(0, 9))),
                    "value of"};
        case 1:  // an exponent, even one that changes nothing
            return {withValue(doc, figure, valueOf(doc, figure) + "e0"), "value of"};
        case 2:  // a figure as a string
            return {withValue(doc, figure, "\"" + valueOf(doc, figure) + "\""), "value of"};
        case 3:
            return {"{\n  \"years\": 5," + doc.substr(1), "twice"};
        case 4:
            return {"{\n  \"note\": \"\"," + doc.substr(1), "not known"};
        case 5: {  // a member left out
            const std::string line =
                "  \"" + std::string(figure) + "\": " + valueOf(doc, figure) + ",\n";
            std::string out = doc;
            out.erase(out.find(line), line.size());
            return {out, "missing"};
        }
        case 6:
            return {withValue(doc, "version", std::to_string(in.takeInt(2, 100))),
                    "newer version of Tellarby"};
        case 7:
            return {withValue(doc, "format", "\"tellarby-plans\""), "not a Tellarby plan"};
        case 8:  // something after the document, or the document cut short
            return {in.takeInt(0, 1) == 0 ? doc + "x" : doc.substr(0, doc.size() - 2), ""};
        case 9:  // a one-off payment outside the term, or not above 0
            return {withValue(doc, "one_off_payments",
                              in.takeInt(0, 1) == 0
                                  ? "[{\"month\": " + std::to_string(12 * p.years + 1) +
                                        ", \"amount\": 1.00}]"
                                  : "[{\"month\": 1, \"amount\": 0.00}]"),
                    ""};
        case 10:  // a month that is not one
            return {withValue(doc, "first_payment",
                              in.takeInt(0, 1) == 0 ? "\"2027-13\"" : "\"2027-1\""),
                    "value of"};
        default:  // a term of no years
            return {withValue(doc, "years", "0"), ""};
    }
}

void expectRefused(const Spoiled& spoiled) {
    try {
        readPlan(spoiled.document);
    } catch (const PlanError& e) {
        if (std::string(e.what()).find(spoiled.says) == std::string::npos) {
            std::fprintf(stderr, "plan_file_fuzz: says \"%s\" for\n%s\n", e.what(),
                         spoiled.document.c_str());
            fail();
        }
        return;
    }
    std::fprintf(stderr, "plan_file_fuzz: reads\n%s\n", spoiled.document.c_str());
    fail();
}

// Log-uniform cents from 10^lo to 10^hi.
Cents centsBetween(FuzzInput& in, int lo, int hi) {
    const double t = in.take<std::uint16_t>() / 65535.0;
    return static_cast<Cents>(std::pow(10.0, lo + t * (hi - lo)));
}

// A plan within every range: mostly as a person would make one, now and
// then with figures at the ends of what the file holds.
ScheduleTerms makePlan(FuzzInput& in) {
    ScheduleTerms p;
    const bool extreme = in.takeInt(0, 7) == 0;
    p.loan = extreme ? std::max<Cents>(1, in.take<Cents>() & 0x7fffffffffffffff)
                     : centsBetween(in, 2, 10);
    p.payment = extreme ? std::max<Cents>(1, in.take<Cents>() & 0x7fffffffffffffff)
                        : centsBetween(in, 2, 7);
    p.rateMilli = extreme ? in.take<std::int64_t>() : in.take<std::uint16_t>() % 30001;
    p.years = in.takeInt(0, 7) == 0 ? 1 + in.take<std::uint16_t>() % kScheduleMaxYears
                                    : in.takeInt(1, 40);
    if (in.takeInt(0, 1) == 1)
        p.extra = extreme ? in.take<Cents>() & 0x7fffffffffffffff : centsBetween(in, 0, 6);
    const int n = 12 * p.years;
    const int count = std::max(0, in.takeInt(0, 7) - 3);
    for (int i = 0; i < count; ++i) {
        const int month = 1 + in.take<std::uint16_t>() % n;
        const Cents amount = extreme ? std::max<Cents>(1, in.take<Cents>() & 0x7fffffffffffffff)
                                     : centsBetween(in, 0, 8);
        p.lumps.push_back({month, amount});
    }
    std::sort(p.lumps.begin(), p.lumps.end(),
              [](const LumpPayment& a, const LumpPayment& b) { return a.month < b.month; });
    p.lumps.erase(
        std::unique(p.lumps.begin(), p.lumps.end(),
                    [](const LumpPayment& a, const LumpPayment& b) { return a.month == b.month; }),
        p.lumps.end());
    if (in.takeInt(0, 1) == 1) {
        const int lastFirstYear = 9999 - p.years;  // the term ends by 9999 from any month
        p.firstPayment = YearMonth{extreme ? 1 + in.take<std::uint16_t>() % lastFirstYear
                                           : std::min(lastFirstYear, 2000 + in.takeInt(0, 99)),
                                   in.takeInt(1, 12)};
    }
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] % 4 == 0) {
        FuzzInput in(data + 1, size - 1);
        const ScheduleTerms plan = makePlan(in);
        const std::string written = checkRoundTrip(plan);
        expectForm(written);
        const std::string other = otherForm(plan, in);
        try {
            check(readPlan(other) == plan);
        } catch (const PlanError& e) {
            std::fprintf(stderr, "plan_file_fuzz: refuses %s\n%s\n", e.what(), other.c_str());
            fail();
        }
        expectRefused(spoil(plan, written, in));
        return 0;
    }
    ScheduleTerms plan;
    try {
        plan = readPlan(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const PlanError& e) {
        check(e.what() != std::string());
        return 0;
    }
    expectInRange(plan);
    expectForm(checkRoundTrip(plan));
    return 0;
}
