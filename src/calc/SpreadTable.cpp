#include "calc/SpreadTable.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/Extended.h"
#include "calc/LoanFormulas.h"
#include "calc/NumberToText.h"
#include "calc/Real48.h"

namespace tellarby {

Real48 stepValue(const std::array<const char*, 9>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        throw std::out_of_range("increment index out of range");
    }
    return Real48::store(parseDisplay(table[index], "."));
}

// A value that cancels to rounding noise is exactly zero, so zero rates take
// the zero-rate branch.
Real48 spreadValue(Real48 centre, Real48 step, int k) {
    if (k == 0) return centre;
    const long double x = centre.load(), s = step.load();
    const int magnitude = k < 0 ? -k : k;
    const long double offset = magnitude == 1 ? s : ext::mul(magnitude, s);
    const long double value = k < 0 ? ext::sub(x, offset) : ext::add(offset, x);
    if (std::fabs(value) <= 1e-9L * (std::fabs(x) + std::fabs(offset))) return Real48();
    return Real48::store(value);
}

namespace {

constexpr int kRows = 11;    // row offsets −5 … +5
constexpr int kColumns = 7;  // column offsets −3 … +3

template <int N>
std::array<Real48, N> spread(Real48 centre, Real48 step) {
    std::array<Real48, N> values;
    for (int i = 0; i < N; ++i) values[i] = spreadValue(centre, step, i - N / 2);
    return values;
}

struct Format {
    FloatFormat style;
    int precision;
    int digits;
    const char* prefix;
    const char* suffix;
};

constexpr Format kRateHeading{FloatFormat::General, 5, 0, "  ", "%"};
constexpr Format kMoneyHeading{FloatFormat::Currency, 10, 2, "  ", ""};
constexpr Format kWholeMoney{FloatFormat::Currency, 10, 0, " ", ""};
constexpr Format kCents{FloatFormat::Currency, 10, 2, " ", ""};
constexpr Format kRateCell{FloatFormat::Fixed, 5, 3, " ", "%"};

enum class Figure { Loan, Rate, Payment };

struct Axis {
    Figure figure;
    Format format;
};

// What the rows and columns of each mode step, and how its texts look.
struct ModeLayout {
    Axis rows;
    Axis columns;
    Format body;
};

constexpr ModeLayout kLayouts[] = {
    {{Figure::Loan, kWholeMoney}, {Figure::Rate, kRateHeading}, kCents},        // Payments
    {{Figure::Payment, kCents}, {Figure::Rate, kRateHeading}, kWholeMoney},     // Loans
    {{Figure::Loan, kWholeMoney}, {Figure::Payment, kMoneyHeading}, kRateCell}  // Rates
};

std::string text(Real48 value, const Format& f, const RegionalSettings& settings) {
    std::string out = NumberToText(value.load(), f.style, f.precision, f.digits, settings);
    out.insert(0, f.prefix);
    out += f.suffix;
    return out;
}

// A rate exists only for a loan and a payment of the same sign, neither zero.
bool rateExists(Real48 loan, Real48 payment) {
    const long double l = loan.load(), p = payment.load();
    return l != 0.0L && p != 0.0L && (l > 0.0L) == (p > 0.0L);
}

}  // namespace

int termMonths(double years, const RegionalSettings& settings) {
    const std::string text = NumberToText(years, FloatFormat::General, 15, 0, settings);
    auto notWhole = [&] { return EConvertError("'" + text + "' is not a valid integer value"); };
    // A term too large for its text to be written out ("1E20") is a month
    // count beyond 32 bits, not a malformed number.
    if (text.find('E') != std::string::npos) {
        if (std::fabs(years) >= 1.0) throw EOverflow();
        throw notWhole();
    }
    // Read back as a whole number, the way an integer field would take it.
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    if (i == text.size()) throw notWhole();
    std::int64_t whole = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') throw notWhole();
        whole = whole * 10 + (text[i] - '0');  // at most 15 digits: no overflow
    }
    const std::int64_t months = (negative ? -whole : whole) * 12;
    if (months < std::numeric_limits<std::int32_t>::min() ||
        months > std::numeric_limits<std::int32_t>::max()) {
        throw EOverflow();
    }
    return static_cast<int>(months);
}

void CalculateSpreadTable(CalcMode mode, SpreadInputs& inputs, CellSink& sink,
                          const RegionalSettings& settings) {
    Real48 loan, rate, payment;
    int n = 0;
    auto readTerm = [&] { n = termMonths(inputs.years(), settings); };
    // Zero or fewer years would give no table (or a negative one): take 30.
    auto checkTerm = [&] {
        if (n > 0) return;
        n = 360;
        inputs.resetYearsTo30();
        inputs.showYearsMessage(kYearsMessage);
    };

    switch (mode) {
        case CalcMode::Payments:
            loan = Real48::store(inputs.loan());
            readTerm();
            checkTerm();
            rate = Real48::store(inputs.rate());
            break;
        case CalcMode::Loans:
            rate = Real48::store(inputs.rate());
            readTerm();
            payment = Real48::store(inputs.payment());
            checkTerm();
            break;
        case CalcMode::Rates:
            loan = Real48::store(inputs.loan());
            readTerm();
            payment = Real48::store(inputs.payment());
            checkTerm();
            break;
    }

    // Rows first, then columns: each takes its centre from one figure and
    // its step from that figure's increment group.
    const ModeLayout& layout = kLayouts[static_cast<int>(mode)];
    auto centreOf = [&](Figure f) {
        return f == Figure::Loan ? loan : f == Figure::Rate ? rate : payment;
    };
    auto stepOf = [&](Figure f) {
        switch (f) {
            case Figure::Loan:
                return stepValue(kLoanSteps, inputs.loanStepIndex());
            case Figure::Rate:
                return stepValue(kRateSteps, inputs.rateStepIndex());
            default:
                return stepValue(kPaymentSteps, inputs.paymentStepIndex());
        }
    };
    const Real48 rowCentre = centreOf(layout.rows.figure), rowStep = stepOf(layout.rows.figure);
    const Real48 columnCentre = centreOf(layout.columns.figure),
                 columnStep = stepOf(layout.columns.figure);
    const Format& rowFormat = layout.rows.format;
    const Format& columnFormat = layout.columns.format;
    const Format& bodyFormat = layout.body;

    const auto rows = spread<kRows>(rowCentre, rowStep);
    const auto columns = spread<kColumns>(columnCentre, columnStep);

    for (int c = 0; c < kColumns; ++c)
        sink.setCell(c + 1, 0, text(columns[c], columnFormat, settings));
    for (int r = 0; r < kRows; ++r) sink.setCell(0, r + 1, text(rows[r], rowFormat, settings));

    for (int c = 0; c < kColumns; ++c) {
        // The monthly rate of a Payments column is stored once and shared by its cells.
        const Real48 monthly = mode == CalcMode::Payments
                                   ? Real48::store(ext::mul(columns[c].load(), kOneTwelveHundredth))
                                   : Real48();
        for (int r = 0; r < kRows; ++r) {
            // A neighbour of the user's figures for which no rate exists is
            // not worth failing the table for; the centre itself still fails.
            if (mode == CalcMode::Rates && !(c + 1 == kCentreColumn && r + 1 == kCentreRow) &&
                !rateExists(rows[r], columns[c])) {
                sink.setCell(c + 1, r + 1, kNoRateText);
                continue;
            }
            Real48 cell;
            switch (mode) {
                case CalcMode::Payments:
                    cell = CalcPayment(rows[r], monthly, n);
                    break;
                case CalcMode::Loans:
                    cell = CalcPV(Real48(), columns[c], rows[r], n);
                    break;
                case CalcMode::Rates:
                    cell = CalcIR(rows[r], Real48(), columns[c], n);
                    break;
            }
            sink.setCell(c + 1, r + 1, text(cell, bodyFormat, settings));
        }
    }
}

}  // namespace tellarby
