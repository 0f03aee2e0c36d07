// Whole tables from figures a person would type (most inputs) or from any
// figures at all (the rest), in every mode, with every step choice, under
// United States, German and French money settings. Checks what the figures
// mean, not only that a table comes out:
// - a full table of 95 texts, or an arithmetic exception part-way, never
//   anything else; no NaN or infinity in a text;
// - every text reads back as its figure within the rounding of its format;
// - Rates: "n/a" exactly where the loan and payment are not both non-zero
//   and of the same sign (never at the centre, which fails instead), and a
//   failure only at the centre or at a cell that has a rate;
// - for typed figures: a Payments cell's payment, put back into the loan
//   formula, gives the row's loan within the rounding of the text; a Rates
//   cell's rate, within the rounding of its three decimals, reproduces the
//   column's payment.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzMoney.h"
#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/Extended.h"
#include "calc/LoanFormulas.h"
#include "calc/Real48.h"
#include "calc/SpreadTable.h"

using namespace tellarby;

namespace {

// Names the broken check's line before stopping, so a crash says which it was.
[[noreturn]] void fail(int line = __builtin_LINE()) {
    std::fprintf(stderr, "spread_table_fuzz: check at line %d failed\n", line);
    std::abort();
}

// Reads a grid text back as a number: blanks, the currency symbol, "%", the
// thousands separator and the signs of the negative formats taken off.
long double readBack(std::string text, const RegionalSettings& s) {
    eraseDecorations(text, s);
    std::string exponent;
    if (const std::size_t e = text.find('E'); e != std::string::npos) {
        exponent = text.substr(e);
        text.erase(e);
    }
    bool negative = false;
    for (const char* sign : {"(", ")", "-"}) {
        if (text.find(sign) != std::string::npos) negative = true;
        eraseAll(text, sign);
    }
    if (const std::size_t p = text.find(s.decimalSeparator); p != std::string::npos)
        text.replace(p, s.decimalSeparator.size(), ".");
    text += exponent;
    if (text.empty() || text.find_first_not_of("0123456789.E-+") != std::string::npos) fail();
    char* end = nullptr;
    const long double v = std::strtold(text.c_str(), &end);
    if (*end != '\0') fail();
    return negative ? -v : v;
}

// Half a unit of the last digit a text keeps: `digits` decimals, but never
// more than `precision` significant digits.
long double halfUnit(long double value, int precision, int digits) {
    long double unit = std::pow(10.0L, -digits);
    if (value != 0.0L) {
        const long double e = std::floor(std::log10(std::fabs(value)));
        unit = std::max(unit, std::pow(10.0L, e - precision + 1));
    }
    return unit / 2;
}

void expectReadsBack(const std::string& text, long double figure, int precision, int digits,
                     const RegionalSettings& s) {
    const long double read = readBack(text, s);
    const long double slack =
        halfUnit(figure, precision, digits) * (1 + 1e-9L) + 1e-15L * std::fabs(figure) + 1e-30L;
    if (!(std::fabs(read - figure) <= slack)) fail();
}

// The annuity factor (1 − (1 + i)^−n) / i, by the textbook formula.
long double annuity(long double i, long double n) {
    if (i == 0) return n;
    return -std::expm1(-n * std::log1p(i)) / i;
}

struct Recording : CellSink {
    std::string texts[kGridRows][kGridColumns];
    bool written[kGridRows][kGridColumns] = {};
    int count = 0;
    void setCell(int column, int row, const std::string& text) override {
        if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) fail();
        for (const char* bad : {"nan", "NAN", "inf", "INF"})
            if (text.find(bad) != std::string::npos) fail();
        texts[row][column] = text;
        written[row][column] = true;
        ++count;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    SpreadFigures f;
    const auto mode = static_cast<CalcMode>(in.takeInt(0, 2));
    const RegionalSettings settings = settingsFor(in.takeInt(0, 2));
    // About one input in eight takes any figures at all.
    const bool typed = in.takeInt(0, 7) != 0;
    f.loanStep = in.takeInt(0, 8);
    f.rateStep = in.takeInt(0, 8);
    f.paymentStep = in.takeInt(0, 8);
    if (typed) {
        f.loanValue = entryField(in.takeLogUniform(0, 8), 2);
        f.yearsValue = in.takeInt(1, 100);
        f.rateValue = entryField(in.take<std::uint16_t>() / 65535.0 * 50, 3);
        f.paymentValue = entryField(in.takeLogUniform(0, 6), 2);
    } else {
        f.loanValue = entryField(in.take<double>(), 2);
        f.yearsValue = entryField(in.take<double>(), 0);
        f.rateValue = entryField(in.take<double>(), 3);
        f.paymentValue = entryField(in.take<double>(), 2);
    }

    // What the table will work from, formed here on its own.
    int n;
    try {
        n = termMonths(f.yearsValue, settings);
    } catch (const EMathError&) {
        return 0;  // a term beyond 32 bits of months: nothing more to see
    }
    if (n <= 0) n = 360;
    const Real48 loan = Real48::store(f.loanValue), rate = Real48::store(f.rateValue),
                 payment = Real48::store(f.paymentValue);

    Recording grid;
    bool failed = false;
    try {
        CalculateSpreadTable(mode, f, grid, settings);
        if (grid.count != 95) fail();
    } catch (const EMathError&) {
        if (grid.count >= 95) fail();
        failed = true;
    }

    const bool payments = mode == CalcMode::Payments, loans = mode == CalcMode::Loans;
    const Real48 rowCentre = loans ? payment : loan;
    const Real48 rowStep =
        loans ? stepValue(kPaymentSteps, f.paymentStep) : stepValue(kLoanSteps, f.loanStep);
    const Real48 columnCentre = mode == CalcMode::Rates ? payment : rate;
    const Real48 columnStep = mode == CalcMode::Rates ? stepValue(kPaymentSteps, f.paymentStep)
                                                      : stepValue(kRateSteps, f.rateStep);
    Real48 rows[12], columns[8];
    try {
        for (int r = 1; r <= 11; ++r) rows[r] = spreadValue(rowCentre, rowStep, r - 6);
        for (int c = 1; c <= 7; ++c) columns[c] = spreadValue(columnCentre, columnStep, c - 4);
    } catch (const EMathError&) {
        if (!failed || grid.count != 0) fail();  // the table fails before any text too
        return 0;
    }
    if (grid.count < 18) fail();  // the headings come first, all of them

    for (int c = 1; c <= 7; ++c) {
        if (mode == CalcMode::Rates)
            expectReadsBack(grid.texts[0][c], columns[c].load(), 5, 2, settings);
        else
            expectReadsBack(grid.texts[0][c], columns[c].load(), 5, 18, settings);
    }
    for (int r = 1; r <= 11; ++r)
        expectReadsBack(grid.texts[r][0], rows[r].load(), 10, loans ? 2 : 0, settings);

    int bodyWritten = 0;
    for (int c = 1; c <= 7; ++c) {
        const Real48 monthly = Real48::store(ext::mul(columns[c].load(), kOneTwelveHundredth));
        for (int r = 1; r <= 11; ++r) {
            if (!grid.written[r][c]) continue;
            ++bodyWritten;
            const std::string& text = grid.texts[r][c];
            const bool centre = c == kCentreColumn && r == kCentreRow;
            if (mode == CalcMode::Rates) {
                const long double l = rows[r].load(), p = columns[c].load();
                const bool hasRate = l != 0 && p != 0 && (l > 0) == (p > 0);
                if ((text == kNoRateText) != (!hasRate && !centre)) fail();
                if (text == kNoRateText) continue;
                const long double figure = CalcIR(rows[r], Real48(), columns[c], n).load();
                expectReadsBack(text, figure, 5, 3, settings);
                if (typed) {
                    // The payment lies between those of the text's rate ± its rounding.
                    const long double shown = readBack(text, settings),
                                      h = halfUnit(figure, 5, 3) * (1 + 1e-9L);
                    auto pay = [&](long double annual) { return l / annuity(annual / 1200, n); };
                    if (shown - h <= -1200) continue;  // −100 % a month: no payment
                    const long double a = pay(shown - h), b = pay(shown + h);
                    const long double slack = 1e-9L * std::fabs(p);
                    if (!(std::min(a, b) - slack <= p && p <= std::max(a, b) + slack)) fail();
                }
            } else if (payments) {
                const long double figure = CalcPayment(rows[r], monthly, n).load();
                expectReadsBack(text, figure, 10, 2, settings);
                if (typed && monthly.load() > -1) {
                    // Put back into the loan formula, the shown payment gives the loan.
                    const long double shown = readBack(text, settings);
                    const long double factor = annuity(monthly.load(), n);
                    // The formula holds v = (1 + r)^−n as a 6-byte real; near a zero
                    // rate 1 − v magnifies that rounding (2^−40) by 1 / (1 − v).
                    const long double oneMinusV = monthly.load() * factor;
                    const long double slack =
                        halfUnit(figure, 10, 2) * std::fabs(factor) * 1.000001L +
                        std::fabs(rows[r].load()) *
                            (1e-9L + std::ldexp(1.0L, -39) / std::fabs(oneMinusV));
                    if (!(std::fabs(shown * factor - rows[r].load()) <= slack)) fail();
                }
            } else {
                const long double figure = CalcPV(Real48(), columns[c], rows[r], n).load();
                expectReadsBack(text, figure, 10, 0, settings);
            }
        }
    }
    if (!failed && bodyWritten != 77) fail();
    if (failed && mode == CalcMode::Rates) {
        // The failing cell is the next in column order: the centre, or one with a rate.
        const int next = bodyWritten, c = next / 11 + 1, r = next % 11 + 1;
        const long double l = rows[r].load(), p = columns[c].load();
        const bool hasRate = l != 0 && p != 0 && (l > 0) == (p > 0);
        if (!(c == kCentreColumn && r == kCentreRow) && !hasRate) fail();
    }
    return 0;
}
