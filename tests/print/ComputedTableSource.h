// A stand-in for the main window as the payment chart sees it: a table
// computed by the core from fixed figures, plus the corner label of a reset
// grid. Rows can be added to make a chart longer than one page.
#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

#include "calc/CalcMode.h"
#include "calc/Exceptions.h"
#include "calc/GridPlaceholders.h"
#include "calc/SpreadTable.h"
#include "print/PaymentChartSource.h"

struct EnteredFigures {
    double loan = 100000;
    double years = 30;
    double rate = 8.75;
    double payment = 786.7;
};

class ComputedTableSource : public PaymentChartSource {
public:
    explicit ComputedTableSource(tellarby::CalcMode mode = tellarby::CalcMode::Payments,
                                 EnteredFigures figures = {}, int extraRows = 0)
        : mode_(mode), figures_(figures) {
        recompute();
        // Repeat the body rows below the grid for charts of several pages.
        for (int i = 0; i < extraRows; ++i)
            rows_.push_back(rows_.at(1 + i % (tellarby::kGridRows - 1)));
    }

    // Recomputes the table from the current figures and mode.
    void recompute() {
        tellarby::GridTexts grid;
        Inputs inputs(figures_);
        tellarby::writePlaceholders(mode_, grid);
        tellarby::CalculateSpreadTable(mode_, inputs, grid, settings_);
        rows_.assign(grid.cells.begin(), grid.cells.end());
    }

    void setMode(tellarby::CalcMode mode) { mode_ = mode; }
    // The "Calculate:" item index the chart reads, apart from the mode the
    // table was computed in.
    void setItemIndex(int index) { itemIndex_ = index; }
    void setSettings(const tellarby::RegionalSettings& settings) { settings_ = settings; }
    EnteredFigures& figures() { return figures_; }
    // Makes the loan field unreadable, as a field holding no number is.
    void setLoanUnreadable(bool unreadable) { loanUnreadable_ = unreadable; }

    QString cellText(int column, int row) const override {
        if (row < 0 || row >= gridRowCount() || column < 0 || column >= tellarby::kGridColumns)
            return {};
        return QString::fromStdString(rows_[row][column]);
    }
    int gridRowCount() const override { return static_cast<int>(rows_.size()); }
    int calculateItemIndex() const override {
        return itemIndex_ >= 0 ? itemIndex_ : static_cast<int>(mode_);
    }
    double loanValue() const override {
        if (loanUnreadable_)
            throw tellarby::EConvertError("'' is not a valid floating point value");
        return figures_.loan;
    }
    double termValue() const override { return figures_.years; }
    double interestValue() const override { return figures_.rate; }
    double paymentValue() const override { return figures_.payment; }
    tellarby::RegionalSettings regionalSettings() const override { return settings_; }

private:
    class Inputs : public tellarby::SpreadInputs {
    public:
        explicit Inputs(const EnteredFigures& figures) : figures_(figures) {}
        double loan() override { return figures_.loan; }
        double years() override { return figures_.years; }
        double rate() override { return figures_.rate; }
        double payment() override { return figures_.payment; }
        int loanStepIndex() override { return tellarby::kDefaultStepIndex; }
        int rateStepIndex() override { return tellarby::kDefaultStepIndex; }
        int paymentStepIndex() override { return tellarby::kDefaultStepIndex; }
        void resetYearsTo30() override { throw std::logic_error("term reset not expected"); }
        void showYearsMessage(const std::string&) override {
            throw std::logic_error("message not expected");
        }

    private:
        EnteredFigures figures_;
    };

    tellarby::CalcMode mode_;
    EnteredFigures figures_;
    tellarby::RegionalSettings settings_ = tellarby::RegionalSettings::unitedStates();
    std::vector<std::array<std::string, tellarby::kGridColumns>> rows_;
    bool loanUnreadable_ = false;
    int itemIndex_ = -1;
};
