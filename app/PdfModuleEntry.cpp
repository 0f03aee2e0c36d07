// The PDF module's entry point: hands the loader its two writers.
#include "ChartWriter.h"
#include "PdfModule.h"
#include "SchedulePdfWriter.h"

extern "C" __attribute__((visibility("default"))) const tellarby::PdfWriters* tellarbyPdfWriters() {
    static const tellarby::PdfWriters writers{&tellarby::writeChartFile,
                                              &tellarby::writeSchedulePdfFile};
    return &writers;
}
