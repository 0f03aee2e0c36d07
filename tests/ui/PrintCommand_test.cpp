#include <QAction>
#include <QMenu>

#include "platform/ExplorerButton.h"
#include "report/QuickReport.h"
#include "ui/MainWindowFixture.h"

using tellarby::CalcMode;

namespace {

// Chooses a menu item the way a person does: right-click, then click the item.
void chooseFromMenu(QAction* item) {
    QWidget* panel = frmMain->Panel1;
    QTest::mouseClick(frmMain->windowHandle(), Qt::RightButton, {},
                      panel->mapTo(frmMain, QPoint(5, 5)));
    QMenu* menu = frmMain->mnuPop;
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// The preview hook replaced by one that notes what the engine hands it,
// instead of showing the modal preview window.
class PrintCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QRPrinter->setPreviewHook([this] {
            ++previews;
            pagesShown = QRPrinter->PageCount();
            tableShown = gridTexts();
        });
    }

    int previews = 0;
    int pagesShown = 0;
    tellarby::GridTexts tableShown;
};

TEST_F(PrintCommandTest, PreviewsTheTableOfTheFiguresAsTypedEvenBeforeTheFieldIsLeft) {
    leave(frmMain->edtLoan);
    frmMain->edtLoan->setFocus();
    QTest::keyClicks(frmMain->edtLoan, "200000");
    click(frmMain->btnPrint);  // takes no focus, so the field is never left

    Figures typed;
    typed.loan = 200000;
    EXPECT_EQ(previews, 1);
    EXPECT_GE(pagesShown, 1);
    EXPECT_EQ(tableShown.cells, coreTable(CalcMode::Payments, typed).cells);
    // The engine lets the pages go once the preview is over.
    EXPECT_EQ(QRPrinter->PageCount(), 0);

    chooseFromMenu(frmMain->mnuPopPrint);
    EXPECT_EQ(previews, 2);
}

TEST_F(PrintCommandTest, AFigureThatIsNotANumberStopsBeforeThePreview) {
    leave(frmMain->edtLoan);
    frmMain->edtInterest->setValidator(nullptr);  // past the field's rules
    frmMain->edtInterest->QLineEdit::setText("x");
    chooseFromMenu(frmMain->mnuPopPrint);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(messages.messages, QStringList{"An unidentified error has occurred."});
    EXPECT_EQ(gridTexts().cells, coreTable(CalcMode::Payments).cells);
}

}  // namespace
