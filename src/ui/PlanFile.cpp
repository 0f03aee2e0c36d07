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

// Enough of a name from the file to recognise it; all of a path.
constexpr qsizetype kShownKey = 40;
constexpr qsizetype kShownPath = 160;

// Text from outside (a path, a key read from the file) as a message shows
// it: control characters as U+FFFD, and a long text cut with an ellipsis,
// so that a foreign file cannot make the message unreadable or unbounded.
QString shownInMessage(const QString& text, qsizetype limit) {
    QString shown;
    for (const QChar c : text.left(limit))
        shown += c.category() == QChar::Other_Control ? QChar(QChar::ReplacementCharacter) : c;
    if (text.size() > limit) shown += QChar(0x2026);
    return shown;
}

void cannotOpen(const QString& fileName, const QString& reason) {
    messageService().information(
        QCoreApplication::translate("PlanFile", "The plan %1 could not be opened: %2")
            .arg(shownInMessage(fileName, kShownPath), reason));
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
            reason = reason.arg(shownInMessage(QString::fromStdString(e.argument()), kShownKey));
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
