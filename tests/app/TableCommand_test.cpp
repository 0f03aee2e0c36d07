#include "TableCommand.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace tellarby;

struct Outcome {
    int code;
    std::string out, err;
};

Outcome run(std::vector<std::string> args,
            RegionalSettings settings = RegionalSettings::unitedStates()) {
    std::ostringstream out, err;
    const int code = runTableCommand(args, out, err, settings);
    return {code, out.str(), err.str()};
}

TEST(TableCommand, JsonHoldsTheGridTextsExactly) {
    const Outcome r = run({"--mode", "rates", "--format", "json"});
    ASSERT_EQ(0, r.code);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0u, r.out.find("{\"mode\": \"rates\", \"cells\": [[\" Loan / Pmt\", \"  $561.70\""));
    EXPECT_NE(std::string::npos,
              r.out.find("[\" $100,000\", \" 5.403%\", \" 6.570%\", \" 7.682%\", \" 8.750%\""));
}

TEST(TableCommand, CsvQuotesFieldsWithCommas) {
    const Outcome r = run({"--format=csv"});
    ASSERT_EQ(0, r.code);
    std::istringstream lines(r.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(" Loan / Rate,  8%,  8.25%,  8.5%,  8.75%,  9%,  9.25%,  9.5%\r", first);
    EXPECT_EQ("\" $95,000\", $697.08, $713.70, $730.47, $747.37, $764.39, $781.54, $798.81\r",
              second);
}

TEST(TableCommand, FiguresPassThroughTheFieldsDisplayForm) {
    // 8.7504 % shows as 8.750 in its field, so it gives the 8.75 % table.
    EXPECT_EQ(run({"--format", "json"}).out, run({"--rate", "8.7504", "--format", "json"}).out);
    // A loan of 99999.996 is 100000.00 in its field.
    EXPECT_EQ(run({"--format", "json"}).out, run({"--loan", "99999.996", "--format", "json"}).out);
}

TEST(TableCommand, StepsAcceptEquivalentSpellings) {
    EXPECT_EQ(run({"--rate-step", ".10"}).out, run({"--rate-step", "0.1"}).out);
    EXPECT_NE(run({"--rate-step", ".10"}).out, run({}).out);
}

TEST(TableCommand, ZeroTermWarnsAndPrintsThirtyYearTable) {
    const Outcome r = run({"--years", "0"});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ("The number of years must be greater than 0.\n", r.err);
    EXPECT_EQ(run({}).out, r.out);
}

TEST(TableCommand, ArithmeticFailureGivesMessageAndNoTable) {
    const Outcome r = run({"--mode", "rates", "--loan", "0"});
    EXPECT_EQ(1, r.code);
    EXPECT_EQ("", r.out);
    EXPECT_EQ(
        "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
        "Please try again with reasonable values.\n",
        r.err);
}

// Payments −25…425 around a loan of 10,000: the first column has no rate.
TEST(TableCommand, RatesWithoutSomeRatesShowNotApplicableInEveryFormat) {
    const std::vector<std::string> figures = {"--mode",  "rates", "--loan",    "10000",
                                              "--years", "5",     "--payment", "200"};
    auto with = [&](const char* format) {
        std::vector<std::string> args = figures;
        args.insert(args.end(), {"--format", format});
        return run(args);
    };
    const Outcome json = with("json"), csv = with("csv"), text = with("text");
    for (const Outcome* r : {&json, &csv, &text}) {
        EXPECT_EQ(0, r->code);
        EXPECT_EQ("", r->err);
    }
    EXPECT_NE(std::string::npos, json.out.find("[\" $5,000\", \"n/a\", \""));
    EXPECT_NE(std::string::npos, csv.out.find("\" $5,000\",n/a,"));
    std::istringstream lines(text.out);
    std::string heading, firstRow, loan, cell;
    std::getline(lines, heading);
    std::getline(lines, firstRow);
    std::istringstream(firstRow) >> loan >> cell;
    EXPECT_EQ("$5,000", loan);
    EXPECT_EQ("n/a", cell);
}

TEST(TableCommand, BadUsageNamesTheOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--colour"}, "--colour"},
        {{"--loan"}, "--loan: missing value"},
        {{"--loan", "lots"}, "--loan: 'lots' is not a number"},
        {{"--rate-step", ".3"}, "--rate-step: '.3' is not one of .10, .125"},
        {{"--mode", "leases"}, "--mode: 'leases' is not one of payments, loans, rates"},
        {{"--format", "xml"}, "--format: 'xml' is not one of text, csv, json"},
        {{"--years", "nan"}, "--years: 'nan' is not a number"}};
    for (const auto& [args, message] : cases) {
        const Outcome r = run(args);
        SCOPED_TRACE(message);
        EXPECT_EQ(2, r.code);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(0u, r.err.find("tellarby-table: " + message));
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n'));
    }
}

TEST(TableCommand, SpreadValuesThatCancelGiveZeroRateColumn) {
    const Outcome r = run({"--rate", "0.3", "--rate-step", ".10", "--format", "json"});
    ASSERT_EQ(0, r.code);
    EXPECT_NE(std::string::npos, r.out.find("[\" Loan / Rate\", \"  0%\""));
    EXPECT_NE(std::string::npos, r.out.find("[\" $95,000\", \" $263.89\""));
}

TEST(TableCommand, TextFollowsRegionalSettings) {
    const RegionalSettings de{"€", 3, 8, ".", ","};
    const Outcome r = run({}, de);
    EXPECT_NE(std::string::npos, r.out.find("95.000 €"));
    EXPECT_NE(std::string::npos, r.out.find("697,08 €"));
}

}  // namespace
