// The payment chart of a table written to a PDF file, on the same pages
// the preview shows and the printer gets, titled with the chart's name and
// the loan's figures.
#pragma once

#include <QString>

class PaymentChartSource;
class QIODevice;

// Needs a QApplication (the offscreen platform will do). Creates QRPrinter
// if start-up has not. Raises tellarby::Exception when the file cannot be
// written, and whatever the source raises while the chart is prepared.
void writeChartPdf(const PaymentChartSource& source, const QString& fileName);
// The same into an open device, which sees every write.
void writeChartPdf(const PaymentChartSource& source, QIODevice* device);
