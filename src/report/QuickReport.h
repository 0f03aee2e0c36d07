// A small banded report engine. A report form owns a TQuickReport and its
// bands; each band holds labels, shapes and date labels placed in pixels of
// a 96-per-inch design. Preparation lays the bands out onto printer pages
// (kept by QRPrinter as pictures); the preview hook then shows them.
//
// Reports of several pages:
// - Detail bands run on onto new pages. Page header bands print at the top
//   of every page (below the title on the first), page footer bands at the
//   foot; a band's PrintOn narrows that to the first page or to the later
//   pages. A page header band with bpLaterPages repeats column headings
//   that the first page shows as its first detail line.
// - A TQRSysData with Data = qrsPageOfPages prints Text + "Page k of N",
//   N being the report's final page count; it is painted once the last
//   page is laid out. HideOnSinglePage leaves it blank on a one-page report.
// - A design wider than the paper less kMarginSide on each side is scaled
//   down as a whole (bands, fonts, rules) so that nothing is cut off;
//   narrower designs keep their size and are centred across the paper. A
//   design too high for the first page to hold its title, headers, footers
//   and two detail lines (or a later page its headers, footers and one) is
//   scaled down likewise, so that no band is ever drawn over another.
// - A label with ShrinkToFit draws a text wider than its bounds in a
//   smaller font that fits.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

#include "report/QRPrinter.h"

// The engine's single printer object. Created once at start-up, before
// any window, by createQRPrinter().
extern TQRPrinter* QRPrinter;

// Creates QRPrinter (owned by the application object) unless it exists.
TQRPrinter* createQRPrinter();

enum TQRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter };
enum TQRShapeType { qrsHorLine, qrsRectangle };
enum TQRSysDataType { qrsDateTime, qrsPageOfPages };
// The pages a page header or page footer band prints on.
enum TQRBandPages { bpAllPages, bpFirstPage, bpLaterPages };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TPrinterOrientation { poPortrait, poLandscape };

using TQRBandBeforePrintEvent = std::function<void(bool& PrintBand)>;
using TQRReportBeforePrintEvent = std::function<void(bool& PrintReport)>;
using TReportNeedDataEvent = std::function<void(bool& MoreData)>;

class TQRBand;
struct TQRLayoutContext;

// Something placed on a band, at design pixels relative to the band.
class TQRPrintable : public QObject {
    Q_OBJECT
public:
    TQRPrintable(TQRBand* band, const QString& name, QRect bounds);

    QRect bounds() const { return bounds_; }
    void setBounds(QRect bounds) { bounds_ = bounds; }

    // Paints itself with the band's top left corner at origin (device px).
    virtual void print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) = 0;
    // Whether it shows the page count, so that it is painted only once the
    // count is known.
    virtual bool needsPageCount() const { return false; }

private:
    QRect bounds_;
};

class TQRLabel : public TQRPrintable {
    Q_OBJECT
public:
    TQRLabel(TQRBand* band, const QString& name, QRect bounds, const QString& caption);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

    // An auto-sized label is as wide as its text: a left-aligned one keeps
    // its left edge, a right-aligned one its right edge, a centred one its
    // centre.
    bool AutoSize = false;
    TAlignment Alignment = taLeftJustify;
    // A text too wide for the bounds is drawn smaller to fit them (not
    // with AutoSize); otherwise it runs on past them.
    bool ShrinkToFit = false;
    QFont Font;  // pixel size in design pixels
    QColor FontColor = Qt::black;

    void print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) override;

protected:
    // The text as it is laid out now.
    virtual QString printedText(const TQRLayoutContext& context) const;

private:
    QString caption_;
};

// After Text, the date and time of the moment its band is laid out
// (qrsDateTime) or "Page k of N" (qrsPageOfPages).
class TQRSysData : public TQRLabel {
    Q_OBJECT
public:
    TQRSysData(TQRBand* band, const QString& name, QRect bounds);

    TQRSysDataType Data = qrsDateTime;
    QString Text;
    bool HideOnSinglePage = false;  // qrsPageOfPages: nothing when N is 1

    bool needsPageCount() const override { return Data == qrsPageOfPages; }

    // Where the engine takes the current time from; tests fix it.
    static void setClock(std::function<QDateTime()> clock);
    // The system's short date, a blank and its long time.
    static QString dateTimeText(const QDateTime& moment);

protected:
    QString printedText(const TQRLayoutContext& context) const override;
};

class TQRShape : public TQRPrintable {
    Q_OBJECT
public:
    TQRShape(TQRBand* band, const QString& name, QRect bounds, TQRShapeType shape);

    TQRShapeType Shape;
    // Drawn with a black pen one design pixel wide; rectangles have a clear
    // brush, so only the outline is drawn.

    void print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) override;
};

class TQRBand : public QObject {
    Q_OBJECT
public:
    TQRBand(QObject* report, const QString& name, TQRBandType type, int height);

    TQRBandType BandType;
    int Height;  // design pixels; bands are white, as the page is
    // Page header and page footer bands only. A footer's room is kept on
    // every page either way.
    TQRBandPages PrintOn = bpAllPages;
    TQRBandBeforePrintEvent BeforePrint;

    // The band's labels, shapes and date labels in creation order.
    QList<TQRPrintable*> printables() const;
};

// Settings and events of a report. Its bands are the TQRBand children of
// the object passed as bandOwner (the report form).
class TQuickReport : public QObject {
    Q_OBJECT
public:
    TQuickReport(QObject* bandOwner, const QString& name);

    // An extra left margin (the larger of the two) shifts the centred
    // contents right; Orientation turns the paper.
    double LeftMarginInches = 0;
    double LeftMarginMM = 0;
    // Landscape turns the paper; portrait takes it as it is set up.
    TPrinterOrientation Orientation = poPortrait;
    bool TitleBeforeHeader = true;
    QString ReportTitle;  // the print job's document name

    TQRReportBeforePrintEvent BeforePrint;
    TReportNeedDataEvent OnNeedData;

    // Lays the report out onto QRPrinter's pages.
    void Prepare();
    // Prepares, shows the pages through the preview hook, then discards
    // them, also when the hook raises.
    void Preview();

    // Page margins the engine keeps above and below the bands, in design
    // pixels; across the page the bands' contents are centred, and a
    // design too wide for kMarginSide on each side is scaled down to fit.
    static constexpr int kMarginTop = 36;
    static constexpr int kMarginBottom = 36;
    static constexpr int kMarginSide = 24;

private:
    // Where the bands' left edge goes across the paper (design pixels of
    // the paper) and the factor the design is scaled by to fit.
    struct PageFit {
        qreal left = 0;
        qreal scale = 1;
    };
    PageFit pageFit(const TQRPageSetup& setup) const;
    QList<TQRBand*> bands(TQRBandType type) const;
    QObject* bandOwner_;
};

// What a printable needs while it is laid out.
struct TQRLayoutContext {
    qreal scale = 1;   // device pixels per design pixel
    QDateTime moment;  // when the band is laid out
    int pageNumber = 1;
    int pageCount = 0;  // known only to printables that need it
};
