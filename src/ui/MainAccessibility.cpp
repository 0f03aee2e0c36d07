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
    // French sets a space before the colon.
    return name.trimmed();
}

struct TableWords {
    const char* name;
    const char* description;
};

// By calculation mode.
const TableWords kTables[] = {
    {QT_TRANSLATE_NOOP("TfrmMain", "Monthly payments"),
     QT_TRANSLATE_NOOP("TfrmMain", "Loan amounts down, interest rates across")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Loan amounts"),
     QT_TRANSLATE_NOOP("TfrmMain", "Monthly payments down, interest rates across")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Interest rates"),
     QT_TRANSLATE_NOOP("TfrmMain", "Loan amounts down, monthly payments across")},
};

}  // namespace

void TfrmMain::describeControls() {
    // A hidden field or group keeps the name it had; these are the names
    // of the ones that start hidden.
    if (edtPayment->accessibleName().isEmpty()) edtPayment->setAccessibleName(tr("PMT"));
    if (rgPayments->accessibleName().isEmpty())
        rgPayments->setAccessibleName(tr("Increment Payments By"));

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
    edtLoan->setAccessibleDescription(tr("Loan amount"));
    edtTerm->setAccessibleDescription(tr("Term of the loan in years"));
    edtInterest->setAccessibleDescription(tr("Annual interest rate in percent"));
    edtPayment->setAccessibleDescription(tr("Monthly payment"));

    rgCalculate->setAccessibleName(nameFrom(Label7));
    rgCalculate->setAccessibleDescription(
        tr("What the table works out: payments, loan amounts or interest rates"));
    for (TRadioGroup* group : {rgLoan, rgInterest, rgPayments}) {
        if (group->isHidden()) continue;
        const bool left = group->pos() == kLeftGroup;
        group->setAccessibleName(nameFrom(left ? lblLeft : lblRight));
        group->setAccessibleDescription(left ? tr("Step between the table's rows")
                                             : tr("Step between the table's columns"));
    }

    // The icon-only buttons are named by their tooltips.
    const std::pair<TExplorerButton*, const char*> buttons[] = {
        {btnPrint, QT_TR_NOOP("Shows the table as it will be printed")},
        {btnDisclaim, QT_TR_NOOP("Shows the disclaimer")},
        {btnHelp, QT_TR_NOOP("About this program and its maker")},
        {btnExit, QT_TR_NOOP("Ends the program")},
    };
    for (const auto& [button, description] : buttons) {
        button->setAccessibleName(button->toolTip());
        button->setAccessibleDescription(tr(description));
    }
    btnAgree->setAccessibleName(btnAgree->text().trimmed());
    btnAgree->setAccessibleDescription(tr("Accepts the disclaimer and gives the window back"));
    pnlDisclaim->setAccessibleName(tr("Disclaimer"));
    lblTitle->setAccessibleDescription(tr("Click for About"));

    const int mode = FCalcMode();
    const TableWords& table = kTables[mode >= 0 && mode <= 2 ? mode : 0];
    grdPayment->setAccessibleName(tr(table.name));
    grdPayment->setAccessibleDescription(tr(table.description));
}
