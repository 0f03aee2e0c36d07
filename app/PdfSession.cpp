#include "PdfSession.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <cstdio>

#include "CheckedOutput.h"
#include "PaperChoice.h"
#include "calc/Exceptions.h"
#include "report/QuickReport.h"

namespace tellarby {

namespace {

QPageSize pageSize(const std::string& name) {
    if (name == "letter") return QPageSize(QPageSize::Letter);
    if (name == "legal") return QPageSize(QPageSize::Legal);
    if (name == "a5") return QPageSize(QPageSize::A5);
    if (name == "a6") return QPageSize(QPageSize::A6);
    return QPageSize(QPageSize::A4);
}

}  // namespace

std::string writePdfFile(const std::string& path, const PdfPaper& paper,
                         const std::function<void(QIODevice*)>& render) {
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
    TQRPrinter* printer = createQRPrinter();
    TQRPageSetup setup = printer->defaultPageSetup();
    if (const std::string name = systemPaper(paper.name); !name.empty())
        setup.pageSize = pageSize(name);
    setup.orientation = paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    printer->overridePageSetup(setup);
    // Made in memory and then written in one checked step, so a failed write
    // can never leave half a file in place of a good one.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    try {
        render(&pdf);
    } catch (const Exception& e) {
        return e.message();
    }
    return writeFileAtomically(path, std::string_view(pdf.data().constData(), pdf.data().size()));
}

}  // namespace tellarby
