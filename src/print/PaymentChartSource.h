// What the payment chart reads from the window that holds the table:
// the grid's texts, the mode and the four entered figures.
#pragma once

#include <QString>

#include "calc/RegionalSettings.h"

class PaymentChartSource {
public:
    virtual ~PaymentChartSource() = default;
    // Text of grid cell (column, row); empty outside the grid.
    virtual QString cellText(int column, int row) const = 0;
    virtual int gridRowCount() const = 0;
    // Item index of the "Calculate:" choice: 0 Payments, 1 Loans, 2 Rates.
    virtual int calculateItemIndex() const = 0;
    // The entry fields' values; each may raise tellarby::EConvertError.
    virtual double loanValue() const = 0;
    virtual double termValue() const = 0;
    virtual double interestValue() const = 0;
    virtual double paymentValue() const = 0;
    // Separators and currency symbol for the header figures.
    virtual tellarby::RegionalSettings regionalSettings() const = 0;
};
