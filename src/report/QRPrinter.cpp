#include "report/QRPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "calc/Exceptions.h"
#include "report/QuickReport.h"

TQRPrinter* QRPrinter = nullptr;

TQRPrinter* createQRPrinter() {
    if (!QRPrinter) {
        QRPrinter = new TQRPrinter(QCoreApplication::instance());
        QObject::connect(QRPrinter, &QObject::destroyed, QRPrinter, [] { QRPrinter = nullptr; });
    }
    return QRPrinter;
}

namespace {

// What Qt's own PDF output uses; pages for a PDF are laid out at this.
constexpr int kPdfResolution = 1200;

[[noreturn]] void raise(const char* message) {
    throw tellarby::Exception(message);
}

}  // namespace

QSize TQRPageSetup::pixelSize() const {
    const QSize portrait = pageSize.sizePixels(resolution);
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

TQRPrinter::TQRPrinter(QObject* parent) : QObject(parent) {}

const QPicture& TQRPrinter::page(int pageNumber) const {
    return pages_.at(pageNumber - 1);
}

TQRPageSetup TQRPrinter::defaultPageSetup() const {
    if (pageSetupOverride_) return *pageSetupOverride_;
    TQRPageSetup setup;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        const QPrinter printer(info, QPrinter::HighResolution);
        setup.pageSize = info.defaultPageSize();
        if (!setup.pageSize.isValid()) setup.pageSize = printer.pageLayout().pageSize();
        setup.resolution = printer.resolution();
    } else {
        setup.pageSize = QPageSize(
            QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                               : QPageSize::A4);
        setup.resolution = kPdfResolution;
    }
    if (!setup.pageSize.isValid()) setup.pageSize = QPageSize(QPageSize::A4);
    if (setup.resolution <= 0) setup.resolution = kPdfResolution;
    return setup;
}

void TQRPrinter::setPages(std::vector<QPicture> pages, const TQRPageSetup& setup) {
    pages_ = std::move(pages);
    pageSetup_ = setup;
}

void TQRPrinter::clearPages() {
    pages_.clear();
}

void TQRPrinter::showPreview() {
    if (previewHook_) previewHook_();
}

void TQRPrinter::renderPage(QPainter& painter, int pageNumber, qreal targetResolution) const {
    const QPicture& picture = page(pageNumber);
    // A picture plays back scaled by the device's resolution over its own,
    // so that it keeps its size in inches; pages are in device pixels.
    const qreal playback = qreal(picture.logicalDpiX()) / painter.device()->logicalDpiX();
    const qreal scale = targetResolution / pageSetup_.resolution * playback;
    painter.save();
    painter.scale(scale, scale);
    // A picture holds only the changes its painter made, so play it from
    // the state a fresh painter starts with, whatever the target's is (a
    // widget's painter, say, draws with its palette's colour).
    painter.setPen(QPen());
    painter.setBrush(QBrush());
    painter.setFont(QFont());
    painter.setOpacity(1);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

void TQRPrinter::Print() {
    if (pages_.empty()) raise("There are no pages to print.");
    QPrinter printer(QPrinter::HighResolution);
    // Without a print system Qt quietly turns the printer into PDF output
    // to an unnamed file; that is no printer at all.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        raise("No printer is installed.");
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(pageSetup_.pageSize, pageSetup_.orientation, QMarginsF()));
    printer.setCopyCount(1);
    printer.setDocName(documentName_);

    QPainter painter;
    if (!painter.begin(&printer)) raise("The printer did not accept the chart.");
    for (int number = 1; number <= PageCount(); ++number) {
        if (number > 1 && !printer.newPage()) {
            painter.end();
            raise("The printer did not accept the chart.");
        }
        renderPage(painter, number, printer.resolution());
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        raise("The printer did not accept the chart.");
}

void TQRPrinter::writePdf(const QString& fileName, const QString& title) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) raise("The PDF file could not be written.");
    writePdf(&file, title);
    file.close();
    if (file.error() != QFileDevice::NoError) raise("The PDF file could not be written.");
}

void TQRPrinter::writePdf(QIODevice* device, const QString& title) {
    QPdfWriter writer(device);
    writer.setResolution(pageSetup_.resolution);
    writer.setPageLayout(QPageLayout(pageSetup_.pageSize, pageSetup_.orientation, QMarginsF()));
    writer.setTitle(title.isEmpty() ? documentName_ : title);
    writer.setCreator(QStringLiteral("Tellarby"));

    QPainter painter;
    if (!painter.begin(&writer)) raise("The PDF file could not be written.");
    for (int number = 1; number <= PageCount(); ++number) {
        if (number > 1) writer.newPage();
        renderPage(painter, number, writer.resolution());
    }
    if (!painter.end()) raise("The PDF file could not be written.");
}
