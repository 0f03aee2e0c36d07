/*
 * Works out the loan, rate and payment behind one body cell of the spread table. It reads only the
 * three figures the mode uses and turns the term into months. It then spreads the row and column
 * centres by their steps, according to how far the cell lies from the centre. The mode's formula
 * gives the third figure, and each of the three is scaled to its fixed decimals.
 */
#include "calc/CellScheduleTerms.h"

#include <stdexcept>

#include "calc/Extended.h"
#include "calc/LoanFormulas.h"
#include "calc/Real48.h"
#include "calc/SpreadTable.h"

namespace tellarby {

ScheduleTerms cellScheduleTerms(CalcMode mode, SpreadInputs& inputs, int column, int row,
                                const RegionalSettings& settings) {
    // Row 0 and column 0 hold headings, so only indexes from 1 up to one below the grid's size are
    // body cells.
    if (column < 1 || column >= kGridColumns || row < 1 || row >= kGridRows)
        throw std::out_of_range("not a body cell");
    // The same reading order and stores as the table.
    Real48 loan, rate, payment;
    int n = 0;
    // The figure a mode does not use stays a default Real48 and is never read from `inputs`.
    switch (mode) {
        case CalcMode::Payments:
            loan = Real48::store(inputs.loan());
            n = termMonths(inputs.years(), settings);
            rate = Real48::store(inputs.rate());
            break;
        case CalcMode::Loans:
            rate = Real48::store(inputs.rate());
            n = termMonths(inputs.years(), settings);
            payment = Real48::store(inputs.payment());
            break;
        case CalcMode::Rates:
            loan = Real48::store(inputs.loan());
            n = termMonths(inputs.years(), settings);
            payment = Real48::store(inputs.payment());
            break;
    }
    // A term of zero or fewer months becomes 360, so `t.years` below comes out as 30.
    if (n <= 0) n = 360;
    // The centre cell gets offset 0 and so keeps the typed figure; the row just above it gets −1,
    // one step below.
    const int rowOffset = row - kCentreRow, columnOffset = column - kCentreColumn;

    ScheduleTerms t;
    // Integer division drops leftover months, e.g. 130 months gives 10 years.
    t.years = n / 12;
    switch (mode) {
        case CalcMode::Payments: {
            const Real48 rowLoan =
                spreadValue(loan, stepValue(kLoanSteps, inputs.loanStepIndex()), rowOffset);
            const Real48 columnRate =
                spreadValue(rate, stepValue(kRateSteps, inputs.rateStepIndex()), columnOffset);
            // The annual percentage becomes a monthly fraction and is stored back as a Real48, so
            // CalcPayment sees the same rounded rate as the table.
            const Real48 monthly = Real48::store(ext::mul(columnRate.load(), kOneTwelveHundredth));
            t.loan = scaledFigure(static_cast<double>(rowLoan.load()), 2);
            t.rateMilli = scaledFigure(static_cast<double>(columnRate.load()), 3);
            t.payment =
                scaledFigure(static_cast<double>(CalcPayment(rowLoan, monthly, n).load()), 2);
            break;
        }
        case CalcMode::Loans: {
            const Real48 rowPayment = spreadValue(
                payment, stepValue(kPaymentSteps, inputs.paymentStepIndex()), rowOffset);
            const Real48 columnRate =
                spreadValue(rate, stepValue(kRateSteps, inputs.rateStepIndex()), columnOffset);
            t.payment = scaledFigure(static_cast<double>(rowPayment.load()), 2);
            t.rateMilli = scaledFigure(static_cast<double>(columnRate.load()), 3);
            t.loan = scaledFigure(
                static_cast<double>(CalcPV(Real48(), columnRate, rowPayment, n).load()), 2);
            break;
        }
        case CalcMode::Rates: {
            const Real48 rowLoan =
                spreadValue(loan, stepValue(kLoanSteps, inputs.loanStepIndex()), rowOffset);
            const Real48 columnPayment = spreadValue(
                payment, stepValue(kPaymentSteps, inputs.paymentStepIndex()), columnOffset);
            t.loan = scaledFigure(static_cast<double>(rowLoan.load()), 2);
            t.payment = scaledFigure(static_cast<double>(columnPayment.load()), 2);
            t.rateMilli = scaledFigure(
                static_cast<double>(CalcIR(rowLoan, Real48(), columnPayment, n).load()), 3);
            break;
        }
    }
    return t;
}

}  // namespace tellarby
