#include "SchedulePdfWriter.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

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

    const QString target = QString::fromStdString(options.pdfFile);
    QTemporaryFile temporary(QFileInfo(target).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) return "cannot write " + options.pdfFile;
    temporary.close();
    try {
        writeSchedulePdf(schedule, settings, options.byYear, temporary.fileName());
    } catch (const Exception& e) {
        return e.message();
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        return "cannot write " + options.pdfFile;
    }
    return {};
}

}  // namespace tellarby
