/*
 * Holds the fixed heading texts for each calculation mode and writes them into a grid through a
 * CellSink. placeholdersFor picks one of three constant sets by mode, and writePlaceholders first
 * blanks all kGridColumns × kGridRows cells, then writes that set's corner, its eleven row labels
 * down column 0 and its seven column labels along row 0.
 */
#include "calc/GridPlaceholders.h"

#include <string>

#include "calc/Translatable.h"

namespace tellarby {

namespace {

// Eleven loan amounts, 95,000 to 105,000 in steps of 1,000, shared by the Payments and Rates row
// labels.
constexpr std::array<std::string_view, 11> kLoanLabels = {
    " $95,000.00",  " $96,000.00",  " $97,000.00",  " $98,000.00",  " $99,000.00", " $100,000.00",
    " $101,000.00", " $102,000.00", " $103,000.00", " $104,000.00", " $105,000.00"};
constexpr std::array<std::string_view, 11> kRateLabels = {" 7.50%", " 7.75%", " 8.00%", " 8.25%",
                                                          " 8.50%", " 8.75%", " 9.00%", " 9.25%",
                                                          " 9.50%", " 9.75%", "10.00%"};
constexpr std::array<std::string_view, 7> kRateHeadings = {"8.00%", "8.25%", "8.50%", "8.75%",
                                                           "9.00%", "9.25%", "9.50%"};
constexpr std::array<std::string_view, 7> kPaymentHeadings = {
    "$650.00", "$700.00", "$750.00", "$800.00", "$850.00", "$900.00", "$950.00"};

// The Loans labels put rates down the side and payments along the top,
// the other way round from the computed Loans table; they are kept as shown.
constexpr GridPlaceholders kPayments{TELLARBY_TRANSLATE_NOOP("GridPlaceholders", " Loan / Rate"),
                                     kLoanLabels, kRateHeadings};
constexpr GridPlaceholders kLoans{TELLARBY_TRANSLATE_NOOP("GridPlaceholders", " Pmt / Rate"),
                                  kRateLabels, kPaymentHeadings};
// The Rates set puts loans down the side and payments along the top.
constexpr GridPlaceholders kRates{TELLARBY_TRANSLATE_NOOP("GridPlaceholders", " Loan / Pmt"),
                                  kLoanLabels, kPaymentHeadings};

}  // namespace

const GridPlaceholders& placeholdersFor(CalcMode mode) {
    switch (mode) {
        case CalcMode::Loans:
            return kLoans;
        case CalcMode::Rates:
            return kRates;
        // Any mode other than Loans and Rates, Payments included, gets the Payments set.
        default:
            return kPayments;
    }
}

void writePlaceholders(CalcMode mode, CellSink& sink) {
    // Blanking first leaves no text from an earlier table outside the heading cells.
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) sink.setCell(c, r, std::string());
    }
    const GridPlaceholders& p = placeholdersFor(mode);
    sink.setCell(0, 0, std::string(p.corner));
    // Labels start at row 1 and column 1, so cell (0, 0) keeps the corner text.
    for (int r = 0; r < 11; ++r) sink.setCell(0, r + 1, std::string(p.rows[r]));
    for (int c = 0; c < 7; ++c) sink.setCell(c + 1, 0, std::string(p.columns[c]));
}

}  // namespace tellarby
