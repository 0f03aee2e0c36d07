// A small banded report engine. A report form owns a TQuickReport and its
// bands; each band holds labels, shapes and date labels placed in pixels of
// a 96-per-inch design. Preparation lays the bands out onto printer pages
// (kept by QRPrinter as pictures); the preview hook then shows them.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/report/QRPrinter.h"

// The engine's single printer object. Created once at start-up, before
// any window, by createQRPrinter().
extern TQRPrinter* QRPrinter;

// Creates QRPrinter (owned by the application object) unless it exists.
TQRPrinter* createQRPrinter();

enum TQRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter };
enum TQRShapeType { qrsHorLine, qrsRectangle };
enum TQRSysDataType { qrsDateTime };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TPrinterOrientation { poPortrait, poLandscape };
enum TQRPaperSize { qrpDefault };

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
    QFont Font;  // pixel size in design pixels
    QColor FontColor = Qt::black;

    void print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) override;

protected:
    // The text as it is laid out now.
    virtual QString printedText(const TQRLayoutContext& context) const;

private:
    QString caption_;
};

// The date and time of the moment its band is laid out, after Text.
class TQRSysData : public TQRLabel {
    Q_OBJECT
public:
    TQRSysData(TQRBand* band, const QString& name, QRect bounds);

    TQRSysDataType Data = qrsDateTime;
    QString Text;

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
    int PenWidth = 1;  // design pixels
    QColor PenColor = Qt::black;
    // Rectangles have a clear brush: only the outline is drawn.

    void print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) override;
};

class TQRBand : public QObject {
    Q_OBJECT
public:
    TQRBand(QObject* report, const QString& name, TQRBandType type, int height);

    TQRBandType BandType;
    int Height;  // design pixels
    QColor Color = Qt::white;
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

    // This engine lays out one column on the default paper, draws no page
    // frame and shows neither a printer dialog nor a progress window; the
    // settings below that say so are kept as a report states them, and only
    // Orientation, the left margin, TitleBeforeHeader and ReportTitle change
    // what it does.
    int Columns = 1;
    double ColumnMarginInches = 0;
    double ColumnMarginMM = 0;
    double LeftMarginInches = 0;
    double LeftMarginMM = 0;
    TPrinterOrientation Orientation = poPortrait;
    TQRPaperSize PaperSize = qrpDefault;
    double PaperLength = 0;
    double PaperWidth = 0;
    bool PageFrameTop = false, PageFrameBottom = false, PageFrameLeft = false,
         PageFrameRight = false;
    bool DisplayPrintDialog = false;
    bool RestartData = true;
    bool ShowProgress = false;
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
    // pixels; across the page the bands' contents are centred.
    static constexpr int kMarginTop = 36;
    static constexpr int kMarginBottom = 36;

private:
    qreal pageLeftMargin(const TQRPageSetup& setup) const;
    QList<TQRBand*> bands(TQRBandType type) const;
    QObject* bandOwner_;
};

// What a printable needs while it is laid out.
struct TQRLayoutContext {
    qreal scale = 1;   // device pixels per design pixel
    QDateTime moment;  // when the band is laid out
};
