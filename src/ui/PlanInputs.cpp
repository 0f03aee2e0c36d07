/*
 * Builds a form for the parts of a plan beyond the loan: a first-payment month and year, a table
 * of one-off payments with month and amount fields and Add/Remove buttons, a pay-off goal in
 * years, and a note line. The widget keeps no plan: showTerms fills every control from the terms
 * it is given with their signals blocked, and the user's edits leave only as signals
 * (firstPaymentEdited, addLumpRequested, removeLumpRequested, goalRequested) for the owner to
 * apply and show again. shownFirst_ keeps the first-payment month last shown so the one-off
 * month's date follows it. goalShown_ lets the goal start at the term only on the first showTerms.
 */
#include "ui/PlanInputs.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>

#include "calc/Exceptions.h"
#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/MessageService.h"

using tellarby::YearMonth;

namespace {

// Whether the user's dates put the year before the month (2027-01, 2027年1月).
bool yearFirst() {
    // Only the order of the first 'y' and 'M' counts: "yyyy/MM/dd" gives 0 < 5, so true;
    // "dd/MM/yyyy" gives false, as does a format without either letter.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    return year >= 0 && month >= 0 && year < month;
}

// A button that Enter in one of the fields never presses.
QPushButton* makeButton(const QString& text, const QString& name, const QString& accessibleName,
                        QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

// A row of several controls; the caption's mnemonic focuses `buddy`.
void addRow(QFormLayout* form, const QString& caption, QWidget* buddy, QLayout* field) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    form->addRow(label, field);
}

}  // namespace

PlanInputs::PlanInputs(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlanInputs"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);

    // Item 0 is "none", so items 1 to 12 have the month numbers as their indexes; firstPayment and
    // showTerms rely on this.
    cbxFirstMonth = new QComboBox(this);
    cbxFirstMonth->setObjectName(QStringLiteral("cbxFirstMonth"));
    cbxFirstMonth->addItem(tr("none"));
    for (int m = 1; m <= 12; ++m)
        cbxFirstMonth->addItem(QLocale().standaloneMonthName(m, QLocale::LongFormat));
    cbxFirstMonth->setAccessibleName(tr("Month of the first payment"));
    cbxFirstMonth->setAccessibleDescription(
        tr("With a month, the schedule shows each payment's date and groups years by the "
           "calendar; none shows no dates"));
    spnFirstYear = new QSpinBox(this);
    spnFirstYear->setObjectName(QStringLiteral("spnFirstYear"));
    spnFirstYear->setRange(1, 9999);
    spnFirstYear->setValue(QDate::currentDate().year());
    spnFirstYear->setGroupSeparatorShown(false);
    // With keyboard tracking off, typing 2027 reports one value when editing ends, not 2, 20 and
    // 202 on the way.
    spnFirstYear->setKeyboardTracking(false);
    // The year means nothing without a month; reportFirst and showTerms enable it only when the
    // combo is past "none".
    spnFirstYear->setEnabled(false);
    spnFirstYear->setAccessibleName(tr("Year of the first payment"));
    auto* first = new QHBoxLayout;
    // The month and year boxes follow the locale's date order, as monthText does.
    if (yearFirst()) {
        first->addWidget(spnFirstYear);
        first->addWidget(cbxFirstMonth);
    } else {
        first->addWidget(cbxFirstMonth);
        first->addWidget(spnFirstYear);
    }
    first->addStretch(1);
    addRow(form, tr("&First payment:"), cbxFirstMonth, first);

    grdLumps = new QTableWidget(0, 3, this);
    grdLumps->setObjectName(QStringLiteral("grdLumps"));
    grdLumps->setHorizontalHeaderLabels({tr("Month"), tr("Date"), tr("Amount")});
    grdLumps->setAccessibleName(tr("One-off payments"));
    grdLumps->setAccessibleDescription(tr("Delete removes the selected payment"));
    grdLumps->verticalHeader()->hide();
    grdLumps->verticalHeader()->setDefaultSectionSize(grdLumps->fontMetrics().height() + 6);
    grdLumps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdLumps->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLumps->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLumps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLumps->setTabKeyNavigation(false);
    // Shows about seven text lines of payments before scrolling.
    grdLumps->setMaximumHeight(grdLumps->fontMetrics().height() * 7);
    // Lets eventFilter take Delete and Backspace on the table.
    grdLumps->installEventFilter(this);
    form->addRow(tr("One-off pay&ments:"), grdLumps);

    spnLumpMonth = new QSpinBox(this);
    spnLumpMonth->setObjectName(QStringLiteral("spnLumpMonth"));
    // A first range only; showTerms widens it to every month of the term. Month 1 is the first
    // payment.
    spnLumpMonth->setRange(1, 12);
    spnLumpMonth->setAccessibleName(tr("Month of the one-off payment"));
    spnLumpMonth->setAccessibleDescription(tr("Months count from 1, the first payment"));
    lblLumpDate = new QLabel(this);
    lblLumpDate->setObjectName(QStringLiteral("lblLumpDate"));
    // Like the note below, no name of its own: a screen reader reads what it shows.
    edtLumpAmount = new TFnpNumericEdit(this);
    edtLumpAmount->setObjectName(QStringLiteral("edtLumpAmount"));
    edtLumpAmount->SetDecimals(2);
    // Room for a large amount even at the window's least size.
    edtLumpAmount->setMinimumWidth(
        edtLumpAmount->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) +
        edtLumpAmount->fontMetrics().height());
    edtLumpAmount->setAccessibleName(tr("Amount of the one-off payment"));
    edtLumpAmount->setAccessibleDescription(tr("Enter adds the payment"));
    btnAddLump =
        makeButton(tr("&Add"), QStringLiteral("btnAddLump"), tr("Add the one-off payment"), this);
    btnRemoveLump = makeButton(tr("&Remove"), QStringLiteral("btnRemoveLump"),
                               tr("Remove the selected one-off payment"), this);
    auto* lump = new QHBoxLayout;
    lump->addWidget(spnLumpMonth);
    lump->addWidget(lblLumpDate);
    lump->addWidget(edtLumpAmount);
    lump->addWidget(btnAddLump);
    lump->addWidget(btnRemoveLump);
    addRow(form, tr("Mon&th:"), spnLumpMonth, lump);

    spnGoalYears = new QSpinBox(this);
    spnGoalYears->setObjectName(QStringLiteral("spnGoalYears"));
    // Stays 1 to 1 until showTerms sets the maximum to the term; the suffix is set now so the box
    // reads "1 year" from the start.
    spnGoalYears->setRange(1, 1);
    showGoalYearsUnit(spnGoalYears->value());
    spnGoalYears->setAccessibleName(tr("Pay off in years"));
    btnGoal = makeButton(tr("F&ind Extra Payment"), QStringLiteral("btnGoal"),
                         tr("Find the extra payment that pays off in these years"), this);
    auto* goal = new QHBoxLayout;
    goal->addWidget(spnGoalYears);
    goal->addWidget(btnGoal);
    goal->addStretch(1);
    addRow(form, tr("&Pay off in:"), spnGoalYears, goal);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    form->addRow(lblNote);

    // Shared by the month and year boxes. showTerms blocks both, so showing terms is never
    // reported back as an edit.
    auto reportFirst = [this] {
        spnFirstYear->setEnabled(cbxFirstMonth->currentIndex() > 0);
        Q_EMIT firstPaymentEdited(firstPayment());
    };
    connect(cbxFirstMonth, &QComboBox::currentIndexChanged, this, tellarby::edge(reportFirst));
    connect(spnFirstYear, &QSpinBox::valueChanged, this, tellarby::edge(reportFirst));
    connect(spnLumpMonth, &QSpinBox::valueChanged, this, [this] { updateLumpMonthText(); });
    connect(btnAddLump, &QPushButton::clicked, this, tellarby::edge([this] { addLump(); }));
    connect(btnRemoveLump, &QPushButton::clicked, this,
            tellarby::edge([this] { removeSelectedLump(); }));
    connect(edtLumpAmount, &TFnpNumericEdit::OnKeyDown, this,
            [this](QObject*, int& key, Qt::KeyboardModifiers) {
                // The key is only read, not changed or cleared.
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    tellarby::atEdge([this] { addLump(); });
            });
    connect(spnGoalYears, &QSpinBox::valueChanged, this,
            [this](int years) { showGoalYearsUnit(years); });
    connect(btnGoal, &QPushButton::clicked, this,
            tellarby::edge([this] { Q_EMIT goalRequested(spnGoalYears->value()); }));

    setTabOrder(cbxFirstMonth, spnFirstYear);
    setTabOrder(spnFirstYear, grdLumps);
    setTabOrder(grdLumps, spnLumpMonth);
    setTabOrder(spnLumpMonth, edtLumpAmount);
    setTabOrder(edtLumpAmount, btnAddLump);
    setTabOrder(btnAddLump, btnRemoveLump);
    setTabOrder(btnRemoveLump, spnGoalYears);
    setTabOrder(spnGoalYears, btnGoal);
}

// The box starts at 1, so one and more than one are all the forms our languages need here.
void PlanInputs::showGoalYearsUnit(int years) {
    spnGoalYears->setSuffix(years == 1 ? tr(" year") : tr(" years"));
}

QString PlanInputs::monthText(YearMonth month) {
    const QDate date(month.year, month.month, 1);
    return QLocale().toString(
        date, yearFirst() ? QStringLiteral("yyyy MMMM") : QStringLiteral("MMMM yyyy"));
}

std::optional<YearMonth> PlanInputs::firstPayment() const {
    if (cbxFirstMonth->currentIndex() <= 0) return std::nullopt;
    return YearMonth{spnFirstYear->value(), cbxFirstMonth->currentIndex()};
}

void PlanInputs::showTerms(const tellarby::ScheduleTerms& terms,
                           const tellarby::MoneyFormat& money) {
    // The blockers stay in force to the end of the function. Because of them, showGoalYearsUnit
    // and updateLumpMonthText are called directly below rather than through the boxes' signals.
    const QSignalBlocker blockMonth(cbxFirstMonth), blockYear(spnFirstYear),
        blockLump(spnLumpMonth), blockGoal(spnGoalYears);
    // Set first: updateLumpMonthText at the end reads it.
    shownFirst_ = terms.firstPayment;
    cbxFirstMonth->setCurrentIndex(terms.firstPayment ? terms.firstPayment->month : 0);
    if (terms.firstPayment) spnFirstYear->setValue(terms.firstPayment->year);
    spnFirstYear->setEnabled(terms.firstPayment.has_value());

    // The current row is clamped after the rebuild: row 4 with 3 payments left becomes row 2; no
    // current row (-1) with payments present becomes row 0.
    const int selected = grdLumps->currentRow();
    // Every cell is replaced. Column 0 holds the month number that removeSelectedLump reads back.
    grdLumps->setRowCount(static_cast<int>(terms.lumps.size()));
    for (int r = 0; r < grdLumps->rowCount(); ++r) {
        const tellarby::LumpPayment& lump = terms.lumps[static_cast<std::size_t>(r)];
        const QString texts[] = {
            QString::number(lump.month),
            terms.firstPayment ? monthText(tellarby::monthDate(*terms.firstPayment, lump.month))
                               : QString(),
            QString::fromStdString(money.text(lump.amount))};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdLumps->setItem(r, c, item);
        }
    }
    // Without a first-payment month the date texts are empty, so the column is hidden.
    grdLumps->setColumnHidden(1, !terms.firstPayment);
    if (grdLumps->rowCount() > 0)
        grdLumps->setCurrentCell(std::clamp(selected, 0, grdLumps->rowCount() - 1), 0);
    btnRemoveLump->setEnabled(grdLumps->rowCount() > 0);

    // A 25-year term allows one-off months 1 to 300 and a goal of 1 to 25 years; a spin box clamps
    // its value into a narrowed range.
    spnLumpMonth->setMaximum(12 * terms.years);
    spnGoalYears->setMaximum(terms.years);
    // The goal starts at the term itself, and then keeps what the user chose.
    if (!goalShown_) spnGoalYears->setValue(terms.years);
    goalShown_ = true;
    showGoalYearsUnit(spnGoalYears->value());
    updateLumpMonthText();
}

void PlanInputs::setNote(const QString& text) {
    lblNote->setText(text);
}

QString PlanInputs::note() const {
    return lblNote->text();
}

void PlanInputs::updateLumpMonthText() {
    lblLumpDate->setText(shownFirst_
                             ? monthText(tellarby::monthDate(*shownFirst_, spnLumpMonth->value()))
                             : QString());
    // The date appears only when a first-payment month is shown, so the row does not keep an empty
    // gap.
    lblLumpDate->setVisible(shownFirst_.has_value());
}

void PlanInputs::addLump() {
    tellarby::Cents amount = 0;
    // An amount that cannot be read counts as 0, so one message covers empty, unreadable, zero and
    // negative input.
    try {
        amount = tellarby::scaledFigure(edtLumpAmount->Value(), 2);
    } catch (const tellarby::Exception&) {
        amount = 0;
    }
    // The message appears and focus returns to the amount field; nothing is reported.
    if (amount <= 0) {
        tellarby::messageService().information(tr("A one-off payment needs an amount above 0."));
        edtLumpAmount->setFocus();
        return;
    }
    Q_EMIT addLumpRequested({spnLumpMonth->value(), amount});
}

void PlanInputs::removeSelectedLump() {
    const int row = grdLumps->currentRow();
    // currentRow is -1 when nothing is selected or the table is empty.
    if (row < 0 || row >= grdLumps->rowCount()) return;
    // Reports the payment's month from column 0, not the row: a row showing 14 reports 14.
    Q_EMIT removeLumpRequested(grdLumps->item(row, 0)->text().toInt());
}

bool PlanInputs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdLumps && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare Delete or Backspace removes a payment; with a modifier the key goes on to
        // the table.
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
            key->modifiers() == Qt::NoModifier) {
            tellarby::atEdge([this] { removeSelectedLump(); });
            // Consumed, so the table does not also act on the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
