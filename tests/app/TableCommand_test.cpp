/*
 * Exercises the table command end to end through runTableCommand, which takes the arguments, an
 * output and an error stream, regional settings and, optionally, a chart writer, and returns an
 * exit code. Most tests go through run, which captures the code and both streams' full text, so
 * they can compare whole outputs of two runs. Usage errors are expected on stderr alone, as one
 * line prefixed "tellarby-table: " with kExitUsage. Arithmetic failures give kExitArithmetic, and
 * unwritable output or a failed chart gives kExitOutputFailed. A few tests call
 * parseTableArguments and isScheduleCommand directly to check how options are read.
 */
#include "TableCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "support/RegionalFixtures.h"

namespace {

using namespace tellarby;

struct Outcome {
    int code;
    std::string out, err;
};

// Fresh string streams on each call keep one run's text out of the next; US settings are the
// default, so "$" and "," grouping appear unless a test passes kGerman or kFrench.
Outcome run(std::vector<std::string> args,
            RegionalSettings settings = RegionalSettings::unitedStates()) {
    std::ostringstream out, err;
    const int code = runTableCommand(args, out, err, settings);
    return {code, out.str(), err.str()};
}

using tellarby::fixtures::kFrench;
using tellarby::fixtures::kGerman;

// Standard output on a full disk: takes nothing.
class FullBuffer : public std::streambuf {
protected:
    // Returning eof from overflow and 0 from xsputn reports every write as failed, so the ostream
    // sets badbit the way a full disk would.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(TableCommand, JsonHoldsTheGridTextsExactly) {
    const Outcome r = run({"--mode", "rates", "--format", "json"});
    ASSERT_EQ(0, r.code);
    EXPECT_EQ("", r.err);
    // A find result of 0 means the output begins with this text. The cells keep the grid's padded
    // texts, leading spaces included, and "Loan / Pmt" is the corner of the rates grid.
    EXPECT_EQ(0u, r.out.find("{\"mode\": \"rates\", \"cells\": [[\" Loan / Pmt\", \"  $561.70\""));
    EXPECT_NE(std::string::npos,
              r.out.find("[\" $100,000\", \" 5.403%\", \" 6.570%\", \" 7.682%\", \" 8.750%\""));
}

// The default grid runs 8% to 9.5% in .25 steps over rows starting at $95,000. Only a field with a
// comma, like the loan heading, is quoted, and lines end in "\r\n", of which getline leaves the
// "\r".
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

// Each figure is rounded to its field's decimals before the table is computed: three for the rate,
// two for the loan.
TEST(TableCommand, FiguresPassThroughTheFieldsDisplayForm) {
    // 8.7504 % shows as 8.750 in its field, so it gives the 8.75 % table.
    EXPECT_EQ(run({"--format", "json"}).out, run({"--rate", "8.7504", "--format", "json"}).out);
    // A loan of 99999.996 is 100000.00 in its field.
    EXPECT_EQ(run({"--format", "json"}).out, run({"--loan", "99999.996", "--format", "json"}).out);
}

TEST(TableCommand, StepsAcceptEquivalentSpellings) {
    EXPECT_EQ(run({"--rate-step", ".10"}).out, run({"--rate-step", "0.1"}).out);
    // ".10" must give a different table from the default rate step, which the failure figures show
    // as ".25".
    EXPECT_NE(run({"--rate-step", ".10"}).out, run({}).out);
}

// A zero term is not a usage error: it warns on stderr, exits 0 and prints the same text as the
// default 30-year run.
TEST(TableCommand, ZeroTermWarnsAndPrintsThirtyYearTable) {
    const Outcome r = run({"--years", "0"});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ("The number of years must be greater than 0.\n", r.err);
    EXPECT_EQ(run({}).out, r.out);
}

// Nothing reaches stdout; stderr has the fixed message, a blank line, then one parenthesised line
// of the mode's own inputs. Money shows two decimals and the rate three, while steps are echoed as
// typed: "1.0" stays "1.0" and the default stays ".25".
TEST(TableCommand, ArithmeticFailureGivesMessageThenTheModeAndFigures) {
    const std::string message =
        "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
        "Please try again with reasonable values.\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--mode", "rates", "--loan", "0"},
         "(rates mode: loan 0.00, years 30, payment 786.70; loan step 1000, payment step 75)"},
        {{"--rate", "-1200", "--rate-step", "1.0"},
         "(payments mode: loan 100000.00, years 30, rate -1200.000; loan step 1000, rate step "
         "1.0)"},
        {{"--mode", "loans", "--rate", "1e6", "--payment-step", "200", "--years", "2"},
         "(loans mode: payment 786.70, years 2, rate 1000000.000; payment step 200, rate step "
         ".25)"}};
    for (const auto& [args, figures] : cases) {
        SCOPED_TRACE(figures);
        const Outcome r = run(args);
        EXPECT_EQ(kExitArithmetic, r.code);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(message + figures + "\n", r.err);
    }
}

// Payments −25…425 around a loan of 10,000: the first column has no rate.
TEST(TableCommand, RatesWithoutSomeRatesShowNotApplicableInEveryFormat) {
    const std::vector<std::string> figures = {"--mode",  "rates", "--loan",    "10000",
                                              "--years", "5",     "--payment", "200"};
    // Each run appends only its --format to the shared figures, so the three outputs differ in
    // format alone.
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
    // JSON quotes "n/a" as a string; CSV leaves it bare because it holds no comma.
    EXPECT_NE(std::string::npos, json.out.find("[\" $5,000\", \"n/a\", \""));
    EXPECT_NE(std::string::npos, csv.out.find("\" $5,000\",n/a,"));
    std::istringstream lines(text.out);
    std::string heading, firstRow, loan, cell;
    std::getline(lines, heading);
    std::getline(lines, firstRow);
    // Text columns are split by spaces, so the first two words of the first row after the heading
    // are the row's loan and its first cell.
    std::istringstream(firstRow) >> loan >> cell;
    EXPECT_EQ("$5,000", loan);
    EXPECT_EQ("n/a", cell);
}

// A duplicate is refused even when the spellings differ (-h and --help, "--years 3" and
// "--years=4") or the values agree. "--help=" with an empty value still counts as a value, and in
// US settings a comma makes a figure not a number.
TEST(TableCommand, BadUsageNamesTheOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--colour"}, "--colour"},
        {{"--loan"}, "--loan: missing value"},
        {{"--loan", "lots"}, "--loan: 'lots' is not a number"},
        {{"--rate-step", ".3"}, "--rate-step: '.3' is not one of .10, .125"},
        {{"--mode", "leases"}, "--mode: 'leases' is not one of payments, loans, rates"},
        {{"--format", "xml"}, "--format: 'xml' is not one of text, csv, json"},
        {{"--years", "nan"}, "--years: 'nan' is not a number"},
        {{"--loan", "1e999"}, "--loan: '1e999' is out of range (too large)"},
        {{"--payment", "-" + std::string(400, '9') + ".5"}, "--payment: '-999"},
        {{"--rate", "1e-999"}, ""},  // rounds to zero: a table
        {{"--years", "3", "--years=4"}, "--years: given more than once"},
        {{"--format=csv", "--format=csv"}, "--format: given more than once"},
        {{"-h", "--help"}, "--help: given more than once"},
        {{"--help=yes"}, "--help: takes no value"},
        {{"--help="}, "--help: takes no value"},
        {{"--loan", "100000,50"}, "--loan: '100000,50' is not a number"},
        {{"--loan", "1,000"}, "--loan: '1,000' is not a number"}};
    for (const auto& [args, message] : cases) {
        const Outcome r = run(args);
        SCOPED_TRACE(message);
        // An empty message marks an input that must parse: "1e-999" rounds to a zero rate and
        // yields a table.
        if (message.empty()) {
            EXPECT_EQ(kExitTable, r.code);
            continue;
        }
        EXPECT_EQ(kExitUsage, r.code);
        EXPECT_EQ("", r.out);
        // Only the start of stderr is checked, so a case can give just the head of a long message,
        // as the 400-nine payment does before its value is cut.
        EXPECT_EQ(0u, r.err.find("tellarby-table: " + message));
        // Exactly one newline means the whole message stays on one line.
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n'));
    }
}

// Whatever was typed comes back quoted on one line: control characters
// escaped, other text as it stands, a long value cut with an ellipsis.
TEST(TableCommand, MessagesShowArgumentsSafelyOnOneLine) {
    // The cut counts characters, not bytes: forty '7's show whole and a forty-first becomes an
    // ellipsis, and forty two-byte é's are kept whole while the forty-first is cut.
    const std::string forty(40, '7'), eAcute = "\u00e9";
    std::string fortyAcutes;
    for (int i = 0; i < 40; ++i) fortyAcutes += eAcute;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--loan", "12\n34"}, "--loan: '12\\n34' is not a number"},
        {{"--mode", "\x1b[2J\r\t"},
         "--mode: '\\x1b[2J\\r\\t' is not one of payments, loans, rates"},
        {{"--format", "it's\\"}, "--format: 'it\\'s\\\\' is not one of text, csv, json"},
        // C1 controls, DEL and bytes that are no UTF-8 are shown as bytes.
        {{"--format", "a\u009bb\x7f\xff\xe2\x82"},
         "--format: 'a\\xc2\\x9bb\\x7f\\xff\\xe2\\x82' is not one of"},
        {{"--format", "\u20ac\u2028"}, "--format: '\u20ac\\xe2\\x80\\xa8' is not one of"},
        {{"--mode", forty}, "--mode: '" + forty + "' is not one of"},
        {{"--mode", forty + "7"}, "--mode: '" + forty + "\u2026' is not one of"},
        {{"--years", std::string(100000, '9')}, "--years: '" + std::string(40, '9') + "\u2026' is"},
        {{"--mode", fortyAcutes + eAcute}, "--mode: '" + fortyAcutes + "\u2026' is not one of"},
        {{"--colour\nred"}, "'--colour\\nred': unknown option (see --help)"},
        {{std::string(41, '-')}, "'" + std::string(40, '-') + "\u2026': unknown option"}};
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const Outcome r = run(args);
        EXPECT_EQ(kExitUsage, r.code);
        EXPECT_EQ(0u, r.err.find("tellarby-table: " + message)) << r.err;
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n'));
        // Even a 100000-digit value leaves the message under 160 bytes, because the value is cut
        // to forty characters.
        EXPECT_LT(r.err.size(), 160u);
    }
}

// Options are read in one pass: a value that looks like an option is still
// the value of the option before it.
TEST(TableCommand, AValueThatLooksLikeAnOptionIsAValue) {
    // "--schedule" after "--pdf" is the PDF file name, so it does not make this a schedule
    // command.
    EXPECT_FALSE(isScheduleCommand({"--pdf", "--schedule"}));
    EXPECT_EQ("--schedule", parseTableArguments({"--pdf", "--schedule"}).pdfFile);
    EXPECT_EQ("--help", parseTableArguments({"--pdf", "--help"}).pdfFile);
    EXPECT_FALSE(parseTableArguments({"--pdf", "--help"}).help);
    EXPECT_TRUE(isScheduleCommand({"--format", "csv", "--schedule"}));
    EXPECT_TRUE(isScheduleCommand({"--schedule=no"}));  // which then refuses the value
    const Outcome loan = run({"--loan", "--schedule"});
    EXPECT_EQ(kExitUsage, loan.code);
    EXPECT_EQ("tellarby-table: --loan: '--schedule' is not a number\n", loan.err);
}

TEST(TableCommand, PaperAndOrientationGoWithPdf) {
    // Paper names are lowercased ("Letter" becomes "letter"), and --landscape may come before
    // --pdf.
    const TableOptions letter =
        parseTableArguments({"--landscape", "--paper", "Letter", "--pdf", "c.pdf"});
    EXPECT_EQ("letter", letter.paper);
    EXPECT_TRUE(letter.landscape);
    const TableOptions plain = parseTableArguments({"--pdf", "c.pdf"});
    // Without --paper the paper stays empty rather than taking a default name here.
    EXPECT_EQ("", plain.paper);
    EXPECT_FALSE(plain.landscape);
    for (const char* paper : {"a4", "letter", "legal", "a5", "a6"})
        EXPECT_EQ(paper, parseTableArguments({"--pdf", "c.pdf", "--paper", paper}).paper);

    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--paper", "a4"}, "--paper: only with --pdf\n"},
        {{"--landscape"}, "--landscape: only with --pdf\n"},
        {{"--pdf", "c.pdf", "--paper", "b5"},
         "--paper: 'b5' is not one of a4, letter, legal, a5, a6\n"},
        {{"--pdf", "c.pdf", "--paper", "a4 "},
         "--paper: 'a4 ' is not one of a4, letter, legal, a5, a6\n"},
        {{"--pdf", "c.pdf", "--paper"}, "--paper: missing value\n"},
        {{"--pdf", "c.pdf", "--landscape=yes"}, "--landscape: takes no value\n"},
        {{"--pdf", "c.pdf", "--landscape", "--landscape"}, "--landscape: given more than once\n"}};
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const Outcome r = run(args);
        EXPECT_EQ(kExitUsage, r.code);
        EXPECT_EQ("", r.out);
        // The whole stderr text is compared here, not just its start.
        EXPECT_EQ("tellarby-table: " + message, r.err);
    }
}

// The columns lie three steps either side of the rate: 0.3 − 3 × .10 must print as exactly "0%",
// and at 0% the $95,000 row pays 95000 / 360 = 263.888…, shown as $263.89.
TEST(TableCommand, SpreadValuesThatCancelGiveZeroRateColumn) {
    const Outcome r = run({"--rate", "0.3", "--rate-step", ".10", "--format", "json"});
    ASSERT_EQ(0, r.code);
    EXPECT_NE(std::string::npos, r.out.find("[\" Loan / Rate\", \"  0%\""));
    EXPECT_NE(std::string::npos, r.out.find("[\" $95,000\", \" $263.89\""));
}

TEST(TableCommand, OutOfRangeIsToldApartFromNotANumber) {
    EXPECT_NE(std::string::npos,
              run({"--payment", "-" + std::string(400, '9') + ".5"}).err.find("is out of range"));
    EXPECT_NE(std::string::npos,
              run({"--loan", "1e99999999999999999999"}).err.find("out of range"));
    // With the German decimal comma, "1,5e999" is a number that overflows, while a comma after the
    // exponent is not a number; in US settings any comma makes it not a number.
    EXPECT_NE(std::string::npos, run({"--loan", "1e999,5"}, kGerman).err.find("not a number"));
    EXPECT_NE(std::string::npos, run({"--loan", "1,5e999"}, kGerman).err.find("out of range"));
    EXPECT_NE(std::string::npos, run({"--loan", "1,5e999"}).err.find("not a number"));
}

TEST(TableCommand, FiguresTakeTheRegionalDecimalSeparatorAsWellAsAPoint) {
    for (const RegionalSettings& settings : {kGerman, kFrench}) {
        SCOPED_TRACE(settings.thousandSeparator);
        // The point and the regional comma must give identical JSON.
        const Outcome point = run({"--loan", "100000.50", "--rate=8.5", "--format=json"}, settings);
        const Outcome comma = run({"--loan", "100000,50", "--rate=8,5", "--format=json"}, settings);
        ASSERT_EQ(kExitTable, comma.code) << comma.err;
        EXPECT_EQ(point.out, comma.out);
        // 100000.50 shows as a whole 100,001 in its row heading.
        EXPECT_NE(std::string::npos,
                  comma.out.find("\" 100" + settings.thousandSeparator + "001 €\""))
            << comma.out;
        // Steps too.
        EXPECT_EQ(run({"--rate-step", ".125"}, settings).out,
                  run({"--rate-step", ",125"}, settings).out);
        // A point is never a thousands separator: 100.000 is a hundred.
        EXPECT_EQ(run({"--loan", "100"}, settings).out, run({"--loan", "100.000"}, settings).out);
        // Only one separator in a figure.
        EXPECT_EQ(kExitUsage, run({"--loan", "1.000,5"}, settings).code);
    }
    // US settings take only the point, so the same comma figure is a usage error.
    EXPECT_EQ(kExitUsage, run({"--loan", "100000,50"}).code);
}

TEST(TableCommand, OutputThatCannotBeWrittenIsAFailure) {
    // Every output path, help included, must notice the failed write and report it once on stderr.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"--format", "csv"}, {"--format", "json"}, {"--help"}}) {
        SCOPED_TRACE(args.empty() ? "text" : args.back());
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(kExitOutputFailed,
                  runTableCommand(args, out, err, RegionalSettings::unitedStates()));
        EXPECT_EQ("tellarby-table: cannot write to standard output\n", err.str());
    }
}

// Chart writer for runTableCommand: a non-empty return is an error text, which the command prints
// after "--pdf: ".
std::string failingChart(const GridTexts&, const TableOptions& options, const RegionalSettings&) {
    return "cannot write '" + options.pdfFile + "': No space left on device";
}

std::string goodChart(const GridTexts& grid, const TableOptions&, const RegionalSettings&) {
    // Row 6 is the $100,000 loan ($95,000 plus five $1,000 steps, after the heading row) and
    // column 4 is 8.75%, so the default grid must hold " $786.70" there; an empty return means
    // success.
    return grid.cells[6][4] == " $786.70" ? "" : "wrong table: " + grid.cells[6][4];
}

TEST(TableCommand, ChartFailureIsAnOutputFailureWithNoTable) {
    std::ostringstream out, err;
    EXPECT_EQ(kExitOutputFailed, runTableCommand({"--pdf", "c.pdf"}, out, err,
                                                 RegionalSettings::unitedStates(), failingChart));
    // With the chart failing, no table appears on stdout.
    EXPECT_EQ("", out.str());
    EXPECT_EQ("tellarby-table: --pdf: cannot write 'c.pdf': No space left on device\n", err.str());

    std::ostringstream out2, err2;
    EXPECT_EQ(kExitTable, runTableCommand({"--pdf", "c.pdf"}, out2, err2,
                                          RegionalSettings::unitedStates(), goodChart))
        << err2.str();
    // With a working chart the table printed is the same as the default run without --pdf.
    EXPECT_EQ(run({}).out, out2.str());
}

TEST(TableCommand, TextFollowsRegionalSettings) {
    const Outcome r = run({}, kGerman);
    // German settings group thousands with a point, use a decimal comma and put " €" after the
    // amount.
    EXPECT_NE(std::string::npos, r.out.find("95.000 €"));
    EXPECT_NE(std::string::npos, r.out.find("697,08 €"));
}

}  // namespace
