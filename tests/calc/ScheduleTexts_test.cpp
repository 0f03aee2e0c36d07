// The schedule's columns, rows, summary and CSV as every front end shows them.
#include "calc/ScheduleTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/ScheduleCsv.h"
#include "support/RegionalFixtures.h"

namespace {

using namespace tellarby;

// 1,000.00 at 1 % a month, 88.85 a month: 12 payments, 66.19 of interest.
ScheduleTerms oneYear() {
    // Brace order is loan, payment, rate, years, extra.
    return {100000, 8885, 12000, 1, 0};
}

// 1,000.00 at 0 %, 50.00 a month from December 2026: 20 payments.
ScheduleTerms fromDecember() {
    ScheduleTerms t{100000, 5000, 0, 2, 0};
    t.firstPayment = YearMonth{2026, 12};
    return t;
}

// Computes the schedule, formats money in the United States regional format, and keeps each
// summary line's caption and value in order.
std::vector<std::pair<std::string, std::string>> summaryOf(const ScheduleTerms& t) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const SummaryLine& line :
         scheduleSummary(computeSchedule(t), MoneyFormat(RegionalSettings::unitedStates())))
        lines.emplace_back(line.caption, line.value);
    return lines;
}

using Lines = std::vector<std::pair<std::string, std::string>>;

// oneYear() over two years with 100.00 extra each month: 6 payments.
ScheduleTerms withExtra() {
    // 188.85 a month clears in 6 payments. The 6 months and 33.37 saved compare with the 12
    // payments and 66.19 of interest without the extra, not with the two-year term.
    ScheduleTerms t = oneYear();
    t.extra = 10000;
    t.years = 2;
    return t;
}

// fromDecember() with 100.00 more in month 2.
ScheduleTerms fromDecemberWithALump() {
    // The extra 100.00 brings the count from 20 to 18. Payment 18 from December 2026 falls in May
    // 2028.
    ScheduleTerms t = fromDecember();
    t.lumps = {{2, 10000}};
    return t;
}

struct SummaryCase {
    const char* name;
    ScheduleTerms terms;
    Lines lines;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleSummary : public testing::TestWithParam<SummaryCase> {};

// The whole list is compared, order included. In these cases "Extra each month" appears only with
// an extra, the saved lines only with an extra or a lump, and "Paid off" only with dates.
TEST_P(ScheduleSummary, ListsTheTermsTheTotalsAndWhatIsSavedInOneOrder) {
    EXPECT_EQ(summaryOf(GetParam().terms), GetParam().lines);
}

// In Level, 12000 thousandths shows as 12.000%, and 1,000.00 plus 66.19 of interest makes
// $1,066.19 paid. WithExtra's 32.82 of interest is 66.19 - 33.37.
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleSummary,
                         testing::Values(SummaryCase{"Level", oneYear(),
                                                     Lines{{"Loan", "$1,000.00"},
                                                           {"Rate", "12.000%"},
                                                           {"Term", "1 year"},
                                                           {"Payment", "$88.85"},
                                                           {"Number of payments", "12"},
                                                           {"Total paid", "$1,066.19"},
                                                           {"Total interest", "$66.19"}}},
                                         SummaryCase{"WithExtra", withExtra(),
                                                     Lines{{"Loan", "$1,000.00"},
                                                           {"Rate", "12.000%"},
                                                           {"Term", "2 years"},
                                                           {"Payment", "$88.85"},
                                                           {"Extra each month", "$100.00"},
                                                           {"Number of payments", "6"},
                                                           {"Total paid", "$1,032.82"},
                                                           {"Total interest", "$32.82"},
                                                           {"Months saved", "6"},
                                                           {"Interest saved", "$33.37"}}},
                                         // One-off payments alone save too; dates add the
                                         // month of the last payment.
                                         SummaryCase{"DatedWithALump", fromDecemberWithALump(),
                                                     Lines{{"Loan", "$1,000.00"},
                                                           {"Rate", "0.000%"},
                                                           {"Term", "2 years"},
                                                           {"Payment", "$50.00"},
                                                           {"Number of payments", "18"},
                                                           {"Total paid", "$1,000.00"},
                                                           {"Total interest", "$0.00"},
                                                           {"Months saved", "2"},
                                                           {"Interest saved", "$0.00"},
                                                           {"Paid off", "2028-05"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only this prefix of the CSV is compared.
struct CsvCase {
    const char* name;
    ScheduleTerms terms;
    bool byYear;
    std::string head;  // the header and the first rows
};

void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleCsv : public testing::TestWithParam<CsvCase> {};

// Lines end in CRLF, so counting '\n' gives the header plus one line per row. The comma count
// holds only if no cell has a comma of its own, which is why figures carry no grouping or currency
// sign.
TEST_P(ScheduleCsv, NamesItsColumnsAndWritesPlainFigures) {
    const CsvCase& c = GetParam();
    const PaymentSchedule s = computeSchedule(c.terms);
    const std::string csv = scheduleCsv(s, c.byYear);
    EXPECT_EQ(csv.substr(0, c.head.size()), c.head);
    // One line per row after the header, each with one cell per column.
    const std::size_t rows = c.byYear ? s.years.size() : s.months.size();
    std::size_t lines = 0, commas = 0;
    for (char ch : csv) {
        lines += ch == '\n';
        commas += ch == ',';
    }
    EXPECT_EQ(lines, rows + 1);
    EXPECT_EQ(commas, (rows + 1) * (scheduleColumns(s, c.byYear).size() - 1));
}

// A dated schedule puts a date column first in the month view. By year, the first cell is the loan
// year or the calendar year.
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCsv,
                         testing::Values(CsvCase{"ByMonth", oneYear(), false,
                                                 "month,payment,interest,principal,balance\r\n"
                                                 "1,88.85,10.00,78.85,921.15\r\n"},
                                         CsvCase{"ByYear", oneYear(), true,
                                                 "year,paid,interest,principal,balance\r\n"
                                                 "1,1066.19,66.19,1000.00,0.00\r\n"},
                                         CsvCase{"ByMonthWithDates", fromDecember(), false,
                                                 "date,month,payment,interest,principal,balance\r\n"
                                                 "2026-12,1,50.00,0.00,50.00,950.00\r\n"
                                                 "2027-01,2,50.00,0.00,50.00,900.00\r\n"},
                                         CsvCase{"ByCalendarYear", fromDecember(), true,
                                                 "year,paid,interest,principal,balance\r\n"
                                                 "2026,50.00,0.00,50.00,950.00\r\n"
                                                 "2027,600.00,0.00,600.00,350.00\r\n"
                                                 "2028,350.00,0.00,350.00,0.00\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the German format the headings are the CSV names capitalised, and money reads like "50,00 €".
// rows[19] is the twentieth and last payment, in July 2028.
TEST(ScheduleRows, MatchTheirColumnsInTheRegionalFormat) {
    const RegionalSettings& german = tellarby::fixtures::kGerman;
    const MoneyFormat money(german);
    const PaymentSchedule s = computeSchedule(fromDecember());
    std::vector<std::string> headings;
    for (const ScheduleColumn& c : scheduleColumns(s, false)) headings.push_back(c.heading);
    EXPECT_EQ(headings, (std::vector<std::string>{"Date", "Month", "Payment", "Interest",
                                                  "Principal", "Balance"}));
    const std::vector<ScheduleRow> rows = scheduleRows(s, false, money);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[19], (ScheduleRow{"2028-07", "20", "50,00 €", "0,00 €", "50,00 €", "0,00 €"}));
    headings.clear();
    for (const ScheduleColumn& c : scheduleColumns(s, true)) headings.push_back(c.heading);
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Year", "Paid", "Interest", "Principal", "Balance"}));
    // Index 1 is 2027, the second calendar year.
    EXPECT_EQ(scheduleRows(s, true, money)[1],
              (ScheduleRow{"2027", "600,00 €", "0,00 €", "600,00 €", "350,00 €"}));
    // Without dates the rows are the dateless texts.
    const PaymentSchedule plain = computeSchedule(oneYear());
    // Without dates, each month row must hold the same texts as monthTexts for that month.
    const std::vector<ScheduleRowTexts> texts = monthTexts(plain, money);
    const std::vector<ScheduleRow> same = scheduleRows(plain, false, money);
    ASSERT_EQ(same.size(), texts.size());
    for (std::size_t i = 0; i < same.size(); ++i)
        EXPECT_EQ(same[i], ScheduleRow(texts[i].begin(), texts[i].end()));
}

}  // namespace
