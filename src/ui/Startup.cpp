#include "ui/Startup.h"

#include "platform/Application.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "report/QuickReport.h"
#include "ui/About.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/PlanFile.h"

namespace tellarby {

void createWindows() {
    destroyWindows();
    createQRPrinter();
    frmMain = new TfrmMain;
    QRPaymentChart = new TQRPaymentChart;
    QRPaymentChart->setSource(frmMain);
    QRPaymentChart->hide();
    FmPreview = new TFmPreview;
    FmPreview->hide();
    AboutBox = new TAboutBox;
    AboutBox->hide();
}

void destroyWindows() {
    delete AboutBox;
    AboutBox = nullptr;
    delete FmPreview;
    FmPreview = nullptr;
    delete QRPaymentChart;
    QRPaymentChart = nullptr;
    delete frmMain;
    frmMain = nullptr;
}

void openPlans(const QStringList& fileNames) {
    for (const QString& fileName : fileNames)
        openPlanWindow(fileName, frmMain, frmMain->regionalSettings());
}

int runProgram(Application& app) {
    // Before any window exists, so that every caption is made in it.
    const InstalledLanguage language(chooseLanguage(languageEnvironment()));
    createQRPrinter();
    app.setTitle(QString::fromLatin1(kProgramTitle));
    createWindows();
    // The other windows stay hidden or modal over it, so closing the main
    // window closes the last one and ends the loop.
    frmMain->show();
    // Qt has taken its own options from the arguments; the rest name plans.
    atEdge([&app] { openPlans(app.arguments().mid(1)); });
    const int code = app.exec();
    destroyWindows();
    return code;
}

}  // namespace tellarby
