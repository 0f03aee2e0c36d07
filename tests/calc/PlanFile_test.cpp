/*
 * Checks the plan file's text form: writePlan turns ScheduleTerms into one fixed JSON layout, and
 * readPlan turns text back into equal terms or throws a PlanError that says why. One sample plan
 * and its exact text are the baseline. Each refusal case swaps one piece of that text and expects
 * a given message. Money is held in cents and the rate in thousandths of a percent, written with
 * two and three decimals.
 */
#include "calc/PlanFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace tellarby;

ScheduleTerms plan() {
    // Brace order is loan, payment, rate, years, extra. kPlanText shows 25000000 as 250000.00,
    // 158017 as 1580.17 and 6500 as 6.500; the lump 250050 becomes 2500.50.
    ScheduleTerms t{25000000, 158017, 6500, 30, 0};
    t.lumps = {{12, 500000}, {24, 250050}};
    t.firstPayment = YearMonth{2027, 1};
    return t;
}

// writePlan(plan()) must give exactly these bytes: two-space indent, this key order, and a final
// newline. The refusal cases search this text for their pieces, so editing it can make a case's
// piece vanish, and that case then fails at its ASSERT_NE.
const std::string kPlanText = R"({
  "format": "tellarby-plan",
  "version": 1,
  "loan": 250000.00,
  "rate": 6.500,
  "years": 30,
  "payment": 1580.17,
  "extra": 0.00,
  "one_off_payments": [
    { "month": 12, "amount": 5000.00 },
    { "month": 24, "amount": 2500.50 }
  ],
  "first_payment": "2027-01"
}
)";

TEST(PlanFile, IsWrittenKeyByKeyWithFixedDecimals) {
    EXPECT_EQ(writePlan(plan()), kPlanText);
    // Loan 100 is written 1.00, payment 1 is 0.01, rate -250 is -0.250 and extra 5 is 0.05. No
    // lumps gives an empty list, and no first payment gives null.
    ScheduleTerms bare{100, 1, -250, 1, 5};
    EXPECT_EQ(writePlan(bare), R"({
  "format": "tellarby-plan",
  "version": 1,
  "loan": 1.00,
  "rate": -0.250,
  "years": 1,
  "payment": 0.01,
  "extra": 0.05,
  "one_off_payments": [],
  "first_payment": null
}
)");
}

// The round trip is checked both ways: the text reads back as equal terms, and writing those terms
// again repeats the text byte for byte.
TEST(PlanFile, ReadsBackWhatItWrote) {
    ScheduleTerms noDates{10000000, 78670, 8750, 30, 20000};
    // The extra is left to its default; the negative rate is written as -12.000.
    ScheduleTerms oneLump{120000, 10000, -12000, 1};
    oneLump.lumps = {{1, 50000}};
    // These are the 64-bit extremes for loan and rate, 999 years and year 1. A double cannot hold
    // these figures exactly, so they show whether full integers survive the round trip.
    ScheduleTerms limits{9223372036854775807, 1, -9223372036854775807 - 1, 999, 0};
    limits.firstPayment = YearMonth{1, 1};
    for (const ScheduleTerms& t : {plan(), noDates, oneLump, limits}) {
        const std::string text = writePlan(t);
        // On failure, gtest prints the written text alongside the mismatch.
        SCOPED_TRACE(text);
        EXPECT_EQ(readPlan(text), t);
        EXPECT_EQ(writePlan(readPlan(text)), text);
    }
}

TEST(PlanFile, ReadsAnyKeyOrderAndWhiteSpaceAndFewerDecimals) {
    const std::string text =
        "\r\n\t{\"first_payment\":\"2027-01\",\"one_off_payments\":[{\"amount\":5000,\r\n"
        "\"month\":12} , {\"month\":24,\"amount\":2500.5}],\"extra\":0,\"payment\":1580.17,"
        "\"version\" : 1, \"format\" : \"tellarby\\u002dplan\" ,"
        "\"years\":30,\"rate\":6.5,\"loan\":250000 }\n\n";
    EXPECT_EQ(readPlan(text), plan());
}

// from must occur in kPlanText. Only its first occurrence is replaced.
struct DamageCase {
    const char* name;
    const char* from;  // a piece of kPlanText …
    const char* to;    // … and what takes its place
    const char* message;
};

// gtest calls this to show a parameter, so failures name the case rather than dumping its fields.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPlanFile : public testing::TestWithParam<DamageCase> {};

TEST_P(RefusedPlanFile, SaysWhy) {
    std::string text = kPlanText;
    // ASSERT_NE stops the test if the piece is gone. Without it, replace would get npos and the
    // untouched text would be tested.
    const std::size_t at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    // Reading must throw. ADD_FAILURE records a read that succeeded, with the text it accepted.
    // Only PlanError is caught, so any other exception fails the test as well.
    try {
        readPlan(text);
        ADD_FAILURE() << "read:\n" << text;
    } catch (const PlanError& e) {
        EXPECT_EQ(e.message(), GetParam().message) << text;
    }
}

// kNotJson is the message for text that breaks JSON syntax; kForeign is for JSON that is not
// marked as this plan format.
constexpr const char* kNotJson = "The plan is damaged: it is not a JSON document.";
constexpr const char* kForeign = "The file is not a Tellarby plan.";

// The version check must come before the key check: the NewerVersion case adds an unknown
// "currency" key yet expects the newer-version message, even for a version past 64 bits.
// LumpsNotAList leaves an unclosed brace, so it fails as JSON, not as a value. The last four cases
// pass the file checks and are refused by the schedule's own rules. The name lambda turns each
// case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPlanFile,
    testing::Values(
        // Cut short, as a full disk leaves it.
        DamageCase{"CutShort", "\"years\": 30,\n  \"payment\"", "\"years\": 30,\n  \"pay",
                   kNotJson},
        DamageCase{"TrailingComma", "\"2027-01\"\n", "\"2027-01\",\n", kNotJson},
        DamageCase{"Comment", "\"years\": 30,", "\"years\": 30, // thirty", kNotJson},
        DamageCase{"SingleQuotes", "\"2027-01\"", "'2027-01'", kNotJson},
        DamageCase{"TwoDocuments", "}\n", "}\n{}", kNotJson},
        DamageCase{"LeadingZero", "\"years\": 30", "\"years\": 030", kNotJson},
        DamageCase{"BadUtf8", "\"2027-01\"",
                   "\"2027\xC0\xAF"
                   "01\"",
                   kNotJson},
        DamageCase{"LoneSurrogate", "\"2027-01\"", "\"\\udc00\"", kNotJson},
        DamageCase{"ControlCharacter", "\"2027-01\"", "\"2027\t01\"", kNotJson},
        DamageCase{"OtherFormat", "tellarby-plan", "tellarby-table", kForeign},
        DamageCase{"NoFormat", "\"format\": \"tellarby-plan\",", "", kForeign},
        DamageCase{"FormatNotAString", "\"tellarby-plan\"", "1", kForeign},
        // A newer version may have keys this one does not know.
        DamageCase{"NewerVersion", "\"version\": 1,", "\"version\": 2, \"currency\": \"EUR\",",
                   "The plan was written by a newer version of Tellarby."},
        DamageCase{"MuchNewerVersion", "\"version\": 1,", "\"version\": 123456789012345678901,",
                   "The plan was written by a newer version of Tellarby."},
        DamageCase{"VersionZero", "\"version\": 1,", "\"version\": 0,",
                   "The plan is damaged: the value of \"version\" is not valid."},
        DamageCase{"VersionAsText", "\"version\": 1,", "\"version\": \"1\",",
                   "The plan is damaged: the value of \"version\" is not valid."},
        DamageCase{"NoVersion", "\"version\": 1,", "",
                   "The plan is damaged: the key \"version\" is missing."},
        DamageCase{"NoExtra", "\"extra\": 0.00,", "",
                   "The plan is damaged: the key \"extra\" is missing."},
        DamageCase{"UnknownKey", "\"extra\": 0.00,", "\"extra\": 0.00, \"notes\": \"\",",
                   "The plan is damaged: the key \"notes\" is not known."},
        DamageCase{"KeyTwice", "\"extra\": 0.00,", "\"extra\": 0.00, \"extra\": 0.00,",
                   "The plan is damaged: the key \"extra\" appears twice."},
        DamageCase{"ThreeDecimalsOfMoney", "250000.00", "250000.001",
                   "The plan is damaged: the value of \"loan\" is not valid."},
        DamageCase{"FourDecimalsOfRate", "6.500", "6.5000",
                   "The plan is damaged: the value of \"rate\" is not valid."},
        DamageCase{"Exponent", "1580.17", "1.58017e3",
                   "The plan is damaged: the value of \"payment\" is not valid."},
        DamageCase{"FigureAsText", "250000.00", "\"250000.00\"",
                   "The plan is damaged: the value of \"loan\" is not valid."},
        DamageCase{"BeyondSixtyFourBits", "250000.00", "92233720368547758.08",
                   "The plan is damaged: the value of \"loan\" is not valid."},
        DamageCase{"FractionalYears", "\"years\": 30", "\"years\": 30.5",
                   "The plan is damaged: the value of \"years\" is not valid."},
        DamageCase{"MonthThirteen", "2027-01", "2027-13",
                   "The plan is damaged: the value of \"first_payment\" is not valid."},
        DamageCase{"DateAsNumber", "\"2027-01\"", "202701",
                   "The plan is damaged: the value of \"first_payment\" is not valid."},
        DamageCase{"LumpWithAThirdKey", "\"amount\": 5000.00 }", "\"amount\": 5000.00, \"x\": 1 }",
                   "The plan is damaged: the value of \"one_off_payments\" is not valid."},
        DamageCase{"LumpMonthAsText", "\"month\": 12,", "\"month\": \"12\",",
                   "The plan is damaged: the value of \"one_off_payments\" is not valid."},
        DamageCase{"LumpsNotAList", "\"one_off_payments\": [", "\"one_off_payments\": {\"a\": [",
                   kNotJson},
        // Figures the schedule refuses.
        DamageCase{"LoanZero", "250000.00", "0.00", "The loan must be above 0."},
        DamageCase{"LumpBeyondTheTerm", "\"month\": 24", "\"month\": 361",
                   "A one-off payment's month must lie within the term."},
        DamageCase{"TwoLumpsInAMonth", "\"month\": 24", "\"month\": 12",
                   "There can be only one one-off payment a month."},
        DamageCase{"LumpOfZero", "5000.00", "0.00", "A one-off payment must be above 0."}),
    [](const auto& info) { return std::string(info.param.name); });

// A PlanError keeps its context, its untranslated text with a %1 slot, and the argument that fills
// it. The NoExtra case shows message() as the text with the argument put in.
TEST(PlanFile, ErrorsCarryTheirUntranslatedTextAndArgument) {
    std::string text = kPlanText;
    // 14 is the length of "\"extra\": 0.00,", so the whole key and its comma are removed.
    text.replace(text.find("\"extra\": 0.00,"), 14, "");
    try {
        readPlan(text);
        ADD_FAILURE() << "read";
    } catch (const PlanError& e) {
        EXPECT_STREQ(e.context(), "Plan");
        EXPECT_EQ(e.text(), "The plan is damaged: the key %1 is missing.");
        EXPECT_EQ(e.argument(), "\"extra\"");
    }
    text = kPlanText;
    // 9 is the length of "250000.00". A negative loan passes the file checks and is refused with
    // the schedule's context.
    text.replace(text.find("250000.00"), 9, "-1.00");
    try {
        readPlan(text);
        ADD_FAILURE() << "read";
    } catch (const PlanError& e) {
        EXPECT_STREQ(e.context(), "Schedule");
        EXPECT_EQ(e.text(), "The loan must be above 0.");
    }
    // JSON, but no object.
    for (const char* bytes : {"[]", "null", "\"tellarby-plan\""}) {
        // Valid JSON that is not an object counts as foreign, not damaged.
        try {
            readPlan(bytes);
            ADD_FAILURE() << "read " << bytes;
        } catch (const PlanError& e) {
            EXPECT_EQ(e.message(), kForeign) << bytes;
        }
    }
    // Nesting that deep would run a reader without a limit out of stack.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // Empty input, white space alone, and three leading bytes before an empty object are all
    // refused, along with the deep nesting.
    for (const std::string& bytes :
         {std::string(), std::string(" "), std::string("\xEF\xBB\xBF{}"), deep}) {
        // substr(0, 10) keeps a failure message short for the deep case.
        EXPECT_THROW(readPlan(bytes), PlanError) << bytes.substr(0, 10);
    }
}

}  // namespace
