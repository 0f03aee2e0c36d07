// Prints the payment chart through the real main window, as a user would:
// types a loan amount without leaving the field, presses Print Preview,
// and presses Print in the preview window. Used by cups_print_test.sh with
// a real print queue. Writes the grid's rows, one per line with single
// blanks between the cells, to the file named by the first argument.
// Exit status: 0 printed, 1 printing failed, 2 bad use.
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/MessageService.h"
#include "print/Preview.h"
#include "ui/Main.h"
#include "ui/Startup.h"

namespace {

// Every message the program would show, on stderr instead of a modal box.
class MessagesToStderr : public tellarby::MessageService {
public:
    void information(const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        shown = true;
    }
    bool shown = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ROWS-FILE\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tellarby::Application app(argc, argv);
    MessagesToStderr messages;
    tellarby::setMessageService(&messages);
    tellarby::createWindows();
    frmMain->show();
    if (!QTest::qWaitForWindowExposed(frmMain)) return 1;

    // A first table enables the print command: leave the loan field once.
    frmMain->edtLoan->setFocus();
    QTest::keyClick(frmMain->edtLoan, Qt::Key_Tab);
    // Then a figure typed but not yet left: the chart must still show its table.
    frmMain->edtLoan->setFocus();
    frmMain->edtLoan->selectAll();
    QTest::keyClicks(frmMain->edtLoan, QStringLiteral("123456"));

    // Press Print as soon as the preview window is up.
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (!FmPreview->isVisible() || pressed) return;
        pressed = true;
        QTest::mouseClick(FmPreview->bbPrint, Qt::LeftButton);
    });
    poll.start(50);
    QTest::mouseClick(frmMain->btnPrint, Qt::LeftButton);
    poll.stop();

    QFile rows(QString::fromLocal8Bit(argv[1]));
    if (!rows.open(QIODevice::WriteOnly | QIODevice::Text)) return 2;
    for (int row = 0; row < frmMain->gridRowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 8; ++column)
            cells << frmMain->cellText(column, row).simplified();
        rows.write(cells.join(u' ').toUtf8() + '\n');
    }
    rows.close();

    const bool printed = pressed && !messages.shown && !FmPreview->isVisible();
    std::printf("%s\n", printed ? "printed and the window closed" : "not printed");
    tellarby::destroyWindows();
    return printed ? 0 : 1;
}
