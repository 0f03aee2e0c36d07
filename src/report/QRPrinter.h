// The report engine's printer object: it holds the prepared pages as
// pictures and sends them to the preview, the system's default printer
// or a PDF file, all through renderPage().
#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QPainter;

// The paper a report is laid out on, in the printer's device pixels.
struct TQRPageSetup {
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int resolution = 600;  // device pixels per inch

    // Whole page in device pixels, orientation applied.
    QSize pixelSize() const;
};

class TQRPrinter : public QObject {
    Q_OBJECT
public:
    explicit TQRPrinter(QObject* parent = nullptr);

    // Called by the preview operation once the pages are prepared; the
    // pages are discarded when it returns.
    void setPreviewHook(std::function<void()> hook) { previewHook_ = std::move(hook); }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Page 1…PageCount().
    const QPicture& page(int pageNumber) const;
    // The paper the pages were prepared for.
    const TQRPageSetup& pageSetup() const { return pageSetup_; }

    // The default printer's paper in portrait at its resolution; A4 or
    // Letter (by the system's measurement system) when no printer is known.
    // A fixed setup set with overridePageSetup() takes its place: the paper
    // a test or the user chose, in either orientation.
    TQRPageSetup defaultPageSetup() const;
    void overridePageSetup(std::optional<TQRPageSetup> setup) {
        pageSetupOverride_ = std::move(setup);
    }

    // Sends every prepared page to the system's default printer, one copy,
    // with no dialog. Raises tellarby::Exception when there is no printer
    // or the printer refuses the job.
    void Print();
    // Writes every prepared page to a PDF file titled `title` (the document
    // name when empty); raises tellarby::Exception when the file cannot be
    // written.
    void writePdf(const QString& fileName, const QString& title = {});
    // The same into an open device, which sees every write.
    void writePdf(QIODevice* device, const QString& title = {});

    // Paints one page on a device of the given resolution, from the page's
    // top left corner at the painter's origin.
    void renderPage(QPainter& painter, int pageNumber, qreal targetResolution) const;

    // The engine's side: new pages replace the old; the preview operation
    // shows them through the hook and discards them afterwards.
    void setPages(std::vector<QPicture> pages, const TQRPageSetup& setup);
    void clearPages();
    void showPreview();
    QString documentName() const { return documentName_; }
    void setDocumentName(const QString& name) { documentName_ = name; }

private:
    std::function<void()> previewHook_;
    QString documentName_;
    std::vector<QPicture> pages_;
    TQRPageSetup pageSetup_;
    std::optional<TQRPageSetup> pageSetupOverride_;
};
