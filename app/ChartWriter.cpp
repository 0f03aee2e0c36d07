/*
 * Hands the command line's computed grid and figures to the chart printer and writes the chart as
 * a PDF. TableSource answers the PaymentChartSource queries from the grid and options.
 * writeChartFile runs writeChartPdf on it inside writePdfFile, which sets up the Qt session, the
 * paper and the orientation, and writes options.pdfFile.
 */
#include "ChartWriter.h"

#include "PdfSession.h"
#include "print/ChartPdf.h"
#include "print/PaymentChartSource.h"

namespace tellarby {

namespace {

// The computed table and its figures, as the chart reads a window.
class TableSource : public PaymentChartSource {
public:
    TableSource(const GridTexts& grid, const TableOptions& options,
                const RegionalSettings& settings)
        : grid_(grid), options_(options), settings_(settings) {}
    QString cellText(int column, int row) const override {
        // Indices outside kGridRows by kGridColumns give empty text. cells is indexed row first.
        if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return {};
        return QString::fromStdString(grid_.cells[row][column]);
    }
    int gridRowCount() const override { return kGridRows; }
    int calculateItemIndex() const override { return static_cast<int>(options_.mode); }
    double loanValue() const override { return options_.figures.loanValue; }
    double termValue() const override { return options_.figures.yearsValue; }
    double interestValue() const override { return options_.figures.rateValue; }
    double paymentValue() const override { return options_.figures.paymentValue; }
    RegionalSettings regionalSettings() const override { return settings_; }

private:
    // These references hold only because the source lives just inside the render call.
    const GridTexts& grid_;
    const TableOptions& options_;
    RegionalSettings settings_;
};

}  // namespace

std::string writeChartFile(const GridTexts& grid, const TableOptions& options,
                           const RegionalSettings& settings) {
    return writePdfFile(
        options.pdfFile, {options.paper, options.landscape},
        [&](QIODevice* device) { writeChartPdf(TableSource(grid, options, settings), device); });
}

}  // namespace tellarby
