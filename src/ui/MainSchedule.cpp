// The main window's way to a cell's payment schedule: the right-click
// menu's "Payment Schedule…", Ctrl+D for the centre cell, and a
// double-click on a body cell; and to a saved plan's, "Open Plan…" (Ctrl+O).
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QWindow>
#include <functional>
#include <optional>
#include <utility>

#include "calc/PaymentSchedule.h"
#include "calc/SpreadTable.h"
#include "controls/FnpNumericEdit.h"
#include "platform/Application.h"
#include "platform/MessageService.h"
#include "platform/RadioGroup.h"
#include "platform/StringAlignGrid.h"
#include "ui/Main.h"
#include "ui/PlanFile.h"
#include "ui/ScheduleWindow.h"

namespace {

// The grid's texts as a double-click began: a double-click opens a schedule
// only for a cell that showed it then, never for the table that its own
// first click put in place of the placeholders or of a table of other
// figures (that click leaves an entry field and clicks the grid, and each
// recomputes). The texts are taken as the window gets each press, before
// the focus moves; the double-click's second press comes before it.
class TextsBeforeDoubleClick : public QObject {
public:
    explicit TextsBeforeDoubleClick(TStringAlignGrid* grid) : QObject(grid), grid_(grid) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool unchanged(int col, int row) const {
        for (auto [c, r] : {std::pair{col, row}, std::pair{col, 0}, std::pair{0, row}}) {
            if (beforeFirstPress_.value(r * tellarby::kGridColumns + c) != grid_->cell(c, r))
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType() &&
            watched == grid_->window()->windowHandle()) {
            beforeFirstPress_ = std::exchange(beforeLastPress_, QStringList());
            for (int r = 0; r < tellarby::kGridRows; ++r)
                for (int c = 0; c < tellarby::kGridColumns; ++c)
                    beforeLastPress_ << grid_->cell(c, r);
        }
        return false;
    }

private:
    TStringAlignGrid* grid_;
    QStringList beforeFirstPress_, beforeLastPress_;
};

// A press of any button but the left one on the grid leaves the focus
// where it is: leaving an entry field recomputes the table, and only what a
// left click does may do that. A menu the mouse opens on the grid is for no
// cell until the grid names a body cell.
class GridPointer : public QObject {
public:
    GridPointer(TStringAlignGrid* grid, std::function<void()> menuForNoCell)
        : QObject(grid),
          grid_(grid),
          policy_(grid->focusPolicy()),
          menuForNoCell_(std::move(menuForNoCell)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window gets the press before any control, and before the
        // control under the pointer takes the focus.
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType() &&
            watched == grid_->window()->windowHandle()) {
            const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            grid_->setFocusPolicy(left ? policy_ : Qt::FocusPolicy(policy_ & ~Qt::ClickFocus));
        } else if (event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse &&
                   (watched == grid_ || watched == grid_->viewport())) {
            menuForNoCell_();
        }
        return false;
    }

private:
    TStringAlignGrid* grid_;
    Qt::FocusPolicy policy_;
    std::function<void()> menuForNoCell_;
};

bool isBodyCell(int col, int row) {
    return col >= 1 && col < tellarby::kGridColumns && row >= 1 && row < tellarby::kGridRows;
}

// The figures and steps the window holds now, read once; reading them
// changes nothing (a zero term is taken as 30 on this copy only).
std::optional<tellarby::SpreadFigures> currentFigures(TfrmMain& w) {
    tellarby::SpreadFigures f;
    try {
        f.loanValue = w.edtLoan->Value();
        f.yearsValue = w.edtTerm->Value();
        f.rateValue = w.edtInterest->Value();
        f.paymentValue = w.edtPayment->Value();
    } catch (const tellarby::EConvertError&) {
        return std::nullopt;
    }
    f.loanStep = w.rgLoan->itemIndex();
    f.rateStep = w.rgInterest->itemIndex();
    f.paymentStep = w.rgPayments->itemIndex();
    return f;
}

// The schedule's figures for a body cell, when the grid shows the table of
// the current figures and the cell has a schedule.
std::optional<tellarby::ScheduleTerms> scheduleTermsAt(TfrmMain& w, int mode, int col, int row,
                                                       const tellarby::RegionalSettings& settings) {
    if (!isBodyCell(col, row) || w.pnlDisclaim->isVisible()) return std::nullopt;
    const QString body = w.grdPayment->cell(col, row).trimmed();
    if (body.isEmpty() || body == QLatin1String("n/a")) return std::nullopt;
    std::optional<tellarby::SpreadFigures> figures = currentFigures(w);
    if (!figures) return std::nullopt;
    const auto calcMode = static_cast<tellarby::CalcMode>(mode);
    // The placeholder grid, or a grid left from other figures, does not
    // show the cell's texts for these figures: no schedule then.
    tellarby::GridTexts table;
    try {
        tellarby::SpreadFigures copy = *figures;
        tellarby::CalculateSpreadTable(calcMode, copy, table, settings);
    } catch (const tellarby::Exception&) {
        // A later cell may fail; the cells written before it still count.
    }
    for (auto [c, r] : {std::pair{col, row}, std::pair{col, 0}, std::pair{0, row}}) {
        if (QString::fromStdString(table.cells[r][c]) != w.grdPayment->cell(c, r))
            return std::nullopt;
    }
    try {
        const tellarby::ScheduleTerms terms =
            tellarby::cellScheduleTerms(calcMode, *figures, col, row, settings);
        if (terms.loan <= 0 || terms.payment <= 0) return std::nullopt;
        return terms;
    } catch (const tellarby::Exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool TfrmMain::hasSchedule(int col, int row) {
    return scheduleTermsAt(*this, FCalcMode(), col, row, FSettings).has_value();
}

ScheduleWindow* TfrmMain::openSchedule(int col, int row) {
    const std::optional<tellarby::ScheduleTerms> terms =
        scheduleTermsAt(*this, FCalcMode(), col, row, FSettings);
    if (!terms) return nullptr;
    // One window per cell: the open one comes to the front.
    for (ScheduleWindow* open : findChildren<ScheduleWindow*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible() && open->cellTerms() == *terms) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    tellarby::PaymentSchedule schedule;
    try {
        schedule = tellarby::computeSchedule(*terms);
    } catch (const tellarby::ScheduleError& e) {
        tellarby::messageService().information(ScheduleWindow::refusal(e));
        return nullptr;
    }
    auto* window = new ScheduleWindow(schedule, FSettings, this);
    window->show();
    window->activateWindow();
    return window;
}

void TfrmMain::createScheduleCommands() {
    mnuPopSchedule = new QAction(tr("Payment &Schedule…"), mnuPop);
    mnuPopSchedule->setObjectName(QStringLiteral("mnuPopSchedule"));
    // Shown beside the item; while the menu is open it chooses the item.
    mnuPopSchedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuPopSchedule->setShortcutContext(Qt::WidgetShortcut);
    mnuPopSchedule->setShortcutVisibleInContextMenu(true);
    mnuPop->insertAction(N1, mnuPopSchedule);
    connect(mnuPop, &QMenu::aboutToShow, this, [this] {
        // Taken now: the menu hides before its item reports the choice.
        FScheduleCol = FMenuCol;
        FScheduleRow = FMenuRow;
        FMenuCol = tellarby::kCentreColumn;
        FMenuRow = tellarby::kCentreRow;
        tellarby::atEdge(
            [this] { mnuPopSchedule->setEnabled(hasSchedule(FScheduleCol, FScheduleRow)); });
    });
    connect(mnuPopSchedule, &QAction::triggered, this,
            tellarby::edge([this] { openSchedule(FScheduleCol, FScheduleRow); }));

    actSchedule = new QAction(tr("Payment Schedule of the centre cell"), this);
    actSchedule->setObjectName(QStringLiteral("actSchedule"));
    actSchedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    actSchedule->setShortcutContext(Qt::WindowShortcut);
    addAction(actSchedule);
    connect(actSchedule, &QAction::triggered, this, tellarby::edge([this] {
                openSchedule(tellarby::kCentreColumn, tellarby::kCentreRow);
            }));

    // In the menu and, like Ctrl+D, anywhere in the window.
    mnuPopOpenPlan = new QAction(tr("&Open Plan…"), mnuPop);
    mnuPopOpenPlan->setObjectName(QStringLiteral("mnuPopOpenPlan"));
    mnuPopOpenPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuPopOpenPlan->setShortcutContext(Qt::WindowShortcut);
    mnuPop->insertAction(N1, mnuPopOpenPlan);
    addAction(mnuPopOpenPlan);
    connect(mnuPopOpenPlan, &QAction::triggered, this,
            tellarby::edge([this] { tellarby::choosePlanWindow(this, this, FSettings); }));
    wireScheduleToGrid(grdPayment);
}

void TfrmMain::wireScheduleToGrid(TStringAlignGrid* grid) {
    auto* before = new TextsBeforeDoubleClick(grid);
    new GridPointer(grid, [this] {
        FMenuCol = -1;
        FMenuRow = -1;
    });
    connect(grid, &TStringAlignGrid::cellDoubleClicked, this,
            tellarby::edge([this, before](int col, int row) {
                if (before->unchanged(col, row)) openSchedule(col, row);
            }));
    // The grid reports the cell before its menu opens.
    connect(grid, &TStringAlignGrid::cellMenuRequested, this,
            [this](int col, int row, const QPoint&) {
                // From the keyboard (-1, -1): the centre cell.
                FMenuCol = col < 0 ? tellarby::kCentreColumn : col;
                FMenuRow = row < 0 ? tellarby::kCentreRow : row;
            });
}
