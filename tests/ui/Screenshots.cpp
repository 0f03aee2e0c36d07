// Writes pictures of the program's windows into the folder given as the
// only argument: the main window at start-up and in each mode after a
// computation, and with the disclaimer shown; the schedule window in the
// palette of the system, in a dark palette and with a 14-point font, each
// also at its minimum size, and its preview. Run by scripts/screenshots under the offscreen
// platform, in the language the environment chooses.
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/RadioGroup.h"
#include "print/Preview.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/PlanInputs.h"
#include "ui/ScheduleWindow.h"
#include "ui/Startup.h"

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name) {
    QCoreApplication::processEvents();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(file)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

QPalette darkPalette() {
    QPalette dark;
    const QColor light(0xe6, 0xe6, 0xe6);
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, light);
    // A disabled control looks disabled, as in any dark theme.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xa8));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The centre cell's schedule with an extra payment, as it opens and at its
// least size, after `dress` has changed its palette or font.
bool saveSchedule(const QDir& folder, const QString& name,
                  const std::function<void(ScheduleWindow&)>& dress) {
    ScheduleWindow* window = frmMain->openSchedule(4, 6);
    if (!window) {
        std::fprintf(stderr, "screenshots: no schedule for the centre cell\n");
        return false;
    }
    window->edtExtra->SetValue(200);
    window->edtExtraExit();
    dress(*window);
    bool ok = save(window, folder, name);
    window->resize(1, 1);
    ok = save(window, folder, name + QStringLiteral("-minimum")) && ok;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tellarby::Application app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;

    app.setTitle(QString::fromLatin1(tellarby::kProgramTitle));
    // In the environment's language, as the program starts.
    const tellarby::InstalledLanguage language(
        tellarby::chooseLanguage(tellarby::languageEnvironment()));
    tellarby::createWindows();
    frmMain->show();
    frmMain->activateWindow();
    if (!QTest::qWaitForWindowActive(frmMain)) return 1;

    bool ok = save(frmMain, folder, QStringLiteral("main-start"));
    // Leaving the loan field computes the first table.
    QTest::keyClick(frmMain->edtLoan, Qt::Key_Tab);
    ok = save(frmMain, folder, QStringLiteral("main-payments")) && ok;
    const char* modes[] = {"main-payments", "main-loans", "main-rates"};
    for (int mode : {1, 2}) {
        QTest::mouseClick(frmMain->rgCalculate->button(mode), Qt::LeftButton);
        ok = save(frmMain, folder, QString::fromLatin1(modes[mode])) && ok;
    }
    QTest::mouseClick(frmMain->btnDisclaim, Qt::LeftButton);
    ok = save(frmMain, folder, QStringLiteral("main-disclaimer")) && ok;
    QTest::mouseClick(frmMain->btnAgree, Qt::LeftButton);

    // Both windows shrunk as far as they go.
    frmMain->resize(1, 1);
    ok = save(frmMain, folder, QStringLiteral("main-minimum")) && ok;
    QTimer::singleShot(0, frmMain, [&] {
        FmPreview->setWindowState(Qt::WindowNoState);
        FmPreview->resize(1, 1);
        ok = save(FmPreview, folder, QStringLiteral("preview-minimum")) && ok;
        FmPreview->bbCloseClick();
    });
    frmMain->btnPrintClick();

    frmMain->resize(frmMain->sizeHint());
    QTest::mouseClick(frmMain->rgCalculate->button(0), Qt::LeftButton);
    ok = saveSchedule(folder, QStringLiteral("schedule"), [](ScheduleWindow&) {}) && ok;
    ok = saveSchedule(folder, QStringLiteral("schedule-dark"),
                      [](ScheduleWindow& w) { w.setPalette(darkPalette()); }) &&
         ok;
    ok = saveSchedule(folder, QStringLiteral("schedule-14pt"),
                      [](ScheduleWindow& w) {
                          QFont font = w.font();
                          font.setPointSize(14);
                          w.setFont(font);
                      }) &&
         ok;
    // A plan: dates from January 2027 and a bonus each December for three years.
    ok = saveSchedule(folder, QStringLiteral("schedule-plan"),
                      [](ScheduleWindow& w) {
                          w.plnInputs->spnFirstYear->setValue(2027);
                          w.plnInputs->cbxFirstMonth->setCurrentIndex(1);
                          for (int month : {12, 24, 36}) {
                              w.plnInputs->spnLumpMonth->setValue(month);
                              w.plnInputs->edtLumpAmount->SetValue(5000);
                              w.plnInputs->addLump();
                          }
                      }) &&
         ok;
    // The schedule's preview, with its page controls, as it opens and at its least size.
    if (ScheduleWindow* window = frmMain->openSchedule(4, 6)) {
        QTimer::singleShot(0, frmMain, [&] {
            ok = save(FmPreview, folder, QStringLiteral("schedule-preview")) && ok;
            FmPreview->setWindowState(Qt::WindowNoState);
            FmPreview->resize(1, 1);
            ok = save(FmPreview, folder, QStringLiteral("schedule-preview-minimum")) && ok;
            FmPreview->bbCloseClick();
        });
        window->btnPreviewClick();
        window->close();
    }
    tellarby::destroyWindows();
    return ok ? 0 : 1;
}
