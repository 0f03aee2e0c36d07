/*
 * Shows a TStringAlignGrid to assistive tools as a table whose children are all its cells,
 * headings included, numbered row by row. A factory installed once gives each grid a
 * StringAlignGridAccessible. Its cellAt makes a GridCell for a (row, column) place on first
 * request, registers it with QAccessible's cache, and keeps the id in cells_ so that later
 * requests return the same object; the destructor deletes them. A cell stores only its place and a
 * guarded pointer to the grid, and reads text, rectangle and selection from the grid each time.
 * The static notify functions turn a changed cell or a moved selection into accessibility events.
 */
#include "platform/StringAlignGridAccessible.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/StringAlignGrid.h"

namespace {

// Drops spaces only, not tabs, so "  12.50" gives "12.50"; a text of nothing but spaces gives an
// empty string.
QString withoutLeadingBlanks(const QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ') ++blanks;
    return text.mid(blanks);
}

// One cell of the grid. It holds no text of its own: everything is read
// from the grid when asked.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Note the order: row before column, as Qt's table interfaces use, while the grid's own
    // methods take column first.
    GridCell(TStringAlignGrid* grid, int row, int column)
        : grid_(grid), row_(row), column_(column) {}

    // A cell made for a place the grid has since lost, because it shrank or was deleted, reads as
    // invalid rather than showing a stale text.
    bool isValid() const override {
        return grid_ && row_ < grid_->rowCount() && column_ < grid_->colCount();
    }
    // Cells are not QObjects of their own, so tools reach them only through the table.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    // Goes through the installed factory, so the parent is the grid's StringAlignGridAccessible,
    // which table() also returns.
    QAccessibleInterface* parent() const override {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Only the Name is answered, and it is the grid's text with leading spaces removed; every
    // other text kind is empty.
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return withoutLeadingBlanks(grid_->cell(column_, row_));
    }
    void setText(QAccessible::Text, const QString&) override {}

    // cellRect is in the grid's coordinates; only its corner is mapped to the screen, because the
    // size is the same in both.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = grid_->cellRect(column_, row_);
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }

    // Row 0 is checked first, so the corner cell (0, 0) counts as a column heading.
    QAccessible::Role role() const override {
        if (row_ == 0) return QAccessible::ColumnHeader;
        if (column_ == 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    // A cell is invisible when the grid is hidden or when the cell lies outside the grid's
    // contents. That happens because the grid never scrolls and cuts such cells off. Only body
    // cells can be selected or focused, and the selected one is focused only while the grid has
    // the keyboard focus.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        if (!grid_->isEnabled()) s.disabled = true;
        if (!grid_->isVisible() ||
            !grid_->contentsRect().intersects(grid_->cellRect(column_, row_)))
            s.invisible = true;
        if (row_ > 0 && column_ > 0) {
            s.selectable = true;
            s.focusable = true;
            if (isSelected()) {
                s.selected = true;
                s.focused = grid_->hasFocus();
            }
        }
        return s;
    }

    // Only the table-cell interface is offered; any other kind yields nullptr.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && grid_->col() == column_ && grid_->row() == row_;
    }
    // The heading of a body cell is row 0 of its column; a cell in the heading row has none.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (row_ == 0 || !table()) return {};
        return {table()->tableInterface()->cellAt(0, column_)};
    }
    // Row headings are column 0 of the same row; a cell in that column has none.
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (column_ == 0 || !table()) return {};
        return {table()->tableInterface()->cellAt(row_, 0)};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    // Cells never span, so each covers exactly one row and one column.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // QPointer becomes null when the grid is deleted, which isValid and the other guards check
    // before they touch it.
    QPointer<TStringAlignGrid> grid_;
    int row_;
    int column_;
};

// Answers only for the TStringAlignGrid class name on a widget. Returning nullptr lets Qt try its
// other factories.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStringAlignGrid") && object && object->isWidgetType()) {
        return new StringAlignGridAccessible(static_cast<TStringAlignGrid*>(object));
    }
    return nullptr;
}

}  // namespace

StringAlignGridAccessible::StringAlignGridAccessible(TStringAlignGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

// The cache owns the registered cells; deleting them by id here removes them from it together with
// the table.
StringAlignGridAccessible::~StringAlignGridAccessible() {
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

// The function-local static runs its initialiser only once, so repeated calls install the factory
// a single time.
void StringAlignGridAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

TStringAlignGrid* StringAlignGridAccessible::grid() const {
    return static_cast<TStringAlignGrid*>(widget());
}

void* StringAlignGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Every cell counts, heading cells included: 5 rows by 4 columns give 20 children.
int StringAlignGridAccessible::childCount() const {
    return rowCount() * columnCount();
}

// Children run row by row: with 4 columns, index 9 is row 2, column 1. A grid with no columns has
// no children.
QAccessibleInterface* StringAlignGridAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
}

// The inverse of child(): row × columns + column, and -1 for anything that is not a cell of this
// table.
int StringAlignGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || cell->table() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Tools give screen coordinates, which are mapped into the grid first. Every cell is searched in
// turn, and a point on a grid line or outside the cells finds none.
QAccessibleInterface* StringAlignGridAccessible::childAt(int x, int y) const {
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (grid()->cellRect(c, r).contains(local)) return cellAt(r, c);
        }
    }
    return nullptr;
}

QAccessibleInterface* StringAlignGridAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* StringAlignGridAccessible::summary() const {
    return nullptr;
}

// An out-of-range place yields nullptr. A known place is looked up by its stored id, and a new one
// is created and registered, so each place has exactly one interface for the table's lifetime.
QAccessibleInterface* StringAlignGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    const auto place = std::make_pair(row, column);
    const auto found = cells_.find(place);
    if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
    auto* cell = new GridCell(grid(), row, column);
    cells_[place] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

// The grid keeps a single current cell, so the count is always one.
int StringAlignGridAccessible::selectedCellCount() const {
    return 1;
}

// The grid reports column and row; cellAt wants them row first.
QList<QAccessibleInterface*> StringAlignGridAccessible::selectedCells() const {
    return {cellAt(grid()->row(), grid()->col())};
}

// A column's description is its heading in row 0, and a row's is its heading in column 0.
QString StringAlignGridAccessible::columnDescription(int column) const {
    return withoutLeadingBlanks(grid()->cell(column, 0));
}

int StringAlignGridAccessible::columnCount() const {
    return grid()->colCount();
}

// The selection is one cell, so whole columns and rows are never reported selected, and requests
// to change them are refused.
int StringAlignGridAccessible::selectedColumnCount() const {
    return 0;
}

QList<int> StringAlignGridAccessible::selectedColumns() const {
    return {};
}

QString StringAlignGridAccessible::rowDescription(int row) const {
    return withoutLeadingBlanks(grid()->cell(0, row));
}

int StringAlignGridAccessible::rowCount() const {
    return grid()->rowCount();
}

int StringAlignGridAccessible::selectedRowCount() const {
    return 0;
}

QList<int> StringAlignGridAccessible::selectedRows() const {
    return {};
}

bool StringAlignGridAccessible::isColumnSelected(int) const {
    return false;
}

bool StringAlignGridAccessible::isRowSelected(int) const {
    return false;
}

bool StringAlignGridAccessible::selectRow(int) {
    return false;
}

bool StringAlignGridAccessible::selectColumn(int) {
    return false;
}

bool StringAlignGridAccessible::unselectRow(int) {
    return false;
}

bool StringAlignGridAccessible::unselectColumn(int) {
    return false;
}

void StringAlignGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Cells read the grid whenever asked and check their place against its
    // size, so there is nothing to bring up to date.
}

// When no tool listens, this returns at once and no cell interface is created. Otherwise
// NameChanged is sent, because a cell's Name is its text.
void StringAlignGridAccessible::notifyCellChanged(TStringAlignGrid* grid, int column, int row) {
    if (!QAccessible::isActive()) return;
    auto* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* cell = table ? table->tableInterface()->cellAt(row, column) : nullptr;
    if (!cell) return;
    QAccessibleEvent event(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Selection is always sent. Focus follows only while the grid has the keyboard focus, which
// matches the focused flag in GridCell::state.
void StringAlignGridAccessible::notifySelectionMoved(TStringAlignGrid* grid, int column, int row) {
    if (!QAccessible::isActive()) return;
    auto* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* cell = table ? table->tableInterface()->cellAt(row, column) : nullptr;
    if (!cell) return;
    QAccessibleEvent selection(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    if (grid->hasFocus()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
