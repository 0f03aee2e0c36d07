// Writes pictures of the program's windows into the folder given as the
// only argument: the main window at start-up and in each mode after a
// computation, and with the disclaimer shown. Run by scripts/screenshots
// under the offscreen platform, in the language the environment chooses.
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/RadioGroup.h"
#include "print/Preview.h"
#include "ui/Language.h"
#include "ui/Main.h"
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
    tellarby::destroyWindows();
    return ok ? 0 : 1;
}
