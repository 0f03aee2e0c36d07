/*
 * Lays out a banded report onto whole pages as QPictures for the global QRPrinter. Prepare takes
 * the printer's page setup, gets a scale and left offset from pageFit, and then fills pages
 * through PageBuilder. It stacks titles and headers, calls OnNeedData once per record and stacks
 * the detail bands. When a detail band would not fit above the footers, it closes the page and
 * starts a new one. Footers are placed up from the bottom margin. Printables that need the page
 * count wait until takePages knows the total. Design units are 96-per-inch pixels, scaled to
 * device pixels.
 */
#include "report/QuickReport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <deque>
#include <memory>

namespace {

// A function-local static gives every layout one shared clock, which setClock replaces.
std::function<QDateTime()>& layoutClock() {
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

// The locale's long time format less its time zone, which the system's
// long time never shows.
QString longTimeFormat(const QLocale& locale) {
    // For example, "HH:mm:ss t" loses its unquoted 't', and simplified() then removes the trailing
    // space.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // A quote toggles the state and is still copied, so a literal 't' inside quotes is kept.
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        result += c;
    }
    return result.simplified();
}

QFont scaledFont(const QFont& font, qreal scale) {
    QFont result = font;
    // Point sizes become design pixels at 96/72, so 9 pt gives 12 px; at scale 6.25 (600 per inch)
    // that is 75 px, and never less than 1.
    const qreal designPixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    result.setPixelSize(std::max(1, qRound(designPixels * scale)));
    return result;
}

bool printsOnPage(const TQRBand* band, int pageNumber) {
    // Any other PrintOn value prints on every page.
    switch (band->PrintOn) {
        case bpFirstPage:
            return pageNumber == 1;
        case bpLaterPages:
            return pageNumber > 1;
        default:
            return true;
    }
}

// Scales the design rectangle into device pixels and offsets it by the band's origin.
QRectF deviceRect(QRect design, qreal scale, QPointF origin) {
    return {origin.x() + design.left() * scale, origin.y() + design.top() * scale,
            design.width() * scale, design.height() * scale};
}

}  // namespace

TQRPrintable::TQRPrintable(TQRBand* band, const QString& name, QRect bounds)
    : QObject(band), bounds_(bounds) {
    setObjectName(name);
}

TQRLabel::TQRLabel(TQRBand* band, const QString& name, QRect bounds, const QString& caption)
    : TQRPrintable(band, name, bounds), caption_(caption) {}

// A plain label prints its caption; TQRSysData overrides this.
QString TQRLabel::printedText(const TQRLayoutContext&) const {
    return caption_;
}

void TQRLabel::print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) {
    const QString text = printedText(context);
    QFont font = scaledFont(Font, context.scale);
    QRectF rect = deviceRect(bounds(), context.scale, origin);
    // Shrinking applies only to a box of fixed width, since AutoSize resizes the box to the text
    // instead.
    if (ShrinkToFit && !AutoSize) {
        // Drawn smaller, about the same middle, rather than across the
        // box's edge into its neighbour's.
        const qreal lineHeight = QFontMetricsF(font).height();
        for (qreal width = QFontMetricsF(font).horizontalAdvance(text);
             width > rect.width() && font.pixelSize() > 1;
             width = QFontMetricsF(font).horizontalAdvance(text)) {
            // The proportional guess shrinks fast: 75 px text 300 wide in a 240 box gives 60; the
            // cap at pixelSize − 1 guarantees progress, so the loop ends at 1 px at worst.
            const int smaller = static_cast<int>(font.pixelSize() * rect.width() / width);
            font.setPixelSize(std::max(1, std::min(font.pixelSize() - 1, smaller)));
        }
        // The text moves down by half of the lost line height, so its middle stays about where it
        // was.
        rect.translate(0, (lineHeight - QFontMetricsF(font).height()) / 2);
    }
    // AutoSize makes the box as wide as the text and anchors it at the left edge, the right edge
    // or the centre, by the alignment.
    if (AutoSize) {
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        switch (Alignment) {
            case taLeftJustify:
                rect.setWidth(width);
                break;
            case taRightJustify:
                rect.setLeft(rect.right() - width);
                break;
            case taCenter:
                rect = QRectF(rect.center().x() - width / 2, rect.top(), width, rect.height());
                break;
        }
    }
    // With TextDontClip the text may run past its rectangle, and TextSingleLine keeps line breaks
    // from wrapping it.
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    switch (Alignment) {
        case taLeftJustify:
            flags |= Qt::AlignLeft;
            break;
        case taRightJustify:
            flags |= Qt::AlignRight;
            break;
        case taCenter:
            flags |= Qt::AlignHCenter;
            break;
    }
    painter.setFont(font);
    painter.setPen(FontColor);
    painter.drawText(rect, flags, text);
}

TQRSysData::TQRSysData(TQRBand* band, const QString& name, QRect bounds)
    : TQRLabel(band, name, bounds, {}) {}

void TQRSysData::setClock(std::function<QDateTime()> now) {
    // A null clock restores the current time.
    layoutClock() = now ? std::move(now) : [] { return QDateTime::currentDateTime(); };
}

QString TQRSysData::dateTimeText(const QDateTime& moment) {
    const QLocale locale = QLocale::system();
    // The short date plus the long time with its time zone dropped.
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(moment.time(), longTimeFormat(locale));
}

QString TQRSysData::printedText(const TQRLayoutContext& context) const {
    if (Data == qrsPageOfPages) {
        // With HideOnSinglePage a single-page report prints nothing here.
        if (HideOnSinglePage && context.pageCount == 1) return {};
        // Text is a prefix for both kinds of data.
        return Text + QCoreApplication::translate("TQRSysData", "Page %1 of %2")
                          .arg(context.pageNumber)
                          .arg(context.pageCount);
    }
    return Text + dateTimeText(context.moment);
}

TQRShape::TQRShape(TQRBand* band, const QString& name, QRect bounds, TQRShapeType shape)
    : TQRPrintable(band, name, bounds), Shape(shape) {}

void TQRShape::print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) {
    const QRectF rect = deviceRect(bounds(), context.scale, origin);
    // One design pixel in device pixels, and never thinner than one device pixel.
    const qreal penWidth = std::max<qreal>(1, context.scale);  // one design pixel
    QPen pen(Qt::black, penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (Shape == qrsHorLine) {
        const qreal y = rect.center().y();
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    } else {
        const qreal half = penWidth / 2;
        // A stroke is centred on its path, so insetting by half the pen keeps the frame inside the
        // bounds.
        painter.drawRect(rect.adjusted(half, half, -half, -half));
    }
}

TQRBand::TQRBand(QObject* report, const QString& name, TQRBandType type, int height)
    : QObject(report), BandType(type), Height(height) {
    setObjectName(name);
}

QList<TQRPrintable*> TQRBand::printables() const {
    // Only direct children count, so items nested deeper are not printed with this band.
    return findChildren<TQRPrintable*>(QString(), Qt::FindDirectChildrenOnly);
}

TQuickReport::TQuickReport(QObject* bandOwner, const QString& name)
    : QObject(bandOwner), bandOwner_(bandOwner) {
    setObjectName(name);
}

TQuickReport::PageFit TQuickReport::pageFit(const TQRPageSetup& setup) const {
    // The design's contents are centred across the paper: as much space
    // right of the rightmost item as left of the leftmost.
    int leftmost = 0;
    int rightmost = 0;
    bool any = false;
    for (const TQRBand* band :
         bandOwner_->findChildren<TQRBand*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const TQRPrintable* printable : band->printables()) {
            leftmost =
                any ? std::min(leftmost, printable->bounds().left()) : printable->bounds().left();
            rightmost =
                std::max(rightmost, printable->bounds().left() + printable->bounds().width());
            any = true;
        }
    }
    // Device pixels become design pixels: A4 is 4961 px at 600 per inch, which gives about 793.8.
    const QSizeF paper = QSizeF(setup.pixelSize()) * 96.0 / setup.resolution;
    const qreal paperWidth = paper.width();
    // The larger of the two extra margin settings, in design pixels.
    const qreal extraLeft = std::max(LeftMarginMM / 25.4, LeftMarginInches) * 96.0;
    // The extra left margin counts twice, as the contents are centred
    // before it shifts them.
    const qreal room = paperWidth - 2 * (kMarginSide + extraLeft);
    PageFit fit;
    // The design shrinks only when it is too wide: a room of 700 and a content width of 800 give
    // 0.875.
    if (any && room > 0 && rightmost - leftmost > room) fit.scale = room / (rightmost - leftmost);
    // Short paper: the first page must hold the title, its headers, the
    // footers and two detail lines (column headings shown as the first line
    // never stand alone), a later page its headers, the footers and one
    // line. Where the design is too high for that, it is scaled down too.
    const auto height = [this](TQRBandType type, int pageNumber) {
        int sum = 0;
        for (const TQRBand* band : bands(type))
            if (printsOnPage(band, pageNumber)) sum += band->Height;
        return sum;
    };
    const int footers = height(rbPageFooter, 1);
    const int details = height(rbDetail, 1);
    const int highest = std::max(height(rbTitle, 1) + height(rbPageHeader, 1) + 2 * details,
                                 height(rbPageHeader, 2) + details) +
                        footers;
    const qreal roomHigh = paper.height() - kMarginTop - kMarginBottom;
    // The height limit only shrinks further what the width already scaled.
    if (highest > 0 && roomHigh > 0 && highest * fit.scale > roomHigh)
        fit.scale = roomHigh / highest;
    // Example: paper 794, scale 1, leftmost 20 and rightmost 700 give (794 − 720) / 2 = 37, so 57
    // px lie on both sides; extraLeft then shifts the content, and the 0 clamp stops overflow to
    // the left.
    fit.left =
        std::max<qreal>(0, (paperWidth - fit.scale * (leftmost + rightmost)) / 2) + extraLeft;
    return fit;
}

QList<TQRBand*> TQuickReport::bands(TQRBandType type) const {
    QList<TQRBand*> result;
    // Bands come in child order, which is the order they are stacked in.
    for (TQRBand* band : bandOwner_->findChildren<TQRBand*>(QString(), Qt::FindDirectChildrenOnly))
        if (band->BandType == type) result.append(band);
    return result;
}

namespace {

// Lays bands out one below the other onto pictures of whole pages. The
// margins are in design pixels of the paper; the bands are scaled by fit.
class PageBuilder {
public:
    // At 600 per inch the scale is 6.25 times fit; bottom_ is the device y where the bottom margin
    // begins.
    PageBuilder(const TQRPageSetup& setup, qreal left, qreal top, qreal bottom, qreal fit)
        : scale_(setup.resolution / 96.0 * fit),
          left_(left * setup.resolution / 96.0),
          top_(top * setup.resolution / 96.0),
          bottom_(setup.pixelSize().height() - bottom * setup.resolution / 96.0) {}

    // Every page stays open for painting until takePages(), which paints
    // what needs the page count.
    void startPage() {
        pages_.emplace_back();
        // Page n's painter sits at index n − 1, which takePages relies on for deferred items.
        painters_.push_back(std::make_unique<QPainter>(&pages_.back()));
        y_ = top_;
        detailsOnPage_ = 0;
    }

    int pageNumber() const { return static_cast<int>(pages_.size()); }

    // Whether a detail band of this height fits above the footer; a band
    // that fits on no page goes on a page of its own.
    bool fits(const TQRBand* band, qreal footerHeight) const {
        // The tolerance takes in rounding where the design was scaled to fit exactly.
        return detailsOnPage_ == 0 ||
               y_ + band->Height * scale_ <= bottom_ - footerHeight * scale_ + kTolerance;
    }

    void place(TQRBand* band, qreal y) {
        TQRLayoutContext context;
        context.scale = scale_;
        // The clock is read for every band, so bands placed later may get a later moment.
        context.moment = layoutClock()();
        context.pageNumber = pageNumber();
        const QPointF origin(left_, y);
        QPainter& painter = *painters_.back();
        for (TQRPrintable* printable : band->printables()) {
            // The item is kept with its context and origin and printed on its own page once the
            // count is known.
            if (printable->needsPageCount())
                waiting_.push_back({printable, context, origin});
            else
                printable->print(painter, context, origin);
        }
    }

    void stack(TQRBand* band) {
        place(band, y_);
        y_ += band->Height * scale_;
        // Counting details makes the first detail on each page always fit.
        if (band->BandType == rbDetail) ++detailsOnPage_;
    }

    // footerTop is the design distance from the bottom margin up to this footer's top.
    void foot(TQRBand* band, qreal footerTop) { place(band, bottom_ - footerTop * scale_); }

    std::vector<QPicture> takePages() {
        for (Waiting& item : waiting_) {
            // Every page exists now, so the total is final.
            item.context.pageCount = pageNumber();
            item.printable->print(*painters_.at(item.context.pageNumber - 1), item.context,
                                  item.origin);
        }
        waiting_.clear();
        // Each painter ends before the copy, because a picture's recording completes only at
        // end().
        for (auto& painter : painters_) painter->end();
        painters_.clear();
        // The pages are copied out of the deque into the returned vector.
        std::vector<QPicture> result(pages_.begin(), pages_.end());
        pages_.clear();
        return result;
    }

private:
    struct Waiting {
        TQRPrintable* printable;
        TQRLayoutContext context;
        QPointF origin;
    };

    // Lets a band that ends exactly at the footer still fit despite floating rounding.
    static constexpr qreal kTolerance = 1e-6;
    qreal scale_, left_, top_, bottom_;
    qreal y_ = 0;
    int detailsOnPage_ = 0;
    // A deque: a painter keeps the address of its picture.
    std::deque<QPicture> pages_;
    std::vector<std::unique_ptr<QPainter>> painters_;
    std::vector<Waiting> waiting_;
};

bool wantsPrinting(TQRBand* band) {
    bool print = true;
    // The handler may set print to false to skip this band.
    if (band->BeforePrint) band->BeforePrint(print);
    return print;
}

}  // namespace

void TQuickReport::Prepare() {
    TQRPrinter* printer = createQRPrinter();
    // Old pages are cleared first, so if BeforePrint declines, the printer is left with no pages.
    printer->clearPages();
    printer->setDocumentName(ReportTitle);
    TQRPageSetup setup = printer->defaultPageSetup();
    // A report designed for landscape turns the paper; one designed for
    // portrait takes the paper as it is set up (the user may have turned it).
    if (Orientation == poLandscape) setup.orientation = QPageLayout::Landscape;

    bool printReport = true;
    if (BeforePrint) BeforePrint(printReport);
    if (!printReport) return;

    const PageFit fit = pageFit(setup);
    PageBuilder builder(setup, fit.left, kMarginTop, kMarginBottom, fit.scale);

    const QList<TQRBand*> titles = bands(rbTitle);
    const QList<TQRBand*> headers = bands(rbPageHeader);
    const QList<TQRBand*> details = bands(rbDetail);
    const QList<TQRBand*> footers = bands(rbPageFooter);
    int footerHeight = 0;
    // Every footer's height counts, whatever its PrintOn, so every page reserves the same footer
    // room.
    for (const TQRBand* footer : footers) footerHeight += footer->Height;

    auto stackAll = [&](const QList<TQRBand*>& list) {
        for (TQRBand* band : list)
            if (printsOnPage(band, builder.pageNumber()) && wantsPrinting(band))
                builder.stack(band);
    };
    auto startPage = [&](bool first) {
        builder.startPage();
        // TitleBeforeHeader decides whether the title goes above or below the first page's
        // headers.
        if (first && TitleBeforeHeader) stackAll(titles);
        stackAll(headers);
        if (first && !TitleBeforeHeader) stackAll(titles);
    };
    auto finishPage = [&] {
        int above = footerHeight;
        for (TQRBand* footer : footers) {
            if (printsOnPage(footer, builder.pageNumber()) && wantsPrinting(footer))
                builder.foot(footer, above);
            // The height is subtracted even for a skipped footer, so each footer keeps its fixed
            // place.
            above -= footer->Height;
        }
    };

    startPage(true);
    // Without an OnNeedData handler no detail is printed; the loop ends when the handler leaves
    // moreData false.
    while (OnNeedData) {
        bool moreData = false;
        OnNeedData(moreData);
        if (!moreData) break;
        for (TQRBand* detail : details) {
            if (!wantsPrinting(detail)) continue;
            // The page break comes before the detail band, so it always starts the new page.
            if (!builder.fits(detail, footerHeight)) {
                finishPage();
                startPage(false);
            }
            builder.stack(detail);
        }
    }
    // The last page gets its footers here, since the loop only closes pages it breaks.
    finishPage();
    printer->setPages(builder.takePages(), setup);
}

void TQuickReport::Preview() {
    Prepare();
    // Discard's destructor clears the pages when the preview returns or throws.
    struct Discard {
        ~Discard() { createQRPrinter()->clearPages(); }
    } discard;
    createQRPrinter()->showPreview();
}
