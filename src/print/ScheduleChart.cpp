#include "print/ScheduleChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor kPrincipal(0x4a, 0x7e, 0xbb);
const QColor kInterest(0xe8, 0x9a, 0x3c);
const QColor kBalance(0x20, 0x20, 0x20);
const QColor kLump(0x2e, 0x8b, 0x57);

// Where month k falls along the years' slots, in slots from the first:
// its year's slot and its place within that year.
double monthPosition(const tellarby::PaymentSchedule& schedule, int k) {
    if (const auto& first = schedule.terms.firstPayment) {
        const tellarby::YearMonth date = tellarby::monthDate(*first, k);
        return date.year - schedule.years.front().year + (date.month - 0.5) / 12;
    }
    return (k - 1) / 12 + ((k - 1) % 12 + 0.5) / 12;
}

// Whole currency units, for axis labels only: "$100,000" from "$100,000.00".
QString wholeUnits(const tellarby::MoneyFormat& money, tellarby::Cents cents, QChar decimal) {
    const QString text = QString::fromStdString(money.text(cents - cents % 100));
    const int at = text.lastIndexOf(decimal);
    return at < 0 ? text : text.left(at) + text.mid(at + 3);
}

// The smallest step of 1, 2 or 5 times a power of ten that splits `top` into at most four parts.
double niceStep(double top) {
    if (!(top > 0)) return 1;
    for (double power = 1;; power *= 10) {
        for (double f : {1.0, 2.0, 5.0})
            if (top / (f * power) <= 4) return f * power;
    }
}

}  // namespace

void paintScheduleChart(QPainter& painter, const QRectF& area,
                        const tellarby::PaymentSchedule& schedule,
                        const tellarby::MoneyFormat& money) {
    using tellarby::Cents;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = metrics.height();
    const QChar decimal = QString::fromStdString(money.rate(0)).at(1);

    const auto& years = schedule.years;
    const int count = std::max<int>(1, static_cast<int>(years.size()));
    double balanceTop = static_cast<double>(schedule.terms.loan);
    double barTop = 1;
    for (const auto& y : years)
        barTop =
            std::max(barTop, static_cast<double>(y.principal + std::max<Cents>(0, y.interest)));
    const double balanceStep = niceStep(balanceTop / 100) * 100;
    const double barStep = niceStep(barTop / 100) * 100;
    // Each scale ends on a labelled line.
    balanceTop = std::ceil(balanceTop / balanceStep) * balanceStep;
    barTop = std::ceil(barTop / barStep) * barStep;

    // Axis labels left (balance) and right (each year's payments).
    qreal leftWidth = 0, rightWidth = 0;
    for (double v = 0; v <= balanceTop + 0.5; v += balanceStep)
        leftWidth =
            std::max(leftWidth,
                     metrics.horizontalAdvance(wholeUnits(money, static_cast<Cents>(v), decimal)));
    for (double v = 0; v <= barTop + 0.5; v += barStep)
        rightWidth =
            std::max(rightWidth,
                     metrics.horizontalAdvance(wholeUnits(money, static_cast<Cents>(v), decimal)));
    const QRectF plot(area.left() + leftWidth + line / 2, area.top() + 2 * line,
                      area.width() - leftWidth - rightWidth - line, area.height() - 4.5 * line);
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    auto yBalance = [&](double cents) {
        return plot.bottom() - plot.height() * cents / balanceTop;
    };
    auto yBar = [&](double cents) { return plot.bottom() - plot.height() * cents / barTop; };
    const qreal slot = plot.width() / count;

    // Legend.
    qreal x = plot.left();
    auto legend = [&](const QColor& colour, const QString& text, bool isLine) {
        const QRectF swatch(x, area.top() + line * 0.25, line * 0.8, line * 0.8);
        if (isLine) {
            painter.setPen(QPen(colour, std::max<qreal>(1, line / 8)));
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                             QPointF(swatch.right(), swatch.center().y()));
        } else {
            painter.fillRect(swatch, colour);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(swatch.right() + line / 3, area.top() + metrics.ascent()), text);
        x = swatch.right() + line / 3 + metrics.horizontalAdvance(text) + line;
    };
    legend(kBalance, QStringLiteral("Balance (left)"), true);
    legend(kPrincipal, QStringLiteral("Principal (right)"), false);
    legend(kInterest, QStringLiteral("Interest (right)"), false);
    const bool lumps = std::any_of(schedule.months.begin(), schedule.months.end(),
                                   [](const tellarby::ScheduleMonth& m) { return m.lump > 0; });
    const qreal markSize = line * 0.35;
    auto mark = [&](QPointF at) {
        const QPointF points[] = {{at.x(), at.y() - markSize},
                                  {at.x() + markSize, at.y()},
                                  {at.x(), at.y() + markSize},
                                  {at.x() - markSize, at.y()}};
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(kLump);
        painter.drawPolygon(points, 4);
        painter.setBrush(Qt::NoBrush);
    };
    if (lumps) {
        mark(QPointF(x + line * 0.4, area.top() + line * 0.65));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + line * 0.8 + line / 3, area.top() + metrics.ascent()),
                         QCoreApplication::translate("Schedule", "One-off payment"));
    }

    // Grid lines and axis labels.
    painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 0));
    for (double v = 0; v <= balanceTop + 0.5; v += balanceStep) {
        const qreal y = yBalance(v);
        painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QString text = wholeUnits(money, static_cast<Cents>(v), decimal);
        painter.drawText(QRectF(area.left(), y - line / 2, leftWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    for (double v = 0; v <= barTop + 0.5; v += barStep) {
        const QString text = wholeUnits(money, static_cast<Cents>(v), decimal);
        painter.drawText(QRectF(plot.right() + line / 2, yBar(v) - line / 2, rightWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // Bars: principal below, interest above.
    const qreal barWidth = std::max<qreal>(1, slot * 0.7);
    for (int i = 0; i < static_cast<int>(years.size()); ++i) {
        const auto& y = years[i];
        const qreal left = plot.left() + slot * i + (slot - barWidth) / 2;
        const double principal = static_cast<double>(y.principal);
        const double interest = static_cast<double>(std::max<Cents>(0, y.interest));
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
    painter.setPen(QPen(kBalance, std::max<qreal>(1, line / 8)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    // Each month with a one-off payment, at its balance after the payment.
    for (const tellarby::ScheduleMonth& m : schedule.months) {
        if (m.lump > 0) {
            mark(QPointF(plot.left() + slot * monthPosition(schedule, m.month),
                         yBalance(static_cast<double>(m.balance))));
        }
    }

    // Axes and year labels, as many as fit.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomRight(), plot.topRight());
    // Loan years 1, 2, … or calendar years.
    const int lastYear = years.empty() ? count : years.back().year;
    const qreal labelWidth = metrics.horizontalAdvance(QString::number(lastYear)) + line;
    int every = 1;
    while (slot * every < labelWidth) every = every == 1 ? 5 : every * 2;
    for (int i = 0; i < static_cast<int>(years.size()); ++i) {
        const int year = years[i].year;
        if (i != 0 && year % every != 0) continue;
        painter.drawText(QRectF(plot.left() + slot * i, plot.bottom() + line * 0.2, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, QString::number(year));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Year"));
    painter.restore();
}
