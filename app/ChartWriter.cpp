#include "ChartWriter.h"

#include <QApplication>
#include <QBuffer>
#include <cstdio>

#include "CheckedOutput.h"
#include "calc/Exceptions.h"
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
    const GridTexts& grid_;
    const TableOptions& options_;
    RegionalSettings settings_;
};

}  // namespace

std::string writeChartFile(const GridTexts& grid, const TableOptions& options,
                           const RegionalSettings& settings) {
    // The chart is laid out with widgets' fonts: an application is needed,
    // but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Notes from Qt about the session (a missing runtime folder and the like)
    // are not the tool's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    int argc = 1;
    char name[] = "tellarby-table";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // The chart is made in memory and then written in one checked step, so a
    // failed write can never leave half a chart in place of a good file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    try {
        writeChartPdf(TableSource(grid, options, settings), &pdf);
    } catch (const Exception& e) {
        return e.message();
    }
    return writeFileAtomically(options.pdfFile,
                               std::string_view(pdf.data().constData(), pdf.data().size()));
}

}  // namespace tellarby
