#include "SchedulePdfWriter.h"

#include <QApplication>
#include <QBuffer>
#include <cstdio>

#include "CheckedOutput.h"
#include "calc/Exceptions.h"
#include "print/ScheduleReport.h"

namespace tellarby {

std::string writeSchedulePdfFile(const PaymentSchedule& schedule, const ScheduleOptions& options,
                                 const RegionalSettings& settings) {
    // The report is laid out with widgets' fonts: an application is needed,
    // but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Notes from Qt about the session are not the tool's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    int argc = 1;
    char name[] = "tellarby-table";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    // The report is made in memory and then written in one checked step, so
    // a failed write can never leave half a schedule in place of a good file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    try {
        writeSchedulePdf(schedule, settings, options.byYear, &pdf);
    } catch (const Exception& e) {
        return e.message();
    }
    return writeFileAtomically(options.pdfFile,
                               std::string_view(pdf.data().constData(), pdf.data().size()));
}

}  // namespace tellarby
