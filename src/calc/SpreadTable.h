// The spread table: 7 column headings, 11 row headings and 77 body cells
// computed around the entered figures. Cells are addressed (column, row)
// from (0, 0); row 0 holds the column headings, column 0 the row headings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/CalcMode.h"
#include "calc/Real48.h"
#include "calc/RegionalSettings.h"
#include "calc/Translatable.h"

namespace tellarby {

inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 12;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 6;

// Where the table's texts go: the window's grid, or a plain array.
class CellSink {
public:
    virtual ~CellSink() = default;
    virtual void setCell(int column, int row, const std::string& text) = 0;
};

// Where the table's figures come from. Each read may raise EConvertError
// (a field whose text is not a number); the table reads them in a fixed
// order per mode, so a failure stops at the same point every time.
class SpreadInputs {
public:
    virtual ~SpreadInputs() = default;
    virtual double loan() = 0;
    virtual double years() = 0;
    virtual double rate() = 0;
    virtual double payment() = 0;
    // Item indexes (0…8) of the three increment choices.
    virtual int loanStepIndex() = 0;
    virtual int rateStepIndex() = 0;
    virtual int paymentStepIndex() = 0;
    // A term of zero or fewer years: put the term back to 30 years, then tell
    // the user (the computation continues with 360 months afterwards).
    virtual void resetYearsTo30() = 0;
    virtual void showYearsMessage(const std::string& message) = 0;
};

// What a Rates body cell shows when no rate exists for its loan and payment.
inline constexpr const char* kNoRateText = "n/a";

inline constexpr const char* kYearsMessage =
    TELLARBY_TRANSLATE_NOOP("Messages", "The number of years must be greater than 0.");

// The step values of the three increment groups, by item index.
inline constexpr std::array<const char*, 9> kLoanSteps = {"100",  "250",  "500",  "1000", "2000",
                                                          "2500", "3000", "4000", "5000"};
inline constexpr std::array<const char*, 9> kRateSteps = {".10",  ".125", ".20", ".25", ".333",
                                                          ".375", ".5",   ".75", "1.0"};
inline constexpr std::array<const char*, 9> kPaymentSteps = {"10",  "25",  "50",  "75", "100",
                                                             "125", "150", "175", "200"};
inline constexpr int kDefaultStepIndex = 3;

// A step of one of the tables above, stored; std::out_of_range outside 0…8.
Real48 stepValue(const std::array<const char*, 9>& table, int index);

// The value at offset k from the centre with the given step, as the table
// forms its headings: X − |k|·s or |k|·s + X in extended precision, stored.
Real48 spreadValue(Real48 centre, Real48 step, int k);

// Fills the column headings, the row headings and the body column by
// column, each body cell right after its formula, so a failure leaves
// exactly the cells written before it. The corner (0, 0) is not written.
// In Rates mode a body cell other than the centre whose loan and payment
// are not both non-zero and of the same sign holds kNoRateText; the centre
// cell is always computed and fails as its formula does.
// Raises EConvertError for unreadable figures, EMathError for arithmetic
// failures; std::out_of_range for a step index outside 0…8.
void CalculateSpreadTable(CalcMode mode, SpreadInputs& inputs, CellSink& sink,
                          const RegionalSettings& settings);

// The number of months for a term in years, as the table takes it: the term's
// general-style text read as a whole number, times 12. Raises EConvertError
// for a term that is not a whole number and EOverflow when the month count
// does not fit 32 bits. Does not apply the zero-term rule.
int termMonths(double years, const RegionalSettings& settings);

// Figures held as plain values, for callers that have no entry fields
// (the command-line tool, tests, benchmarks). Years messages are kept.
struct SpreadFigures : SpreadInputs {
    double loanValue = 100000, yearsValue = 30, rateValue = 8.75, paymentValue = 786.7;
    int loanStep = kDefaultStepIndex, rateStep = kDefaultStepIndex, paymentStep = kDefaultStepIndex;
    std::vector<std::string> messages;

    double loan() override { return loanValue; }
    double years() override { return yearsValue; }
    double rate() override { return rateValue; }
    double payment() override { return paymentValue; }
    int loanStepIndex() override { return loanStep; }
    int rateStepIndex() override { return rateStep; }
    int paymentStepIndex() override { return paymentStep; }
    void resetYearsTo30() override { yearsValue = 30; }
    void showYearsMessage(const std::string& message) override { messages.push_back(message); }
};

// The texts a grid holds, for programs that keep the table themselves.
struct GridTexts : CellSink {
    std::array<std::array<std::string, kGridColumns>, kGridRows> cells;  // [row][column]
    void setCell(int column, int row, const std::string& text) override {
        cells.at(row).at(column) = text;
    }
};

}  // namespace tellarby
