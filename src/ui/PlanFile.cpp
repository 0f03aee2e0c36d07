#include "ui/PlanFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "platform/MessageService.h"
#include "ui/FileDialogs.h"
#include "ui/ScheduleWindow.h"

namespace tellarby {

namespace {

// A plan is a few hundred bytes; anything far larger is some other file.
constexpr qint64 kLargestPlan = 1 << 20;

void cannotOpen(const QString& fileName, const QString& reason) {
    messageService().information(
        QCoreApplication::translate("PlanFile", "The plan %1 could not be opened: %2")
            .arg(fileName, reason));
}

}  // namespace

QString planFileFilter() {
    return QCoreApplication::translate("PlanFile", "Tellarby plans (*.tellarby);;All files (*)");
}

std::optional<PaymentSchedule> readPlanFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        cannotOpen(fileName, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargestPlan + 1);
    if (bytes.size() > kLargestPlan) {
        cannotOpen(fileName, QCoreApplication::translate(
                                 "PlanFile", "The file is too large to be a Tellarby plan."));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        cannotOpen(fileName, file.errorString());
        return std::nullopt;
    }
    try {
        return computeSchedule(readPlan(std::string_view(bytes.constData(), bytes.size())));
    } catch (const PlanError& e) {
        QString reason = QCoreApplication::translate(e.context(), e.text().c_str());
        if (reason.contains(QLatin1String("%1")))
            reason = reason.arg(QString::fromStdString(e.argument()));
        cannotOpen(fileName, reason);
    } catch (const ScheduleError& e) {
        cannotOpen(fileName, ScheduleWindow::refusal(e));
    }
    return std::nullopt;
}

bool writePlanFile(const QString& fileName, const ScheduleTerms& terms) {
    const std::string bytes = writePlan(terms);
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()) &&
        file.commit()) {
        return true;
    }
    messageService().information(
        QCoreApplication::translate("PlanFile", "The plan could not be saved to %1: %2")
            .arg(fileName, file.errorString()));
    return false;
}

ScheduleWindow* openPlanWindow(const QString& fileName, QWidget* owner,
                               const RegionalSettings& settings) {
    const std::optional<PaymentSchedule> schedule = readPlanFile(fileName);
    if (!schedule) return nullptr;
    auto* window = new ScheduleWindow(*schedule, settings, owner);
    window->show();
    window->activateWindow();
    return window;
}

ScheduleWindow* choosePlanWindow(QWidget* dialogParent, QWidget* owner,
                                 const RegionalSettings& settings) {
    const QString fileName = fileDialogs().openFileName(
        dialogParent, QCoreApplication::translate("PlanFile", "Open Plan"), planFileFilter());
    return fileName.isEmpty() ? nullptr : openPlanWindow(fileName, owner, settings);
}

}  // namespace tellarby
