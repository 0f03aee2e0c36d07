// What a screen reader is told about the main window's controls, read the
// way assistive tools read it: through the accessibility interfaces.
#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "ui/MainWindowFixture.h"

namespace {

QAccessibleInterface* accessible(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

QString nameOf(QObject* control) {
    return accessible(control)->text(QAccessible::Name);
}

QString descriptionOf(QObject* control) {
    return accessible(control)->text(QAccessible::Description);
}

struct Announced {
    const char* control;  // object name
    const char* name;
    const char* description;  // nullptr: any, but not empty
};

struct ModeCase {
    const char* name;
    int mode;
    std::vector<Announced> controls;
    std::vector<const char*> hidden;  // by the mode: a reader passes over them
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<Announced> kEveryMode = {
    {"edtTerm", "Years", "Term of the loan in years"},
    {"rgCalculate", "Calculate", nullptr},
    {"btnPrint", "Print Preview", nullptr},
    {"btnDisclaim", "Disclaimer", nullptr},
    {"btnHelp", "About...", nullptr},
    {"btnExit", "Exit", nullptr},
    {"btnAgree", "I Agree", nullptr},
};

std::vector<Announced> with(std::vector<Announced> modeOwn) {
    modeOwn.insert(modeOwn.end(), kEveryMode.begin(), kEveryMode.end());
    return modeOwn;
}

const ModeCase kModes[] = {
    {"Payments",
     0,
     with({
         {"edtLoan", "Loan", "Loan amount"},
         {"edtInterest", "Rate", "Annual interest rate in percent"},
         {"rgLoan", "Increment Loan Amounts By", "Step between the table's rows"},
         {"rgInterest", "Increment Interest Rates By", "Step between the table's columns"},
         {"grdPayment", "Monthly payments", "Loan amounts down, interest rates across"},
     }),
     {"edtPayment", "rgPayments"}},
    {"Loans",
     1,
     with({
         {"edtPayment", "PMT", "Monthly payment"},
         {"edtInterest", "Rate", "Annual interest rate in percent"},
         {"rgPayments", "Increment Payments By", "Step between the table's rows"},
         {"rgInterest", "Increment Interest Rates By", "Step between the table's columns"},
         {"grdPayment", "Loan amounts", "Monthly payments down, interest rates across"},
     }),
     {"edtLoan", "rgLoan"}},
    {"Rates",
     2,
     with({
         {"edtLoan", "Loan", "Loan amount"},
         {"edtPayment", "PMT", "Monthly payment"},
         {"rgLoan", "Increment Loan Amounts By", "Step between the table's rows"},
         {"rgPayments", "Increment Payments By", "Step between the table's columns"},
         {"grdPayment", "Interest rates", "Loan amounts down, monthly payments across"},
     }),
     {"edtInterest", "rgInterest"}},
};

// Every control a person can work with, found by walking the window's
// accessibility tree as a screen reader does.
std::vector<QAccessibleInterface*> operableControls() {
    std::vector<QAccessibleInterface*> found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        QObject* object = node->object();
        if (object &&
            (object->inherits("TFnpNumericEdit") || object->inherits("TRadioGroup") ||
             object->inherits("TExplorerButton") || object->inherits("TStringAlignGrid"))) {
            found.push_back(node);
        }
        // The grid's cells are checked with the grid.
        if (node->role() == QAccessible::Table) return;
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) walk(child);
        }
    };
    walk(accessible(frmMain));
    return found;
}

class AccessibilityTest : public MainWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AccessibilityTest, EveryControlIsAnnouncedByNameAndDescription) {
    const ModeCase& c = GetParam();
    // Through another mode first, so that every name has had to follow a switch.
    chooseMode((c.mode + 1) % 3);
    chooseMode(c.mode);
    TfrmMain& w = *frmMain;

    for (const Announced& a : c.controls) {
        auto* control = w.findChild<QWidget*>(a.control);
        ASSERT_NE(control, nullptr) << a.control;
        SCOPED_TRACE(a.control);
        EXPECT_EQ(nameOf(control), a.name);
        if (a.description) {
            EXPECT_EQ(descriptionOf(control), a.description);
        } else {
            EXPECT_FALSE(descriptionOf(control).isEmpty());
        }
    }
    for (const char* name : c.hidden) {
        EXPECT_TRUE(accessible(w.findChild<QWidget*>(name))->state().invisible) << name;
    }
    // The labels beside the fields point at them.
    const std::pair<TLabel*, int> rows[] = {{w.lbl1, 9}, {w.lbl2, 37}, {w.lbl3, 65}};
    for (const auto& [label, top] : rows) {
        QWidget* buddy = label->buddy();
        ASSERT_NE(buddy, nullptr) << label->text().toStdString();
        EXPECT_EQ(buddy->y(), top);
        EXPECT_TRUE(buddy->isVisible());
        const auto relations = accessible(buddy)->relations(QAccessible::Label);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations.front().first->object(), label);
    }

    // Nothing that shows in the tree is left unnamed or unexplained.
    const std::vector<QAccessibleInterface*> operable = operableControls();
    EXPECT_GE(operable.size(), 10u);
    for (QAccessibleInterface* control : operable) {
        SCOPED_TRACE(control->object()->objectName().toStdString());
        if (control->state().invisible) continue;
        EXPECT_FALSE(control->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(control->text(QAccessible::Description).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AccessibilityTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheGridIsATableOfItsCells) {
    leave(frmMain->edtLoan);
    TStringAlignGrid* grid = frmMain->grdPayment;
    QAccessibleInterface* table = accessible(grid);
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 12);
    ASSERT_EQ(cells->columnCount(), 8);
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "Loan / Rate");
    EXPECT_EQ(cells->cellAt(6, 4)->text(QAccessible::Name), "$786.70");
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "$697.08");
    EXPECT_EQ(cells->selectedCells(), QList{cells->cellAt(6, 4)});
    // A reader announcing a body cell gives its headings with it.
    // Qt hands the heading interfaces over unregistered: the reader deletes them.
    QAccessibleTableCellInterface* centre = cells->cellAt(6, 4)->tableCellInterface();
    const QList<QAccessibleInterface*> columnHeading = centre->columnHeaderCells();
    const QList<QAccessibleInterface*> rowHeading = centre->rowHeaderCells();
    ASSERT_EQ(columnHeading.size(), 1);
    ASSERT_EQ(rowHeading.size(), 1);
    EXPECT_EQ(columnHeading.front()->text(QAccessible::Name), grid->cell(4, 0).trimmed());
    EXPECT_EQ(rowHeading.front()->text(QAccessible::Name), grid->cell(0, 6).trimmed());
    for (QAccessibleInterface* heading : columnHeading + rowHeading) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(heading));
    }

    // A new mode's table shows through the same interface.
    chooseMode(2);
    EXPECT_EQ(cells->cellAt(6, 4)->text(QAccessible::Name), grid->cell(4, 6).trimmed());
    EXPECT_EQ(cells->cellAt(6, 4)->text(QAccessible::Name), "8.750%");
}

// A caption as a reader should hear it: no accelerator marks, no blanks
// around it.
QString spoken(QString caption) {
    caption.remove(u'&');
    return caption.trimmed();
}

// Every control with a caption is named by it; icon-only buttons by their
// tooltips; each increment item is a radio button of its named group.
TEST_F(MainWindowTest, EveryControlIsNamedByItsCaption) {
    TfrmMain& w = *frmMain;
    click(w.btnDisclaim);  // so that the notice's controls are in the tree too
    int checked = 0, radios = 0;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::Table) return;
        QObject* object = node->object();
        const QString name = node->text(QAccessible::Name);
        if (auto* button = qobject_cast<TExplorerButton*>(object)) {
            const QString caption = button->text().isEmpty() ? QString() : spoken(button->text());
            const bool iconOnly = button->options() & TExplorerButton::boIconOnly;
            EXPECT_EQ(name, iconOnly ? button->toolTip() : caption)
                << button->objectName().toStdString();
            ++checked;
        } else if (auto* item = qobject_cast<QRadioButton*>(object)) {
            EXPECT_EQ(node->role(), QAccessible::RadioButton);
            EXPECT_EQ(name, spoken(item->text()));
            EXPECT_EQ(bool(node->state().checked), item->isChecked());
            EXPECT_FALSE(node->parent()->text(QAccessible::Name).isEmpty());
            ++checked;
            ++radios;
        } else if (auto* label = qobject_cast<QLabel*>(object)) {
            EXPECT_EQ(name, spoken(label->text())) << label->objectName().toStdString();
            ++checked;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) walk(child);
        }
    };
    walk(accessible(&w));
    // The mode choice's 3 and at least the visible increment groups' 18 items.
    EXPECT_GE(radios, 3 + 9 + 9);
    EXPECT_GE(checked, 21 + 5 + 10);
    EXPECT_EQ(nameOf(w.Panel1), "Loan figures");
}

// The input panel is a Tab stop of its own, and shows it has the focus.
TEST_F(MainWindowTest, TheInputPanelShowsAFocusMark) {
    TfrmMain& w = *frmMain;
    focusAwayFromFields();
    const QImage without = w.Panel1->grab().toImage();
    w.Panel1->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w.Panel1->hasFocus());
    const QImage with = w.Panel1->grab().toImage();
    EXPECT_NE(with, without);
}

}  // namespace
