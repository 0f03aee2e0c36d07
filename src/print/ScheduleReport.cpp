#include "print/ScheduleReport.h"

#include <QFont>
#include <QPainter>

#include "platform/Fonts.h"
#include "print/ScheduleChart.h"
#include "print/ScheduleLayout.h"
#include "report/QuickReport.h"

namespace {

using tellarby::arial;

TQRLabel* label(TQRBand* band, const QString& name, QRect bounds, const QString& caption,
                const QFont& font, TAlignment alignment = taLeftJustify) {
    // The label is created with the band as its parent and returned, so the detail cells can be
    // kept.
    auto* l = new TQRLabel(band, name, bounds, caption);
    l->Font = font;
    l->Alignment = alignment;
    return l;
}

// The picture on a band, painted at the page's resolution.
class ScheduleChartPrintable : public TQRPrintable {
public:
    ScheduleChartPrintable(TQRBand* band, QRect bounds, const tellarby::PaymentSchedule& schedule,
                           const tellarby::MoneyFormat& money)
        : TQRPrintable(band, QStringLiteral("pbxChart"), bounds),
          schedule_(schedule),
          money_(money) {}

    // bounds() is in design pixels; scaled by context.scale and offset by origin, it becomes the
    // painter's coordinates.
    void print(QPainter& painter, const TQRLayoutContext& context, QPointF origin) override {
        const QRect b = bounds();
        const QRectF area(origin.x() + b.left() * context.scale,
                          origin.y() + b.top() * context.scale, b.width() * context.scale,
                          b.height() * context.scale);
        painter.save();
        QFont font = arial(10);
        // The font is 10 design pixels scaled to the page, and at least 1 pixel.
        font.setPixelSize(std::max(1, qRound(10 * context.scale)));
        painter.setFont(font);
        paintScheduleChart(painter, area, schedule_, money_, paperPalette());
        painter.restore();
    }

private:
    // These are references: the schedule and money format must outlive the printable. Here they
    // are the report's schedule_ and money_.
    const tellarby::PaymentSchedule& schedule_;
    const tellarby::MoneyFormat& money_;
};

// Column right edges and widths, in design pixels across a 735-pixel line
// from 23: the month or year, then the four figures.
constexpr int kRight[5] = {103, 263, 423, 583, 743};
constexpr int kWidth[5] = {75, 155, 155, 155, 155};

struct Column {
    int right, width;
};

// The five columns above; with a date before the month, or a one-off
// amount at the end, the figures make room for them.
std::vector<Column> columns(bool dates, bool lumps) {
    std::vector<Column> result;
    if (!dates && !lumps) {
        for (int c = 0; c < 5; ++c) result.push_back({kRight[c], kWidth[c]});
        return result;
    }
    constexpr int kDate = 100, kMonth = 60, kLump = 110;
    // The month column, and the date and one-off columns when present, come off the 735 first; the
    // rest is split four ways, rounded down. Example with both: (735 − 60 − 100 − 110) / 4 = 116.
    const int figure = (735 - kMonth - (dates ? kDate : 0) - (lumps ? kLump : 0)) / 4;
    int right = 23;
    // Each column ends where the previous one ended plus its width, and its label is 5 narrower to
    // leave a gap. With both extra columns the right edges are 123, 183, 299, 415, 531, 647 and
    // 757.
    auto add = [&](int width) {
        right += width;
        result.push_back({right, width - 5});
    };
    if (dates) add(kDate);
    add(kMonth);
    for (int c = 0; c < 4; ++c) add(figure);
    if (lumps) add(kLump);
    return result;
}

}  // namespace

TQRScheduleReport::TQRScheduleReport(const tellarby::PaymentSchedule& schedule,
                                     const tellarby::RegionalSettings& settings, bool byYear)
    : schedule_(schedule),
      money_(settings),
      table_(tellarby::scheduleTable(schedule, money_, byYear)) {
    setObjectName(QStringLiteral("QRScheduleReport"));
    Rep = new TQuickReport(this, QStringLiteral("Rep"));
    Rep->ReportTitle = tr("Payment Schedule");
    Rep->OnNeedData = [this](bool& MoreData) { RepNeedData(MoreData); };

    // The core's summary, as the window and the terminal have it.
    const std::vector<tellarby::SummaryText> summary = tellarby::summaryTexts(schedule, money_);

    // Room for the summary's lines when there are more than the picture's height.
    Title = new TQRBand(this, QStringLiteral("Title"), rbTitle,
                        std::max(250, 48 + 18 * static_cast<int>(summary.size()) + 4));
    label(Title, QStringLiteral("lblTitle"), {23, 8, 735, 28}, tr("Payment Schedule"),
          arial(22, true), taCenter);
    int top = 48;
    for (const tellarby::SummaryText& line : summary) {
        label(Title, QStringLiteral("lblCaption"), {23, top, 130, 16},
              tellarby::withColon(line.caption), arial(12));
        label(Title, QStringLiteral("lblValue"), {158, top, 160, 16}, line.value, arial(12, true));
        top += 18;
    }
    // The chart fills 428 × 200 from (330, 44), to the right of the summary columns, which end at
    // x 318.
    new ScheduleChartPrintable(Title, {330, 44, 428, 200}, schedule_, money_);

    PageHeader = new TQRBand(this, QStringLiteral("PageHeader"), rbPageHeader, 26);
    // Date and one-off columns appear only by month, when the plan has a first payment or one-off
    // payments.
    const std::vector<Column> layout = columns(!byYear && schedule.terms.firstPayment.has_value(),
                                               !byYear && !schedule.terms.lumps.empty());
    for (std::size_t c = 0; c < layout.size(); ++c) {
        const auto [right, width] = layout[c];
        label(PageHeader, QStringLiteral("lblHeading%1").arg(c + 1), {right - width, 4, width, 16},
              table_.headings.value(static_cast<qsizetype>(c)), arial(12, true), taRightJustify);
    }
    new TQRShape(PageHeader, QStringLiteral("shpRule"), {23, 21, 735, 2}, qrsHorLine);

    Detail = new TQRBand(this, QStringLiteral("Detail"), rbDetail, 17);
    for (std::size_t c = 0; c < layout.size(); ++c) {
        const auto [right, width] = layout[c];
        // The cells keep the layout's order, so RepNeedData fills cell c from the row's text c.
        cells_.push_back(label(Detail, QStringLiteral("lblCell%1").arg(c + 1),
                               {right - width, 1, width, 15}, {}, arial(12), taRightJustify));
    }

    PageFooter = new TQRBand(this, QStringLiteral("PageFooter"), rbPageFooter, 32);
    new TQRShape(PageFooter, QStringLiteral("shpFooterRule"), {23, 2, 735, 2}, qrsHorLine);
    lblPage = new TQRSysData(PageFooter, QStringLiteral("lblPage"), {318, 12, 148, 14});
    lblPage->Data = qrsPageOfPages;
    lblPage->HideOnSinglePage = true;
    lblPage->AutoSize = true;
    lblPage->Alignment = taCenter;
    lblPage->Font = arial(11);
}

TQRScheduleReport::~TQRScheduleReport() = default;

void TQRScheduleReport::RepNeedData(bool& MoreData) {
    // MoreData tells the engine whether another detail line follows.
    MoreData = next_ < table_.rows.size();
    if (!MoreData) {
        next_ = 0;  // the next preparation starts again
        return;
    }
    const QStringList& row = table_.rows[next_];
    for (std::size_t c = 0; c < cells_.size(); ++c)
        cells_[c]->setCaption(row.value(static_cast<qsizetype>(c)));
    ++next_;
}

void previewSchedule(const tellarby::PaymentSchedule& schedule,
                     const tellarby::RegionalSettings& settings, bool byYear) {
    TQRScheduleReport report(schedule, settings, byYear);
    report.Rep->Preview();
}

namespace {

// Target is a file name or an open device, whichever writePdf overload takes.
template <typename Target>
void writeReport(const tellarby::PaymentSchedule& schedule,
                 const tellarby::RegionalSettings& settings, bool byYear, Target target) {
    TQRScheduleReport report(schedule, settings, byYear);
    TQRPrinter* printer = createQRPrinter();
    struct Discard {
        TQRPrinter* printer;
        // clearPages runs however writeReport leaves, including when writePdf throws.
        ~Discard() { printer->clearPages(); }
    } discard{printer};
    // Prepare builds the pages that writePdf then writes.
    report.Rep->Prepare();
    printer->writePdf(target);
}

}  // namespace

void writeSchedulePdf(const tellarby::PaymentSchedule& schedule,
                      const tellarby::RegionalSettings& settings, bool byYear,
                      const QString& fileName) {
    writeReport(schedule, settings, byYear, fileName);
}

void writeSchedulePdf(const tellarby::PaymentSchedule& schedule,
                      const tellarby::RegionalSettings& settings, bool byYear, QIODevice* device) {
    writeReport(schedule, settings, byYear, device);
}
