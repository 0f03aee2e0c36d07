// The payment schedule as a banded report: a title with the summary and
// the picture, the column headings at the top of every page, one line per
// month (or year) with its date and one-off payment when the plan has
// them, and "Page k of N" at the foot. Prepared by the report
// engine, so the preview, the printer and PDF get the same pages.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "calc/PaymentSchedule.h"
#include "calc/RegionalSettings.h"
#include "print/ScheduleLayout.h"

class QIODevice;
class TQRBand;
class TQRLabel;
class TQRSysData;
class TQuickReport;

class TQRScheduleReport : public QObject {
    Q_OBJECT
public:
    TQRScheduleReport(const tellarby::PaymentSchedule& schedule,
                      const tellarby::RegionalSettings& settings, bool byYear);
    ~TQRScheduleReport() override;

    TQuickReport* Rep;
    TQRBand* Title;
    TQRBand* PageHeader;
    TQRBand* Detail;
    TQRBand* PageFooter;
    TQRSysData* lblPage;

private:
    void RepNeedData(bool& MoreData);

    const tellarby::PaymentSchedule& schedule_;
    tellarby::MoneyFormat money_;
    tellarby::ScheduleTable table_;
    std::size_t next_ = 0;
    std::vector<TQRLabel*> cells_;
};

// Prepares the report and shows it through the engine's preview hook.
void previewSchedule(const tellarby::PaymentSchedule& schedule,
                     const tellarby::RegionalSettings& settings, bool byYear);

// Needs a QApplication (the offscreen platform will do). Writes the pages
// the preview shows to a PDF file; raises tellarby::Exception when the file
// cannot be written.
void writeSchedulePdf(const tellarby::PaymentSchedule& schedule,
                      const tellarby::RegionalSettings& settings, bool byYear,
                      const QString& fileName);
// The same into an open device, which sees every write.
void writeSchedulePdf(const tellarby::PaymentSchedule& schedule,
                      const tellarby::RegionalSettings& settings, bool byYear, QIODevice* device);
