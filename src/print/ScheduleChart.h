// The picture of a payment schedule: the balance at each year's end as a
// line, and each year's payments as a bar split into principal and
// interest. Painted into any QPainter, so the window, the preview, the
// printer and PDF draw the same picture.
#pragma once

#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "calc/PaymentSchedule.h"

class QFontMetricsF;
class QPainter;

// Paints into `area` (in the painter's coordinates) with the painter's
// current font for its labels, on the palette's base in its text colour;
// leaves the painter's state as it found it.
void paintScheduleChart(QPainter& painter, const QRectF& area,
                        const tellarby::PaymentSchedule& schedule,
                        const tellarby::MoneyFormat& money, const QPalette& palette);

// The legend's entries (swatch and caption) laid out from the font's
// metrics at the top of `area`: left to right, on as many lines as the
// width takes. The least width shows every entry whole.
// With `lumps`, an entry for the one-off payments' mark follows.
std::vector<QRectF> scheduleChartLegend(const QFontMetricsF& metrics, const QRectF& area,
                                        bool lumps = false);

// The least size that shows every label whole.
QSizeF scheduleChartMinimumSize(const QFontMetricsF& metrics,
                                const tellarby::PaymentSchedule& schedule,
                                const tellarby::MoneyFormat& money);

// Black on white, whatever the screen's theme: for paper.
QPalette paperPalette();
