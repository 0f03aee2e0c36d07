#include "ScheduleCommand.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace tellarby;

struct Outcome {
    int code;
    std::string out, err;
};

// Standard output on a full disk: takes nothing.
class FullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

enum class Stdout { Works, Full };

Outcome run(std::vector<std::string> args,
            RegionalSettings settings = RegionalSettings::unitedStates(),
            Stdout stdoutIs = Stdout::Works) {
    std::stringbuf written;
    FullBuffer full;
    std::ostream out(stdoutIs == Stdout::Full ? static_cast<std::streambuf*>(&full) : &written);
    std::ostringstream err;
    // Through the table command, as the program dispatches.
    const int code = runTableCommand(args, out, err, settings);
    return {code, written.str(), err.str()};
}

std::vector<std::string> withSchedule(std::vector<std::string> args) {
    args.insert(args.begin(), "--schedule");
    return args;
}

// The whole contract, one row per case: arguments, exit code, and a piece
// of stdout (or of stderr when stdout must stay empty).
struct ContractCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string expected;
    Stdout stdoutIs = Stdout::Works;
};

void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.name;
}

class Contract : public testing::TestWithParam<ContractCase> {};

TEST_P(Contract, ExitCodeAndOutput) {
    const ContractCase& c = GetParam();
    const Outcome r = run(withSchedule(c.args), RegionalSettings::unitedStates(), c.stdoutIs);
    EXPECT_EQ(r.code, c.code) << r.err;
    if (c.code == 0) {
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out.substr(0, 600);
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

const std::vector<std::string> kLoan = {"--loan", "100000", "--years", "30", "--rate", "8.75"};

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

TEST(ScheduleCommand, FiguresTakeTheRegionalDecimalSeparatorAsWellAsAPoint) {
    RegionalSettings comma = RegionalSettings::unitedStates();
    comma.decimalSeparator = ",";
    comma.thousandSeparator = ".";
    const Outcome point = run(withSchedule({"--loan", "100000.50", "--years", "30", "--rate",
                                            "8.75", "--extra", "12.5", "--format", "json"}),
                              comma);
    const Outcome regional = run(withSchedule({"--loan", "100000,50", "--years", "30", "--rate",
                                               "8,75", "--extra=12,5", "--format", "json"}),
                                 comma);
    ASSERT_EQ(regional.code, 0) << regional.err;
    EXPECT_EQ(regional.out, point.out);
    EXPECT_NE(regional.out.find("{\"loan\": \"100000.50\", \"rate\": \"8.750\""),
              std::string::npos);
    // A point is never a thousands separator, and one figure has one separator.
    EXPECT_EQ(run(withSchedule({"--loan", "1.000,5", "--years", "1", "--rate", "5"}), comma).code,
              2);
    // Where the separator is '.', a comma is no separator.
    const Outcome us = run(withSchedule({"--loan", "100000,50", "--years", "30", "--rate", "8"}));
    EXPECT_EQ(us.code, 2);
    EXPECT_EQ(us.err, "tellarby-table: --loan: '100000,50' is not a number\n");
}

TEST(ScheduleCommand, TextFollowsTheRegionalMoneyFormatCsvAndJsonDoNot) {
    RegionalSettings german;
    german.currencySymbol = "€";
    german.thousandSeparator = ".";
    german.decimalSeparator = ",";
    german.positiveCurrencyFormat = 3;
    german.negativeCurrencyFormat = 8;
    std::ostringstream out, err;
    ASSERT_EQ(runTableCommand(withSchedule(loanAnd({})), out, err, german), 0);
    EXPECT_NE(out.str().find("Loan            100.000,00 €\nRate            8,750%\n"),
              std::string::npos)
        << out.str().substr(0, 300);
    EXPECT_NE(out.str().find("    1  786,70 €  729,17 €    57,53 €  99.942,47 €\n"),
              std::string::npos);
    std::ostringstream csv, csvErr;
    ASSERT_EQ(runTableCommand(withSchedule(loanAnd({"--format", "csv"})), csv, csvErr, german), 0);
    EXPECT_EQ(csv.str(), run(withSchedule(loanAnd({"--format", "csv"}))).out);
}

TEST(ScheduleCommand, JsonRowsCoverEveryMonthAndEveryYear) {
    const std::string months = run(withSchedule(loanAnd({"--format", "json"}))).out;
    EXPECT_NE(months.find("{\"month\": 360, "), std::string::npos);
    EXPECT_NE(months.find("\"balance\": \"0.00\"}]}\n"), std::string::npos);
    const std::string years = run(withSchedule(loanAnd({"--format", "json", "--by-year"}))).out;
    EXPECT_NE(years.find("{\"year\": 30, "), std::string::npos);
    EXPECT_EQ(years.find("\"month\""), std::string::npos);
}

TEST(ScheduleCommand, HelpAndTheTableStayAsTheyWere) {
    const Outcome help = run({"--schedule", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: tellarby-table --schedule", 0), 0u);
    // Without --schedule the table command is untouched.
    EXPECT_EQ(run({"--format", "csv"}).out.rfind(" Loan / Rate,", 0), 0u);
}

// What the program's PDF writer would be handed.
struct PdfCall {
    int calls = 0;
    int months = 0;
    bool byYear = false;
    std::string file, problem, paper;
    bool landscape = false;
} pdfCall;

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
    EXPECT_EQ(pdfCall.file, "--schedule");
    EXPECT_EQ(pdfCall.paper, "a5");
    EXPECT_TRUE(pdfCall.landscape);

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
    EXPECT_EQ(runTableCommand(withSchedule({"--loan", "1000", "--years", "1", "--rate", "12",
                                            "--payment", "10", "--pdf", "s.pdf"}),
                              out3, err3, RegionalSettings::unitedStates(), nullptr, recordPdf),
              1);
    EXPECT_EQ(pdfCall.calls, 0);
}

}  // namespace
