// The picture of a payment schedule: the balance at each year's end as a
// line, and each year's payments as a bar split into principal and
// interest. Painted into any QPainter, so the window, the preview, the
// printer and PDF draw the same picture.
#pragma once

#include <QRectF>

#include "calc/PaymentSchedule.h"

class QPainter;

// Paints into `area` (in the painter's coordinates) with the painter's
// current font for its labels; leaves the painter's state as it found it.
void paintScheduleChart(QPainter& painter, const QRectF& area,
                        const tellarby::PaymentSchedule& schedule,
                        const tellarby::MoneyFormat& money);
