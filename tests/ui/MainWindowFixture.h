// The program's windows made as start-up makes them, the main window shown
// and active, messages recorded instead of shown; and the tables the core
// computes, to compare the grid with.
#pragma once

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "calc/CalcMode.h"
#include "calc/GridPlaceholders.h"
#include "calc/SpreadTable.h"
#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/MessageRecorder.h"
#include "platform/RadioGroup.h"
#include "platform/StringAlignGrid.h"
#include "ui/Main.h"
#include "ui/Startup.h"

// Messages and texts print as text when a check fails.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

struct Figures {
    double loan = 100000, years = 30, rate = 8.75, payment = 786.7;
    int loanStep = 3, rateStep = 3, paymentStep = 3;
};

// The grid as the core fills it for these figures; the corner holds the
// mode's placeholder label, which only the reset writes.
inline tellarby::GridTexts coreTable(tellarby::CalcMode mode, const Figures& f = {}) {
    tellarby::SpreadFigures inputs;
    inputs.loanValue = f.loan;
    inputs.yearsValue = f.years;
    inputs.rateValue = f.rate;
    inputs.paymentValue = f.payment;
    inputs.loanStep = f.loanStep;
    inputs.rateStep = f.rateStep;
    inputs.paymentStep = f.paymentStep;
    tellarby::GridTexts table;
    tellarby::CalculateSpreadTable(mode, inputs, table, tellarby::RegionalSettings::unitedStates());
    table.cells[0][0] = std::string(tellarby::placeholdersFor(mode).corner);
    return table;
}

// The grid's texts in the same shape.
inline tellarby::GridTexts gridTexts() {
    tellarby::GridTexts table;
    for (int r = 0; r < tellarby::kGridRows; ++r) {
        for (int c = 0; c < tellarby::kGridColumns; ++c) {
            table.cells[r][c] = frmMain->grdPayment->cell(c, r).toStdString();
        }
    }
    return table;
}

inline tellarby::GridTexts placeholderTable(tellarby::CalcMode mode) {
    tellarby::GridTexts table;
    tellarby::writePlaceholders(mode, table);
    return table;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = tellarby::Application::instance();
        ASSERT_NE(app_, nullptr);
        lastResortBefore_ = app_->lastResortCatches();
        tellarby::createWindows();
        frmMain->show();
        frmMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain));
    }
    void TearDown() override {
        tellarby::destroyWindows();
        // Every failure of the window's handlers, the known ones included,
        // is caught at the handler's edge: none unwinds through Qt.
        EXPECT_EQ(app_->lastResortCatches(), lastResortBefore_)
            << "an exception reached Application::notify";
    }

    static void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    static void chooseMode(int item) { click(frmMain->rgCalculate->button(item)); }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Leaves the field with Tab, as a person finishing an entry would.
    static void leave(TFnpNumericEdit* field) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // Moves the focus out of the entry fields (whose exit recomputes).
    static void focusAwayFromFields() {
        frmMain->rgCalculate->button(frmMain->rgCalculate->itemIndex())->setFocus();
    }

    MessageRecorder messages;

private:
    tellarby::Application* app_ = nullptr;
    int lastResortBefore_ = 0;
};
