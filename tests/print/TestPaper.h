// The paper a print test prepares its pages on, whatever printer the
// machine has: the printer's page setup overridden until the test puts it
// back with overridePageSetup(std::nullopt).
#pragma once

#include <QPageSize>

#include "report/QuickReport.h"

inline void useTestPaper(QPageSize::PageSizeId paper, int resolution) {
    TQRPageSetup setup;
    setup.pageSize = QPageSize(paper);
    setup.resolution = resolution;
    createQRPrinter()->overridePageSetup(setup);
}
