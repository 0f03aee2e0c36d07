// What assistive tools announce for the main window's controls. The entry
// fields and the increment groups are named by the labels beside them,
// which change with the mode, so this runs again after every mode switch.
#include <QAction>
#include <QFrame>

#include "calc/CalcMode.h"
#include "controls/FnpNumericEdit.h"
#include "controls/UrlLabel.h"
#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/StringAlignGrid.h"
#include "ui/Main.h"
#include "ui/MainLayout.h"

namespace {

// A caption as a name: "PMT:" is announced as "PMT".
QString nameFrom(const TLabel* label) {
    QString name = label->text().trimmed();
    if (name.endsWith(u':')) name.chop(1);
    return name;
}

struct TableWords {
    const char* name;
    const char* description;
};

// By calculation mode.
const TableWords kTables[] = {
    {"Monthly payments", "Loan amounts down, interest rates across"},
    {"Loan amounts", "Monthly payments down, interest rates across"},
    {"Interest rates", "Loan amounts down, monthly payments across"},
};

}  // namespace

void TfrmMain::describeControls() {
    // A hidden field or group keeps the name it had; these are the names
    // of the ones that start hidden.
    if (edtPayment->accessibleName().isEmpty())
        edtPayment->setAccessibleName(QStringLiteral("PMT"));
    if (rgPayments->accessibleName().isEmpty())
        rgPayments->setAccessibleName(QStringLiteral("Increment Payments By"));

    const std::pair<TLabel*, QPoint> rows[] = {
        {lbl1, kFirstRow}, {lbl2, kSecondRow}, {lbl3, kThirdRow}};
    for (TFnpNumericEdit* field : {edtLoan, edtTerm, edtInterest, edtPayment}) {
        if (field->isHidden()) continue;
        for (const auto& [label, place] : rows) {
            if (field->pos() != place) continue;
            field->setAccessibleName(nameFrom(label));
            label->setBuddy(field);
        }
    }
    edtLoan->setAccessibleDescription(QStringLiteral("Loan amount"));
    edtTerm->setAccessibleDescription(QStringLiteral("Term of the loan in years"));
    edtInterest->setAccessibleDescription(QStringLiteral("Annual interest rate in percent"));
    edtPayment->setAccessibleDescription(QStringLiteral("Monthly payment"));

    rgCalculate->setAccessibleName(nameFrom(Label7));
    rgCalculate->setAccessibleDescription(
        QStringLiteral("What the table works out: payments, loan amounts or interest rates"));
    for (TRadioGroup* group : {rgLoan, rgInterest, rgPayments}) {
        if (group->isHidden()) continue;
        const bool left = group->pos() == kLeftGroup;
        group->setAccessibleName(nameFrom(left ? lblLeft : lblRight));
        group->setAccessibleDescription(left ? QStringLiteral("Step between the table's rows")
                                             : QStringLiteral("Step between the table's columns"));
    }

    // The icon-only buttons are named by their tooltips.
    const std::pair<TExplorerButton*, const char*> buttons[] = {
        {btnPrint, "Shows the table as it will be printed"},
        {btnDisclaim, "Shows the disclaimer"},
        {btnHelp, "About this program and its maker"},
        {btnExit, "Ends the program"},
    };
    for (const auto& [button, description] : buttons) {
        button->setAccessibleName(button->toolTip());
        button->setAccessibleDescription(QLatin1String(description));
    }
    btnAgree->setAccessibleName(btnAgree->text().trimmed());
    btnAgree->setAccessibleDescription(
        QStringLiteral("Accepts the disclaimer and gives the window back"));
    pnlDisclaim->setAccessibleName(QStringLiteral("Disclaimer"));
    lblTitle->setAccessibleDescription(QStringLiteral("Click for About"));

    const int mode = FCalcMode();
    const TableWords& table = kTables[mode >= 0 && mode <= 2 ? mode : 0];
    grdPayment->setAccessibleName(QLatin1String(table.name));
    grdPayment->setAccessibleDescription(QLatin1String(table.description));
}
