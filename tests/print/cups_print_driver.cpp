// Opens the payment chart of a computed table in the preview window and
// presses Print, as a user would; used by cups_print_test.sh with a real
// print queue. Writes the grid's rows, one per line with single blanks
// between the cells, to the file named by the first argument.
// Exit status: 0 printed, 1 printing failed, 2 bad use.
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/report/QuickReport.h"
#include "print/ComputedTableSource.h"
#include "print/Preview.h"
#include "print/Qrchart.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ROWS-FILE\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tellarby::Application app(argc, argv);
    createQRPrinter();

    ComputedTableSource source;
    QFile rows(QString::fromLocal8Bit(argv[1]));
    if (!rows.open(QIODevice::WriteOnly | QIODevice::Text)) return 2;
    for (int row = 0; row < source.gridRowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 8; ++column)
            cells << source.cellText(column, row).simplified();
        rows.write(cells.join(u' ').toUtf8() + '\n');
    }
    rows.close();

    TQRPaymentChart chart;
    chart.setSource(&source);
    TFmPreview preview;
    bool failed = false;
    app.setOnException([&](QObject*, const std::exception& e) {
        std::fprintf(stderr, "printing failed: %s\n", e.what());
        failed = true;
        preview.bbCloseClick();
    });
    QRPrinter->setPreviewCaption(QStringLiteral("Preview of Loan Grid"));
    QRPrinter->setProgressCaption(QStringLiteral("Preparing Loan Grid"));
    QRPrinter->setPreviewHook([&] {
        QTimer::singleShot(0, &preview, [&] {
            if (!QTest::qWaitForWindowExposed(&preview)) {
                std::fprintf(stderr, "the preview window did not show\n");
                failed = true;
                preview.bbCloseClick();
                return;
            }
            QTest::mouseClick(preview.bbPrint, Qt::LeftButton);
        });
        preview.exec();
    });
    try {
        chart.Rep->Preview();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the chart could not be prepared: %s\n", e.what());
        return 1;
    }
    if (failed) return 1;
    std::printf("printed %s\n",
                preview.isVisible() ? "but the window stayed open" : "and the window closed");
    return preview.isVisible() ? 1 : 0;
}
