#include "print/ChartPdf.h"

#include "platform/report/QuickReport.h"
#include "print/Qrchart.h"

void writeChartPdf(const PaymentChartSource& source, const QString& fileName) {
    TQRPaymentChart chart;
    chart.setSource(&source);
    TQRPrinter* printer = createQRPrinter();
    struct Discard {
        TQRPrinter* printer;
        ~Discard() { printer->clearPages(); }
    } discard{printer};
    chart.Rep->Prepare();
    printer->writePdf(fileName);
}
