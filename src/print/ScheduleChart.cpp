/*
 * Draws a payment schedule's picture with QPainter: each year as a bar of principal under interest
 * against a right-hand scale, the balance as a line against a left-hand scale, a diamond for each
 * month with a one-off payment, a wrapped legend above and year labels below. scalesFor picks both
 * scales, widestLabel sizes the label margins from them, and scheduleChartLegend places the
 * legendEntries. scheduleChartMinimumSize and paintScheduleChart run the same three, so the least
 * size matches what the painting needs. The legend rectangles and legendEntries are paired by
 * index, so both must give the same entries in the same order.
 */
#include "print/ScheduleChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Mid tones, clear against a light and a dark base alike; the line, the
// labels and the rules take the palette's text colour.
const QColor kPrincipal(0x4a, 0x7e, 0xbb);
// Each series stands out at 3:1 or more from a white and from a dark base.
const QColor kInterest(0xd2, 0x78, 0x1e);
const QColor kLump(0x2e, 0x8b, 0x57);

// True if any month has a one-off payment; it decides whether the legend gets its fourth entry.
bool hasLumps(const tellarby::PaymentSchedule& schedule) {
    return std::any_of(schedule.months.begin(), schedule.months.end(),
                       [](const tellarby::ScheduleMonth& m) { return m.lump > 0; });
}

// Where month k falls along the years' slots, in slots from the first:
// its year's slot and its place within that year.
double monthPosition(const tellarby::PaymentSchedule& schedule, int k) {
    // With a first payment date the slots follow the calendar, and years.front() must exist.
    // Example: a date in the first slot's year with month 3 gives 0 + 2.5/12 ≈ 0.21; the 0.5
    // centres the mark in its month's twelfth of the slot.
    if (const auto& first = schedule.terms.firstPayment) {
        const tellarby::YearMonth date = tellarby::monthDate(*first, k);
        return date.year - schedule.years.front().year + (date.month - 0.5) / 12;
    }
    // Without a date the slots are loan years, and (k - 1) / 12 is integer division. Example: k =
    // 13 gives 1 + 0.5/12 ≈ 1.04, just into the second slot.
    return (k - 1) / 12 + ((k - 1) % 12 + 0.5) / 12;
}

// A one-off payment's mark: a diamond of half-width `size` at `at`.
void paintMark(QPainter& painter, QPointF at, qreal size, const QColor& edge) {
    const QPointF points[] = {{at.x(), at.y() - size},
                              {at.x() + size, at.y()},
                              {at.x(), at.y() + size},
                              {at.x() - size, at.y()}};
    // Width 0 is Qt's cosmetic pen, one device pixel at any scale.
    painter.setPen(QPen(edge, 0));
    painter.setBrush(kLump);
    painter.drawPolygon(points, 4);
    // The brush is reset so later outlines drawn with the same painter are not filled.
    painter.setBrush(Qt::NoBrush);
}

// Whole currency units, for axis labels only: "$100,000" from "$100,000.00".
QString wholeUnits(const tellarby::MoneyFormat& money, tellarby::Cents cents, QChar decimal) {
    // The cents below 100 are dropped first, so the text ends in a zero fraction; C++ % keeps the
    // sign, so a negative amount truncates toward zero.
    const QString text = QString::fromStdString(money.text(cents - cents % 100));
    const int at = text.lastIndexOf(decimal);
    // Cuts the separator and the two characters after it; when no separator is found, the text is
    // kept as it is.
    return at < 0 ? text : text.left(at) + text.mid(at + 3);
}

// The smallest step of 1, 2 or 5 times a power of ten that splits `top` into at most four parts.
double niceStep(double top) {
    // A zero, negative or NaN top gives 1, so callers never divide by zero. Example: top 7 gives 7
    // parts at 1, then 3.5 at 2, so the step is 2.
    if (!(top > 0)) return 1;
    for (double power = 1;; power *= 10) {
        for (double f : {1.0, 2.0, 5.0})
            if (top / (f * power) <= 4) return f * power;
    }
}

// A colour between the two, `share` of the way from `from` to `to`.
QColor blend(const QColor& from, const QColor& to, qreal share) {
    // Each channel is interpolated in a straight line; alpha is not carried over, so the result is
    // opaque. A share of 0 gives `from` and 1 gives `to`.
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A legend item: Line draws a stroke in the text colour and leaves `colour` unused, Swatch fills a
// square with `colour`, and Mark draws the one-off diamond.
struct LegendEntry {
    enum Kind { Line, Swatch, Mark };
    QColor colour;
    QString text;
    Kind kind;
};

// The order is Balance, Principal, Interest, then the optional mark. There are at least three
// entries, so callers' legend.back() always has an element.
std::vector<LegendEntry> legendEntries(bool lumps) {
    std::vector<LegendEntry> entries = {
        {QColor(), QCoreApplication::translate("ScheduleChart", "Balance (left)"),
         LegendEntry::Line},
        {kPrincipal, QCoreApplication::translate("ScheduleChart", "Principal (right)"),
         LegendEntry::Swatch},
        {kInterest, QCoreApplication::translate("ScheduleChart", "Interest (right)"),
         LegendEntry::Swatch}};
    if (lumps) {
        entries.push_back({kLump, QCoreApplication::translate("ScheduleChart", "One-off payment"),
                           LegendEntry::Mark});
    }
    return entries;
}

// The swatch's side and the gaps, in lines of the font.
constexpr qreal kSwatch = 0.8, kAfterSwatch = 1.0 / 3, kBetweenEntries = 1;

// One entry's width is the swatch, the gap, then the caption's advance. Example: with a 12-unit
// line, 12 × (0.8 + 1/3) ≈ 13.6 plus the text.
qreal entryWidth(const QFontMetricsF& metrics, const QString& text) {
    const qreal line = metrics.height();
    return line * (kSwatch + kAfterSwatch) + metrics.horizontalAdvance(text);
}

// The widest label of each axis: whole currency units from 0 to the top.
struct Scales {
    // The tops are in cents, each a whole multiple of its step, so the last grid line and label
    // sit at the plot's top.
    double balanceTop, balanceStep, barTop, barStep;
};

Scales scalesFor(const tellarby::PaymentSchedule& schedule) {
    using tellarby::Cents;
    double balanceTop = static_cast<double>(schedule.terms.loan);
    // Starting at 1 keeps the bar scale positive when there are no years or every year is zero.
    // Interest below zero counts as 0, as it does in the bars.
    double barTop = 1;
    for (const auto& y : schedule.years)
        barTop =
            std::max(barTop, static_cast<double>(y.principal + std::max<Cents>(0, y.interest)));
    // Dividing by 100 and multiplying back makes the steps whole currency units. Example: a loan
    // of 25,000,000 cents gives niceStep(250,000) = 100,000, a step of 10,000,000 cents and a top
    // of ceil(2.5) × step = 30,000,000.
    const double balanceStep = niceStep(balanceTop / 100) * 100;
    const double barStep = niceStep(barTop / 100) * 100;
    // Each scale ends on a labelled line.
    return {std::ceil(balanceTop / balanceStep) * balanceStep, balanceStep,
            std::ceil(barTop / barStep) * barStep, barStep};
}

qreal widestLabel(const QFontMetricsF& metrics, const tellarby::MoneyFormat& money, QChar decimal,
                  double top, double step) {
    qreal width = 0;
    // The half-cent tolerance keeps the top label despite rounding in the repeated additions; the
    // loop matches the one in paintScheduleChart that draws these labels.
    for (double v = 0; v <= top + 0.5; v += step)
        width = std::max(width, metrics.horizontalAdvance(
                                    wholeUnits(money, static_cast<tellarby::Cents>(v), decimal)));
    return width;
}

QChar decimalOf(const tellarby::MoneyFormat& money) {
    // The separator is taken as the second character of MoneyFormat's text for a rate of zero, so
    // that text needs at least two characters.
    return QString::fromStdString(money.rate(0)).at(1);
}

// Lines of the font below the plot: the year numbers and the axis' caption.
constexpr qreal kBelowPlot = 2.5;
// The least plot, in lines of the font.
constexpr qreal kPlotWidth = 8, kPlotHeight = 4;

}  // namespace

// An entry that would pass the right edge wraps to a new line unless it already starts one, so an
// entry wider than the area sits alone and overruns it. Example: area 300 wide, entries 120, 130
// and 110 with a gap of 12: the second runs from 132 to 262, and the third would end at 384, so it
// wraps.
std::vector<QRectF> scheduleChartLegend(const QFontMetricsF& metrics, const QRectF& area,
                                        bool lumps) {
    const qreal line = metrics.height();
    std::vector<QRectF> entries;
    qreal x = area.left(), y = area.top();
    for (const LegendEntry& entry : legendEntries(lumps)) {
        const qreal width = entryWidth(metrics, entry.text);
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += line;
        }
        entries.emplace_back(x, y, width, line);
        x += width + line * kBetweenEntries;
    }
    return entries;
}

QSizeF scheduleChartMinimumSize(const QFontMetricsF& metrics,
                                const tellarby::PaymentSchedule& schedule,
                                const tellarby::MoneyFormat& money) {
    const qreal line = metrics.height();
    const Scales s = scalesFor(schedule);
    const QChar decimal = decimalOf(money);
    // The extra line covers the two half-line gaps between the plot and the labels on each side.
    qreal width = widestLabel(metrics, money, decimal, s.balanceTop, s.balanceStep) +
                  widestLabel(metrics, money, decimal, s.barTop, s.barStep) +
                  line * (1 + kPlotWidth);
    const bool lumps = hasLumps(schedule);
    for (const LegendEntry& entry : legendEntries(lumps))
        width = std::max(width, entryWidth(metrics, entry.text));
    const std::vector<QRectF> legend = scheduleChartLegend(metrics, QRectF(0, 0, width, 0), lumps);
    // The plot starts 0.75 lines below the legend, as in paintScheduleChart; the zero-height area
    // serves only to count the legend's lines.
    const qreal height = legend.back().bottom() + line * (0.75 + kPlotHeight + kBelowPlot);
    // Both sides are rounded up, so rounding never leaves less room than the labels need.
    return {std::ceil(width), std::ceil(height)};
}

QPalette paperPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

void paintScheduleChart(QPainter& painter, const QRectF& area,
                        const tellarby::PaymentSchedule& schedule,
                        const tellarby::MoneyFormat& money, const QPalette& palette) {
    using tellarby::Cents;
    // Every way out, the early return included, restores the state that save() stored.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The metrics are taken for the painter's device, so label widths match at a printer's
    // resolution as well as on screen.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = metrics.height();
    const QChar decimal = decimalOf(money);
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Grid rules are 20% of the way from the base colour to the text colour: light grey on white
    // paper.
    const QColor rule = blend(base, text, 0.2);

    const auto& years = schedule.years;
    // There is at least one slot even with no years, so the slot width never divides by zero.
    const int count = std::max<int>(1, static_cast<int>(years.size()));
    const Scales s = scalesFor(schedule);
    const double balanceTop = s.balanceTop, balanceStep = s.balanceStep;
    const double barTop = s.barTop, barStep = s.barStep;

    // Legend, then axis labels left (balance) and right (each year's payments).
    const bool lumps = hasLumps(schedule);
    const std::vector<QRectF> legend = scheduleChartLegend(metrics, area, lumps);
    const qreal leftWidth = widestLabel(metrics, money, decimal, balanceTop, balanceStep);
    const qreal rightWidth = widestLabel(metrics, money, decimal, barTop, barStep);
    const qreal plotTop = legend.back().bottom() + line * 0.75;
    // The plot sits between the two label columns with half a line of gap on each side, and above
    // the kBelowPlot lines kept for the year numbers and the caption.
    const QRectF plot(area.left() + leftWidth + line / 2, plotTop,
                      area.width() - leftWidth - rightWidth - line,
                      area.bottom() - line * kBelowPlot - plotTop);

    const std::vector<LegendEntry> entries = legendEntries(lumps);
    const qreal markSize = line * 0.35;
    // legend[i] and entries[i] both come from legendEntries with the same flag, so rectangle i
    // frames entry i.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QRectF& at = legend[i];
        // The 0.1-line offset centres the 0.8-line swatch in its line.
        const QRectF swatch(at.left(), at.top() + line * 0.1, line * kSwatch, line * kSwatch);
        if (entries[i].kind == LegendEntry::Line) {
            painter.setPen(QPen(text, std::max<qreal>(1, line / 8)));
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                             QPointF(swatch.right(), swatch.center().y()));
        } else if (entries[i].kind == LegendEntry::Mark) {
            paintMark(painter, swatch.center(), markSize, base);
        } else {
            painter.fillRect(swatch, entries[i].colour);
        }
        painter.setPen(text);
        // Putting the baseline at the line's top plus the ascent puts the text's top level with
        // the rectangle.
        painter.drawText(QPointF(swatch.right() + line * kAfterSwatch, at.top() + metrics.ascent()),
                         entries[i].text);
    }
    // When there is too little room for a plot, only the legend is drawn.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    auto yBalance = [&](double cents) {
        // Zero maps to the plot's bottom and the scale's top to the plot's top; the two lambdas
        // share the plot but not the scale.
        return plot.bottom() - plot.height() * cents / balanceTop;
    };
    auto yBar = [&](double cents) { return plot.bottom() - plot.height() * cents / barTop; };
    const qreal slot = plot.width() / count;

    // Grid lines and axis labels.
    for (double v = 0; v <= balanceTop + 0.5; v += balanceStep) {
        const qreal y = yBalance(v);
        painter.setPen(QPen(rule, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(area.left(), y - line / 2, leftWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         wholeUnits(money, static_cast<Cents>(v), decimal));
    }
    for (double v = 0; v <= barTop + 0.5; v += barStep) {
        painter.drawText(QRectF(plot.right() + line / 2, yBar(v) - line / 2, rightWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         wholeUnits(money, static_cast<Cents>(v), decimal));
    }
    // Bars: principal below, interest above.
    const qreal barWidth = std::max<qreal>(1, slot * 0.7);
    for (int i = 0; i < static_cast<int>(years.size()); ++i) {
        const auto& y = years[i];
        const qreal left = plot.left() + slot * i + (slot - barWidth) / 2;
        const double principal = static_cast<double>(y.principal);
        const double interest = static_cast<double>(std::max<Cents>(0, y.interest));
        // Principal runs from 0 up; interest is stacked from the principal's top to their sum, and
        // negative interest is drawn as none.
        painter.fillRect(QRectF(QPointF(left, yBar(principal)), QPointF(left + barWidth, yBar(0))),
                         kPrincipal);
        painter.fillRect(QRectF(QPointF(left, yBar(principal + interest)),
                                QPointF(left + barWidth, yBar(principal))),
                         kInterest);
    }

    // Balance at the start and at each year's end.
    QPainterPath path(QPointF(plot.left(), yBalance(static_cast<double>(schedule.terms.loan))));
    for (int i = 0; i < static_cast<int>(years.size()); ++i)
        path.lineTo(plot.left() + slot * (i + 1), yBalance(static_cast<double>(years[i].balance)));
    painter.setPen(QPen(text, std::max<qreal>(1, line / 8)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    // Each month with a one-off payment, at its balance after the payment.
    for (const tellarby::ScheduleMonth& m : schedule.months) {
        if (m.lump > 0) {
            paintMark(painter,
                      QPointF(plot.left() + slot * monthPosition(schedule, m.month),
                              yBalance(static_cast<double>(m.balance))),
                      markSize, base);
        }
    }

    // Axes and year labels, as many as fit.
    painter.setPen(QPen(text, 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomRight(), plot.topRight());
    // Loan years 1, 2, … or calendar years.
    const int lastYear = years.empty() ? count : years.back().year;
    // A label's room is the widest year number plus one line of space.
    const qreal labelWidth = metrics.horizontalAdvance(QString::number(lastYear)) + line;
    int every = 1;
    while (slot * every < labelWidth) every = every == 1 ? 5 : every * 2;
    // The first year always; then round ones, none too close to the one before.
    int shown = 0;
    for (int i = 0; i < static_cast<int>(years.size()); ++i) {
        const int year = years[i].year;
        // Example with every = 5 from 2027: 2027 is shown; 2030 is skipped, being only 3 slots on;
        // 2035 is shown.
        if (i != 0 && (year % every != 0 || i - shown < every - 1)) continue;
        shown = i;
        // The number is centred in its slot, and TextDontClip lets one wider than the slot spill
        // over.
        painter.drawText(QRectF(plot.left() + slot * i, plot.bottom() + line * 0.2, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, QString::number(year));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     QCoreApplication::translate("ScheduleChart", "Year"));
    painter.restore();
}
