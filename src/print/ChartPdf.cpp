#include "print/ChartPdf.h"

#include "print/Qrchart.h"
#include "report/QuickReport.h"

namespace {

template <typename Target>
void writeChart(const PaymentChartSource& source, Target target) {
    TQRPaymentChart chart;
    chart.setSource(&source);
    TQRPrinter* printer = createQRPrinter();
    struct Discard {
        TQRPrinter* printer;
        ~Discard() { printer->clearPages(); }
    } discard{printer};
    chart.Rep->Prepare();
    // The print job keeps the report's own name; the file says what it holds.
    printer->writePdf(target, chart.documentTitle());
}

}  // namespace

void writeChartPdf(const PaymentChartSource& source, const QString& fileName) {
    writeChart(source, fileName);
}

void writeChartPdf(const PaymentChartSource& source, QIODevice* device) {
    writeChart(source, device);
}
