/*
 * Tests the schedule mode of the table command from the outside: each test builds an argument
 * list, runs runTableCommand on in-memory streams with chosen regional settings, and checks the
 * exit code and pieces of standard output or standard error. Small helpers put the arguments
 * together: withSchedule adds the mode switch, and loanAnd and plannedAnd add shared loan figures.
 * A table of contract cases covers exit codes 0, 1 (no schedule can be computed), 2 (usage) and 3
 * (output failure). A fixture writes plan files and deletes them afterwards, and a global record
 * catches what the PDF writer callback is handed, so every test that reads it resets it first.
 */
#include "ScheduleCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RegionalFixtures.h"

namespace {

using namespace tellarby;

// What one run left behind: the exit code and the full text written to each stream.
struct Outcome {
    int code;
    std::string out, err;
};

// Standard output on a full disk: takes nothing.
class FullBuffer : public std::streambuf {
protected:
    // Returning eof makes the ostream set badbit on a single-character write, and returning 0 from
    // xsputn makes bulk writes fail the same way; both are overridden so that no write path can
    // succeed.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Chooses which of run's two buffers its output stream writes into.
enum class Stdout { Works, Full };

// Arguments are passed straight to runTableCommand, so callers add --schedule themselves. Settings
// default to the United States ones, which use a point as the decimal separator, and the exit code
// comes back unchanged.
Outcome run(std::vector<std::string> args,
            RegionalSettings settings = RegionalSettings::unitedStates(),
            Stdout stdoutIs = Stdout::Works) {
    std::stringbuf written;
    FullBuffer full;
    // The cast gives both arms of the conditional the common type std::streambuf*, because
    // FullBuffer* and std::stringbuf* do not convert to each other. With Stdout::Full nothing
    // reaches written, so Outcome::out is empty.
    std::ostream out(stdoutIs == Stdout::Full ? static_cast<std::streambuf*>(&full) : &written);
    std::ostringstream err;
    // Through the table command, as the program dispatches.
    const int code = runTableCommand(args, out, err, settings);
    return {code, written.str(), err.str()};
}

// Takes the vector by value, so the caller's list is left as it was, and puts the switch in front
// of every other argument.
std::vector<std::string> withSchedule(std::vector<std::string> args) {
    args.insert(args.begin(), "--schedule");
    return args;
}

// The whole contract, one row per case: arguments, exit code, and a piece
// of stdout (or of stderr when stdout must stay empty).
struct ContractCase {
    // The name doubles as the gtest test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> args;
    int code;
    // A substring, not the whole text: of stdout when code is 0, of stderr otherwise.
    std::string expected;
    Stdout stdoutIs = Stdout::Works;
};

// gtest uses this to name a failing parameter by its case name instead of dumping the struct's
// bytes.
void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.name;
}

class Contract : public testing::TestWithParam<ContractCase> {};

TEST_P(Contract, ExitCodeAndOutput) {
    const ContractCase& c = GetParam();
    const Outcome r = run(withSchedule(c.args), RegionalSettings::unitedStates(), c.stdoutIs);
    // The stderr text goes with a wrong exit code, so the failure shows why the command stopped.
    EXPECT_EQ(r.code, c.code) << r.err;
    // On success stderr must be empty. On any failure stdout must be empty, so no partial schedule
    // can slip out before the error.
    if (c.code == 0) {
        // Only the first 600 characters are printed on failure, which keeps a 360-row schedule
        // from flooding the log.
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out.substr(0, 600);
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

// $100,000 over 30 years at 8.75%. Its first month's interest is 100000 × 0.0875 / 12 = 729.1666…,
// which rounds to 729.17; 786.70 − 729.17 leaves 57.53 of principal and a balance of 99942.47, as
// FirstMonthJson expects.
const std::vector<std::string> kLoan = {"--loan", "100000", "--years", "30", "--rate", "8.75"};

// Copies kLoan and appends the extra arguments, so each case gets its own list.
std::vector<std::string> loanAnd(std::vector<std::string> more) {
    std::vector<std::string> args = kLoan;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Contract,
    testing::Values(
        // The payment defaults to the table's centre cell, $786.70.
        ContractCase{"PaymentFromTheTable", loanAnd({"--format", "json"}), 0,
                     "{\"loan\": \"100000.00\", \"rate\": \"8.750\", \"years\": 30, "
                     "\"payment\": \"786.70\", \"extra\": \"0.00\", \"months\": 360, "},
        ContractCase{"FirstMonthJson", loanAnd({"--format", "json"}), 0,
                     "\"rows\": [{\"month\": 1, \"payment\": \"786.70\", \"interest\": "
                     "\"729.17\", \"principal\": \"57.53\", \"balance\": \"99942.47\"}, "},
        ContractCase{"ByYearJson", loanAnd({"--by-year", "--format=json"}), 0,
                     "\"rows\": [{\"year\": 1, \"paid\": \"9440.40\", "},
        ContractCase{"CsvHeader",
                     {"--loan", "1000", "--years", "1", "--rate", "12", "--payment", "88.85",
                      "--format", "csv"},
                     0,
                     "month,payment,interest,principal,balance\r\n"
                     "1,88.85,10.00,78.85,921.15\r\n"},
        ContractCase{"CsvLastMonth",
                     {"--loan", "1000", "--years", "1", "--rate", "12", "--payment", "88.85",
                      "--format", "csv"},
                     0,
                     "12,88.84,0.88,87.96,0.00\r\n"},
        ContractCase{"TextSummaryAndColumns",
                     {"--loan", "1000", "--years", "1", "--rate", "12", "--payment", "88.85"},
                     0,
                     "Loan            $1,000.00\nRate            12.000%\nTerm            1 year\n"
                     "Payment         $88.85\nPayments        12\nTotal paid      $1,066.19\n"
                     "Total interest  $66.19\n\n"
                     "Month  Payment  Interest  Principal  Balance\n"
                     "    1   $88.85    $10.00     $78.85  $921.15\n"},
        ContractCase{"ExtraSaves",
                     {"--loan", "1000", "--years", "1", "--rate", "12", "--payment", "88.85",
                      "--extra", "100", "--format", "json"},
                     0,
                     "\"extra\": \"100.00\", \"months\": 6, \"total_paid\": \"1032.82\", "
                     "\"total_interest\": \"32.82\", \"months_saved\": 6, "
                     "\"interest_saved\": \"33.37\""},
        ContractCase{"NegativeRate",
                     {"--loan", "1200", "--years", "1", "--rate", "-12", "--payment", "100",
                      "--format", "json"},
                     0,
                     "\"total_interest\": \"-72.49\""},
        ContractCase{"DuplicateOption", loanAnd({"--rate", "8.7504", "--format", "json"}), 2,
                     "--rate: given more than once"},
        ContractCase{"NotCovered",
                     {"--loan", "1000", "--years", "1", "--rate", "12", "--payment", "10"},
                     1,
                     "The payment does not cover the first month's interest.\n"},
        ContractCase{"TooLargeToComputeExactly",
                     {"--loan", "90000000000000000", "--years", "999", "--rate", "1.2", "--payment",
                      "90000000000000.02"},
                     1,
                     "The figures are too large for an exact payment schedule."},
        ContractCase{"LoanNotAboveZero",
                     {"--loan", "0.004", "--years", "1", "--rate", "5"},
                     2,
                     "--loan: '0.004' is not above 0"},
        ContractCase{"PaymentNotAboveZero",
                     {"--loan", "1000", "--years", "1", "--rate", "5", "--payment", "-3"},
                     2,
                     "--payment: '-3' is not above 0"},
        ContractCase{"FractionOfAYear",
                     {"--loan", "1000", "--years", "2.5", "--rate", "5"},
                     2,
                     "--years: '2.5' is not a whole number of years from 1 to 999"},
        ContractCase{"ThousandYears",
                     {"--loan", "1000", "--years", "1000", "--rate", "5"},
                     2,
                     "--years: '1000' is not a whole number"},
        ContractCase{"NegativeExtra", loanAnd({"--extra", "-1"}), 2, "--extra: '-1' is negative"},
        ContractCase{"UnreadableRate",
                     {"--loan", "1000", "--years", "1", "--rate", "lots"},
                     2,
                     "--rate: 'lots' is not a number"},
        ContractCase{"HugeLoan",
                     {"--loan", "1e30", "--years", "1", "--rate", "5"},
                     2,
                     "--loan: '1e30' is too large"},
        ContractCase{"MissingRate",
                     {"--loan", "1000", "--years", "1"},
                     2,
                     "--rate: required with --schedule"},
        ContractCase{"TableOnlyOption", loanAnd({"--mode", "rates"}), 2,
                     "--mode: unknown option with --schedule"},
        ContractCase{"BadFormat", loanAnd({"--format", "xml"}), 2,
                     "--format: 'xml' is not one of text, csv, json"},
        ContractCase{"PdfWithoutWriter", loanAnd({"--pdf", "x.pdf"}), 2,
                     "--pdf: this build cannot write PDF files"},
        ContractCase{"PaperWithoutPdf", loanAnd({"--paper", "a4"}), 2,
                     "tellarby-table: --paper: only with --pdf\n"},
        ContractCase{"LandscapeWithoutPdf", loanAnd({"--landscape"}), 2,
                     "tellarby-table: --landscape: only with --pdf\n"},
        ContractCase{"UnknownPaper", loanAnd({"--pdf", "s.pdf", "--paper", "tabloid"}), 2,
                     "--paper: 'tabloid' is not one of a4, letter, legal, a5, a6\n"},
        ContractCase{"ValueShownEscaped", loanAnd({"--extra", "-1\n\x1b[0m"}), 2,
                     "tellarby-table: --extra: '-1\\n\\x1b[0m' is not a number\n"},
        ContractCase{"SwitchValueTakenAsAValue", loanAnd({"--format", "--schedule"}), 2,
                     "--format: '--schedule' is not one of text, csv, json"},
        ContractCase{"SwitchWithAValue", loanAnd({"--schedule=yes"}), 2,
                     "--schedule: given more than once"},
        // One-off payments, the payoff goal and dates: each usage error.
        ContractCase{"LumpMonthZero", loanAnd({"--lump", "0=5"}), 2,
                     "tellarby-table: --lump: month 0 is not within the term's months 1 to 360\n"},
        ContractCase{"LumpBeyondTheTerm", loanAnd({"--lump", "12=5,361=5"}), 2,
                     "--lump: month 361 is not within the term's months 1 to 360\n"},
        ContractCase{"LumpMonthTwice", loanAnd({"--lump", "24=5,12=5,24=6"}), 2,
                     "tellarby-table: --lump: month 24 given twice\n"},
        ContractCase{"LumpAmountZero", loanAnd({"--lump", "12=0.004"}), 2,
                     "--lump: '12=0.004': the amount is not above 0\n"},
        ContractCase{"LumpAmountNegative", loanAnd({"--lump", "12=-5"}), 2,
                     "--lump: '12=-5': the amount is not above 0\n"},
        ContractCase{"LumpAmountNoFigure", loanAnd({"--lump", "12=lots"}), 2,
                     "--lump: 'lots' is not a number\n"},
        ContractCase{"LumpWithoutMonth", loanAnd({"--lump", "12=5,=5"}), 2,
                     "--lump: '=5' is not MONTH=AMOUNT\n"},
        ContractCase{"LumpWithoutAmount", loanAnd({"--lump", "December"}), 2,
                     "--lump: 'December' is not MONTH=AMOUNT\n"},
        ContractCase{"PayoffBeyondTheTerm", loanAnd({"--payoff-years", "31"}), 2,
                     "--payoff-years: '31' is not a whole number of years from 1 to 30\n"},
        ContractCase{"PayoffZero", loanAnd({"--payoff-years", "0"}), 2,
                     "--payoff-years: '0' is not a whole number of years from 1 to 30\n"},
        ContractCase{"PayoffInPart", loanAnd({"--payoff-years", "2.5"}), 2,
                     "--payoff-years: '2.5' is not a whole number of years from 1 to 30\n"},
        ContractCase{"PayoffWithExtra", loanAnd({"--extra", "0", "--payoff-years", "15"}), 2,
                     "--payoff-years: not with --extra (it finds the extra payment)\n"},
        ContractCase{"StartMonth13", loanAnd({"--start", "2027-13"}), 2,
                     "--start: '2027-13' is not YYYY-MM with a month from 01 to 12\n"},
        ContractCase{"StartMonthOneDigit", loanAnd({"--start", "2027-1"}), 2,
                     "--start: '2027-1' is not YYYY-MM with a month from 01 to 12\n"},
        ContractCase{"StartMonthName", loanAnd({"--start", "Jan 2027"}), 2,
                     "--start: 'Jan 2027' is not YYYY-MM with a month from 01 to 12\n"},
        ContractCase{"StartYearZero", loanAnd({"--start", "0000-05"}), 2,
                     "--start: '0000-05' is before the year 0001\n"},
        ContractCase{"StartTooLate", loanAnd({"--start", "9971-01"}), 2,
                     "--start: '9971-01' ends the term after the year 9999\n"},
        ContractCase{"StartLatest", loanAnd({"--start", "9970-01", "--format", "json"}), 0,
                     "\"payoff_date\": \"9999-12\""},
        // The least extra that pays off in 15 years: 212.74 takes 181 months.
        ContractCase{"PayoffFindsTheExtra", loanAnd({"--payoff-years", "15", "--format", "json"}),
                     0, "\"extra\": \"212.75\", \"months\": 180, "},
        ContractCase{"OneCentLessMissesTheGoal", loanAnd({"--extra", "212.74", "--format", "json"}),
                     0, "\"extra\": \"212.74\", \"months\": 181, "},
        ContractCase{"PayoffGoalAlreadyMet", loanAnd({"--payoff-years", "30", "--format", "json"}),
                     0, "\"extra\": \"0.00\", \"months\": 360, "},
        ContractCase{"FlagGivenTwice", loanAnd({"--by-year", "--by-year"}), 2,
                     "--by-year: given more than once"},
        ContractCase{"StandardOutputFull", loanAnd({}), 3,
                     "tellarby-table: cannot write to standard output\n", Stdout::Full},
        ContractCase{"HelpToAFullStandardOutput",
                     {"--help"},
                     3,
                     "tellarby-table: cannot write to standard output\n",
                     Stdout::Full}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole CSV outputs are compared, so a difference in any month of either pair fails the test. The
// second pair shows that 786.7 and the computed 786.70 are the same figure.
TEST(ScheduleCommand, FiguresAreTakenAsTheirFieldsHoldThem) {
    // 99999.996 is 100000.00 in a two-decimal field, 8.7504 is 8.750.
    EXPECT_EQ(run(withSchedule(loanAnd({"--format", "csv"}))).out,
              run(withSchedule({"--loan", "99999.996", "--years", "30", "--rate", "8.7504",
                                "--format", "csv"}))
                  .out);
    // An explicit payment equal to the table's gives the same schedule.
    EXPECT_EQ(run(withSchedule(loanAnd({"--format", "csv"}))).out,
              run(withSchedule(loanAnd({"--payment", "786.7", "--format", "csv"}))).out);
}

// The settings use ',' for decimals and '.' for thousands, so a point and a comma both mean a
// decimal point here.
TEST(ScheduleCommand, FiguresTakeTheRegionalDecimalSeparatorAsWellAsAPoint) {
    RegionalSettings comma = RegionalSettings::unitedStates();
    comma.decimalSeparator = ",";
    comma.thousandSeparator = ".";
    // The run that uses points goes through the same comma settings, so the only difference
    // between the two runs is the separator typed.
    const Outcome point = run(withSchedule({"--loan", "100000.50", "--years", "30", "--rate",
                                            "8.75", "--extra", "12.5", "--format", "json"}),
                              comma);
    const Outcome regional = run(withSchedule({"--loan", "100000,50", "--years", "30", "--rate",
                                               "8,75", "--extra=12,5", "--format", "json"}),
                                 comma);
    // Stops before the comparisons if the regional run failed, because comparing its empty output
    // would tell nothing more.
    ASSERT_EQ(regional.code, 0) << regional.err;
    EXPECT_EQ(regional.out, point.out);
    // JSON always writes a point, whatever separator was typed.
    EXPECT_NE(regional.out.find("{\"loan\": \"100000.50\", \"rate\": \"8.750\""),
              std::string::npos);
    // A point is never a thousands separator, and one figure has one separator.
    EXPECT_EQ(run(withSchedule({"--loan", "1.000,5", "--years", "1", "--rate", "5"}), comma).code,
              2);
    // Where the separator is '.', a comma is no separator.
    const Outcome us = run(withSchedule({"--loan", "100000,50", "--years", "30", "--rate", "8"}));
    // Under United States settings the comma is not read as a decimal separator, so '100000,50' is
    // a usage error.
    EXPECT_EQ(us.code, 2);
    EXPECT_EQ(us.err, "tellarby-table: --loan: '100000,50' is not a number\n");
}

// With the German fixture, the text output puts the amount before ' €', groups thousands with '.'
// and uses ',' for decimals. The CSV output matches a United States run byte for byte.
TEST(ScheduleCommand, TextFollowsTheRegionalMoneyFormatCsvAndJsonDoNot) {
    const RegionalSettings& german = tellarby::fixtures::kGerman;
    std::ostringstream out, err;
    // ASSERT, because the checks that follow would fail in confusing ways on an empty output.
    ASSERT_EQ(runTableCommand(withSchedule(loanAnd({})), out, err, german), 0);
    EXPECT_NE(out.str().find("Loan            100.000,00 €\nRate            8,750%\n"),
              std::string::npos)
        << out.str().substr(0, 300);
    // Row 1 of the 8.75% loan, with the same figures as in JSON: 786.70 = 729.17 + 57.53.
    EXPECT_NE(out.str().find("    1  786,70 €  729,17 €    57,53 €  99.942,47 €\n"),
              std::string::npos);
    std::ostringstream csv, csvErr;
    ASSERT_EQ(runTableCommand(withSchedule(loanAnd({"--format", "csv"})), csv, csvErr, german), 0);
    EXPECT_EQ(csv.str(), run(withSchedule(loanAnd({"--format", "csv"}))).out);
}

// The month list runs to month 360 and ends on a zero balance followed by the closing ']}' and a
// newline.
TEST(ScheduleCommand, JsonRowsCoverEveryMonthAndEveryYear) {
    const std::string months = run(withSchedule(loanAnd({"--format", "json"}))).out;
    EXPECT_NE(months.find("{\"month\": 360, "), std::string::npos);
    EXPECT_NE(months.find("\"balance\": \"0.00\"}]}\n"), std::string::npos);
    const std::string years = run(withSchedule(loanAnd({"--format", "json", "--by-year"}))).out;
    EXPECT_NE(years.find("{\"year\": 30, "), std::string::npos);
    // Yearly rows carry only a "year" key, so a "month" key anywhere shows that monthly rows
    // leaked in.
    EXPECT_EQ(years.find("\"month\""), std::string::npos);
}

// $1,000 over a year at 12 % paying $88.85, with $200 more in month 3 and
// $50 in month 12 (never reached), the first payment in November 2026.
// Worked by hand: month 3 pays 88.85 + 200 on 841.51 with 8.42 interest;
// month 10 clears 48.99 + 0.49; the level loan pays 66.19 interest in 12.
const std::vector<std::string> kPlanned = {
    "--schedule", "--loan", "1000",   "--years",     "1",       "--rate", "12",
    "--payment",  "88.85",  "--lump", "12=50,3=200", "--start", "2026-11"};

// kPlanned already starts with --schedule, so these lists go to run without withSchedule.
std::vector<std::string> plannedAnd(std::vector<std::string> more) {
    std::vector<std::string> args = kPlanned;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The lumps are given out of order (12 before 3), which the parser accepts. The loan ends after 10
// months instead of 12, which gives months_saved = 2 and interest_saved = 66.19 − 49.13 = 17.06.
TEST(ScheduleCommand, LumpsAndDatesInEveryFormat) {
    const Outcome json = run(plannedAnd({"--format", "json"}));
    ASSERT_EQ(json.code, 0) << json.err;
    // rfind with a start position of 0 can only match at the very start, so this checks that the
    // output begins with this prefix.
    EXPECT_EQ(json.out.rfind(
                  "{\"loan\": \"1000.00\", \"rate\": \"12.000\", \"years\": 1, \"payment\": "
                  "\"88.85\", \"extra\": \"0.00\", \"months\": 10, \"payoff_date\": \"2027-08\", "
                  "\"total_paid\": \"1049.13\", \"total_interest\": \"49.13\", \"months_saved\": "
                  "2, \"interest_saved\": \"17.06\", \"rows\": [{\"date\": \"2026-11\", "
                  "\"month\": 1, \"payment\": \"88.85\", \"interest\": \"10.00\", \"principal\": "
                  "\"78.85\", \"balance\": \"921.15\"}, {\"date\": \"2026-12\", \"month\": 2, "
                  "\"payment\": \"88.85\", \"interest\": \"9.21\", \"principal\": \"79.64\", "
                  "\"balance\": \"841.51\"}, {\"date\": \"2027-01\", \"month\": 3, \"payment\": "
                  "\"288.85\", ",
                  0),
              0u)
        << json.out;
    // The last row pays only what is left: 48.99 of principal plus 0.49 of interest makes 49.48.
    EXPECT_NE(json.out.find("{\"date\": \"2027-08\", \"month\": 10, \"payment\": \"49.48\", "
                            "\"interest\": \"0.49\", \"principal\": \"48.99\", \"balance\": "
                            "\"0.00\"}]}\n"),
              std::string::npos);

    // By calendar year across the December start: two months of 2026.
    EXPECT_NE(run(plannedAnd({"--format", "json", "--by-year"}))
                  .out.find(", \"rows\": [{\"year\": 2026, \"paid\": \"177.70\", \"interest\": "
                            "\"19.21\", \"principal\": \"158.49\", \"balance\": \"841.51\"}, "
                            "{\"year\": 2027, \"paid\": \"871.43\", \"interest\": \"29.92\", "
                            "\"principal\": \"841.51\", \"balance\": \"0.00\"}]}\n"),
              std::string::npos);

    const std::string csv = run(plannedAnd({"--format", "csv"})).out;
    // Month 3's interest is 1% of 841.51, which is 8.4151 and rounds to 8.42. Of the 288.85 paid,
    // that leaves 280.43 of principal and a balance of 561.08.
    EXPECT_EQ(csv.rfind("date,month,payment,interest,principal,balance\r\n"
                        "2026-11,1,88.85,10.00,78.85,921.15\r\n"
                        "2026-12,2,88.85,9.21,79.64,841.51\r\n"
                        "2027-01,3,288.85,8.42,280.43,561.08\r\n",
                        0),
              0u)
        << csv;
    EXPECT_NE(csv.find("\r\n2027-08,10,49.48,0.49,48.99,0.00\r\n"), std::string::npos);
    // Compared in full, so no month rows or extra lines may come after the two yearly rows.
    EXPECT_EQ(run(plannedAnd({"--format", "csv", "--by-year"})).out,
              "year,paid,interest,principal,balance\r\n2026,177.70,19.21,158.49,841.51\r\n"
              "2027,871.43,29.92,841.51,0.00\r\n");

    // Text output adds a date column and marks the row that has a one-off payment.
    const Outcome text = run(plannedAnd({}));
    EXPECT_NE(text.out.find("Interest saved  $17.06\nPaid off        2027-08\n\n"
                            "   Date  Month  Payment   Interest  Principal  Balance\n"
                            "2026-11      1   $88.85     $10.00     $78.85  $921.15\n"),
              std::string::npos)
        << text.out;
    // The mark is put right after the payment and widens that cell by one character.
    EXPECT_NE(text.out.find("\n2027-01      3  $288.85*     $8.42    $280.43  $561.08\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("\n2027-08     10   $49.48      $0.49     $48.99    $0.00\n\n"
                            "* with a one-off payment\n"),
              std::string::npos);
    // The month with a one-off payment it never reached has no mark.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '*'), 2);
}

// With ',' as the decimal separator, '12=5000,50' is read as 5000.50 for month 12. The lumps come
// back ordered by month, with the amounts in cents: 5000.50 is 500050 and 100 is 10000.
TEST(ScheduleCommand, LumpAmountsTakeTheRegionalDecimalComma) {
    const ScheduleOptions o =
        parseScheduleArguments({"--schedule", "--loan", "9000", "--years", "2", "--rate", "5",
                                "--lump", "24=100,12=5000,50"},
                               ",");
    EXPECT_EQ(o.terms.lumps, (std::vector<LumpPayment>{{12, 500050}, {24, 10000}}));
    // Without the comma settings, the comma only separates entries, so the same text no longer
    // parses and throws UsageError.
    EXPECT_THROW(parseScheduleArguments({"--schedule", "--loan", "9000", "--years", "2", "--rate",
                                         "5", "--lump", "12=5000,50"}),
                 UsageError);
}

// A plan file in the test's temporary folder, removed afterwards.
class PlanFile : public testing::Test {
protected:
    // Binary mode writes the bytes exactly as given, with no newline translation. The temporary
    // ofstream is flushed and closed at the end of its statement, before the path is handed back.
    // Every path is remembered for TearDown.
    std::string write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        written_.push_back(path);
        return path.string();
    }
    void TearDown() override {
        // Runs after each test of the fixture, even after a failed assertion, so no plan file is
        // left in the temporary folder.
        for (const auto& path : written_) std::filesystem::remove(path);
    }

private:
    std::vector<std::filesystem::path> written_;
};

TEST_F(PlanFile, PrintsTheSameScheduleAsTheOptions) {
    // The same figures as the options below, held as whole numbers: cents for money (10000000 is
    // 100000.00, 2500 is 25.00) and thousandths of a percent for the rate (8750 is 8.750).
    ScheduleTerms terms{10000000, 78670, 8750, 30, 2500};
    terms.lumps = {{12, 500000}, {24, 500000}};
    terms.firstPayment = YearMonth{2027, 1};
    const std::string plan = write("same.tellarby", writePlan(terms));
    const std::vector<std::string> options = {
        "--loan", "100000",  "--years", "30",     "--rate",          "8.75",    "--payment",
        "786.70", "--extra", "25",      "--lump", "24=5000,12=5000", "--start", "2027-01"};
    // Each of the three outputs, JSON, yearly CSV and text, must come out the same from the
    // options and from the plan.
    for (const std::vector<std::string>& output : std::vector<std::vector<std::string>>{
             {"--format", "json"}, {"--format", "csv", "--by-year"}, {}}) {
        // For the two non-text outputs, output[1] is the format value, so a failure is labelled
        // json, csv or text.
        SCOPED_TRACE(output.empty() ? "text" : output[1]);
        std::vector<std::string> fromOptions = withSchedule(options), fromPlan = {"--schedule"};
        fromOptions.insert(fromOptions.end(), output.begin(), output.end());
        fromPlan.insert(fromPlan.end(), output.begin(), output.end());
        // --plan comes after the output options, which shows that the order of options does not
        // matter.
        fromPlan.insert(fromPlan.end(), {"--plan", plan});
        const Outcome expected = run(fromOptions), got = run(fromPlan);
        ASSERT_EQ(got.code, 0) << got.err;
        EXPECT_EQ(got.out, expected.out);
    }
    // The --plan=FILE form works as well, and the plan carries the extra payment of 25.00.
    EXPECT_NE(run({"--schedule", "--plan=" + plan, "--format=json"})
                  .out.find("\"extra\": \"25.00\", \"months\": "),
              std::string::npos);
}

// Every file the plan reader rejects, and every loan option combined with --plan, is a usage error
// with empty stdout.
TEST_F(PlanFile, ThatCannotBeTakenIsAUsageErrorWithItsReason) {
    const std::string good = writePlan(ScheduleTerms{100000, 8885, 12000, 1, 0});
    // Cutting the file in half leaves text the reader cannot parse; only the start of that message
    // is checked.
    const std::string damaged = write("damaged.tellarby", good.substr(0, good.size() / 2));
    std::string newer = good;
    // 12 is the length of "version": 1 with both quotes, the colon and the space, so only that
    // pair is replaced.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
    const std::string fromTheFuture = write("newer.tellarby", newer);
    const std::string plan = write("plan.tellarby", good);
    // A key of the file comes back in the message, escaped as any argument.
    const std::string strangeKey =
        write("key.tellarby", R"({"format": "tellarby-plan", "version": 1, "\u001b[2J\nkey": 0})");
    // The space in the name shows that the path reaches the message as given.
    const std::string missing = testing::TempDir() + "/no such plan.tellarby";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--plan", missing},
         "tellarby-table: --plan: cannot read '" + missing + "': No such file or directory\n"},
        {{"--plan", testing::TempDir()}, "': Is a directory\n"},
        {{"--plan", damaged}, "tellarby-table: --plan: '" + damaged + "': "},
        {{"--plan", fromTheFuture}, "newer version of Tellarby"},
        {{"--plan", strangeKey}, "the key \"\\x1b[2J\\nkey\" is not known"},
        {{"--plan="}, "tellarby-table: --plan: missing file name\n"},
        {{"--plan", plan, "--loan", "5"}, "tellarby-table: --loan: not with --plan (only"},
        {{"--lump", "1=5", "--plan", plan}, "tellarby-table: --lump: not with --plan"},
        {{"--plan", plan, "--payoff-years", "1"}, "--payoff-years: not with --plan"},
        {{"--plan", plan, "--start", "2027-01"}, "--start: not with --plan"},
        {{"--plan", plan, "--payment", "100"}, "--payment: not with --plan"}};
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const Outcome r = run(withSchedule(args));
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        // Exactly one newline: the message ends the line, and an escaped key or path cannot split
        // it across lines.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Output options are welcome.
    EXPECT_EQ(run({"--schedule", "--by-year", "--plan", plan, "--format", "csv"}).out,
              "year,paid,interest,principal,balance\r\n1,1066.19,66.19,1000.00,0.00\r\n");
}

// --help under --schedule prints the schedule usage and exits 0. Without the switch the command
// prints the ordinary rate table, whose CSV starts with ' Loan / Rate,'.
TEST(ScheduleCommand, HelpAndTheTableStayAsTheyWere) {
    const Outcome help = run({"--schedule", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: tellarby-table --schedule", 0), 0u);
    // Without --schedule the table command is untouched.
    EXPECT_EQ(run({"--format", "csv"}).out.rfind(" Loan / Rate,", 0), 0u);
}

// What the program's PDF writer would be handed.
struct PdfCall {
    // Counts the calls, so a test can show that the writer was not called at all.
    int calls = 0;
    // The number of payments in the schedule the writer was given, not the number of rows printed.
    int months = 0;
    bool byYear = false;
    // problem is the string recordPdf hands back. Left empty, the command exits 0; when set, the
    // command exits 3 and prints it after '--pdf: '.
    std::string file, problem, paper;
    bool landscape = false;
} pdfCall;

// A plain function with no captures, so it keeps what it sees in the global pdfCall. Tests reset
// that record with pdfCall = {} before each run whose record they read.
std::string recordPdf(const PaymentSchedule& schedule, const ScheduleOptions& options,
                      const RegionalSettings&) {
    ++pdfCall.calls;
    pdfCall.months = schedule.paymentCount();
    pdfCall.byYear = options.byYear;
    pdfCall.file = options.pdfFile;
    pdfCall.paper = options.paper;
    pdfCall.landscape = options.landscape;
    return pdfCall.problem;
}

// The writer is given the whole 360-month schedule even with --by-year; the choice of rows reaches
// it through options.byYear.
TEST(ScheduleCommand, PdfGoesToTheWriterAndItsFailureIsAnOutputFailure) {
    pdfCall = {};
    std::ostringstream out, err;
    ASSERT_EQ(runTableCommand(withSchedule(loanAnd({"--by-year", "--pdf", "s.pdf"})), out, err,
                              RegionalSettings::unitedStates(), nullptr, recordPdf),
              0);
    EXPECT_EQ(pdfCall.calls, 1);
    EXPECT_EQ(pdfCall.months, 360);
    EXPECT_TRUE(pdfCall.byYear);
    EXPECT_EQ(pdfCall.file, "s.pdf");
    // An empty paper leaves the paper size to the writer; the option takes part only when --paper
    // is given.
    EXPECT_EQ(pdfCall.paper, "");
    EXPECT_FALSE(pdfCall.landscape);

    // The paper and orientation, and a file named like the command switch.
    pdfCall = {};
    std::ostringstream outA5, errA5;
    ASSERT_EQ(
        runTableCommand(withSchedule(loanAnd({"--pdf", "--schedule", "--landscape", "--paper=A5"})),
                        outA5, errA5, RegionalSettings::unitedStates(), nullptr, recordPdf),
        0)
        << errA5.str();
    // '--schedule' right after --pdf is taken as the file name, not as a second mode switch. 'A5'
    // is stored in lower case.
    EXPECT_EQ(pdfCall.file, "--schedule");
    EXPECT_EQ(pdfCall.paper, "a5");
    EXPECT_TRUE(pdfCall.landscape);

    // The record is not reset here, so calls keeps counting; only the exit code and the streams
    // are checked.
    pdfCall.problem = "The PDF file could not be written.";
    std::ostringstream out2, err2;
    EXPECT_EQ(runTableCommand(withSchedule(loanAnd({"--pdf", "s.pdf"})), out2, err2,
                              RegionalSettings::unitedStates(), nullptr, recordPdf),
              3);
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str(), "tellarby-table: --pdf: The PDF file could not be written.\n");
    // No schedule, no PDF.
    pdfCall = {};
    std::ostringstream out3, err3;
    // The $10 payment does not cover the first month's interest, so the command exits 1 before it
    // ever reaches the writer.
    EXPECT_EQ(runTableCommand(withSchedule({"--loan", "1000", "--years", "1", "--rate", "12",
                                            "--payment", "10", "--pdf", "s.pdf"}),
                              out3, err3, RegionalSettings::unitedStates(), nullptr, recordPdf),
              1);
    EXPECT_EQ(pdfCall.calls, 0);
}

}  // namespace
