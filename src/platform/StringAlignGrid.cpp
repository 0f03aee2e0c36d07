/*
 * Shows a read-only table of text cells on a table view whose first kFixed rows and columns are
 * headings. A private model holds the texts row-major, along with per-column and per-row colours,
 * and answers both the view and screen readers. A delegate paints each cell and its grid lines
 * from the model's data and the grid's palette. The grid keeps the selected body cell in col_ and
 * row_ and pushes it into the view's selection model through showSelection; the view's own
 * selection and scrolling requests are ignored. The grid handles mouse and key input itself,
 * emitting clicked, cellDoubleClicked and cellMenuRequested, and Ctrl+C copies the whole table as
 * tab-separated text.
 */
#include "platform/StringAlignGrid.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

namespace {

// Only space characters at the start are dropped; tabs and trailing blanks stay. An all-blank text
// becomes empty.
QString withoutLeadingBlanks(const QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ') ++blanks;
    return text.mid(blanks);
}

}  // namespace

// The cells: texts, the column and row colours and the heading colour.
// Screen readers read the texts without their leading blanks, and the
// first row and column as the headings of the others.
class TStringAlignGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A flat table has no children, so any valid parent gets zero rows (and zero columns below).
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int c = index.column(), r = index.row();
        switch (role) {
            case Qt::DisplayRole:
                return text(c, r);
            case Qt::AccessibleTextRole:
                // Screen readers get the text without its leading blanks, while the display keeps
                // them for alignment.
                return withoutLeadingBlanks(text(c, r));
            case Qt::BackgroundRole:
                return background(c, r);
            case Qt::TextAlignmentRole:
                // Every cell is centred; the delegate passes this role straight to drawText.
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
            default:
                return {};
        }
    }

    // Headings come from the cells themselves: column headings from row 0 and row headings from
    // column 0. A section past the table gives an empty text.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return withoutLeadingBlanks(orientation == Qt::Horizontal ? text(section, 0)
                                                                  : text(0, section));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        // Heading cells cannot be selected, so the view never highlights a heading.
        const bool fixed = index.column() < kFixed || index.row() < kFixed;
        return fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    bool inRange(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }

    QString text(int column, int row) const {
        // The index is row times column count plus column. For example, with 5 columns, cell (2,
        // 3) is element 17. Outside the table the text is empty.
        return inRange(column, row) ? cells_[static_cast<size_t>(row) * columns_ + column]
                                    : QString();
    }

    void setText(int column, int row, const QString& text) {
        if (!inRange(column, row)) return;
        QString& current = cells_[static_cast<size_t>(row) * columns_ + column];
        // An unchanged text sends no signals at all.
        if (current == text) return;
        current = text;
        const QModelIndex changed = index(row, column);
        Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
        // A cell in row 0 or column 0 is also a heading, so the header data is reported too. Cell
        // (0, 0) reports both headers.
        if (row == 0) Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        if (column == 0) Q_EMIT headerDataChanged(Qt::Vertical, row, row);
    }

    // Headings always take the fixed colour. A body cell takes its column's colour if that is
    // valid, else its row's, else the body colour. For example, with column 3 red and row 2 blue,
    // cell (3, 2) is red.
    QColor background(int column, int row) const {
        if (column < kFixed || row < kFixed) return fixed_;
        if (colColors_[column].isValid()) return colColors_[column];
        if (rowColors_[row].isValid()) return rowColors_[row];
        return body_;
    }

    QColor colColor(int column) const {
        return column >= 0 && column < columns_ ? colColors_[column] : QColor();
    }
    QColor rowColor(int row) const { return row >= 0 && row < rows_ ? rowColors_[row] : QColor(); }

    void setColColor(int column, const QColor& color) {
        // Heading columns cannot be coloured. An invalid QColor clears a column's colour, so the
        // row or body colour shows through again.
        if (column < kFixed || column >= columns_) return;
        colColors_[column] = color;
        backgroundsChanged();
    }
    void setRowColor(int row, const QColor& color) {
        // Heading rows cannot be coloured, and an invalid colour clears a row's colour.
        if (row < kFixed || row >= rows_) return;
        rowColors_[row] = color;
        backgroundsChanged();
    }
    void setBodyColor(const QColor& color) {
        body_ = color;
        backgroundsChanged();
    }
    void setFixedColor(const QColor& color) {
        fixed_ = color;
        backgroundsChanged();
    }
    QColor fixedColor() const { return fixed_; }

    // Keeps the texts that stay inside the new size.
    void resize(int columns, int rows) {
        setRows(rows);
        setColumns(columns);
    }

private:
    void setRows(int rows) {
        if (rows == rows_) return;
        const bool fewer = rows < rows_;
        if (fewer) {
            // The begin/end pairs bracket the change so the view and selection model stay in step.
            // For example, going from 5 rows to 3 removes rows 3 to 4, and going from 3 to 5
            // inserts rows 3 to 4.
            beginRemoveRows({}, rows, rows_ - 1);
        } else {
            beginInsertRows({}, rows_, rows - 1);
        }
        rows_ = rows;
        cells_.resize(static_cast<size_t>(columns_) * rows_);  // row-major: whole rows go or come
        // New rows start with an invalid colour, which means no row colour.
        rowColors_.resize(rows_);
        if (fewer) {
            endRemoveRows();
        } else {
            endInsertRows();
        }
    }

    void setColumns(int columns) {
        if (columns == columns_) return;
        const bool fewer = columns < columns_;
        if (fewer) {
            beginRemoveColumns({}, columns, columns_ - 1);
        } else {
            beginInsertColumns({}, columns_, columns - 1);
        }
        // Row-major storage shifts every row when the width changes, so the texts are copied into
        // a fresh vector. Columns below both widths are kept: for example, going from 5 to 3
        // columns keeps columns 0 to 2 of each row.
        std::vector<QString> cells(static_cast<size_t>(columns) * rows_);
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < std::min(columns, columns_); ++c) {
                // text() still indexes with the old columns_, which changes only after the copy;
                // updating columns_ first would read the wrong cells.
                cells[static_cast<size_t>(r) * columns + c] = text(c, r);
            }
        }
        cells_ = std::move(cells);
        columns_ = columns;
        colColors_.resize(columns_);
        if (fewer) {
            endRemoveColumns();
        } else {
            endInsertColumns();
        }
    }

    void backgroundsChanged() {
        // Any colour change can affect every cell, so the whole table is reported. An empty table
        // sends nothing.
        if (rows_ > 0 && columns_ > 0) {
            Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
        }
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<QString> cells_;  // row-major
    std::vector<QColor> colColors_;
    std::vector<QColor> rowColors_;
    QColor body_ = Qt::white;
    // Also the colour of the lines between body cells.
    QColor fixed_ = QColor(0xC0, 0xC0, 0xC0);
};

// Paints a cell and the grid lines right of and below it: raised headings
// with dark lines around them, light lines between body cells, the selected
// cell in the palette's highlight colours. A disabled or unfocused grid
// looks as it does enabled and focused; there is no focus frame.
class TStringAlignGrid::Delegate : public QStyledItemDelegate {
public:
    // The delegate is a child of the grid, so it is deleted with the grid.
    Delegate(TStringAlignGrid* grid, Model* model)
        : QStyledItemDelegate(grid), grid_(grid), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // option.rect is the whole section, which includes kLine pixels for the lines to the right
        // and below; the cell is what remains. A column width w set through setColWidth gives a
        // section of w + kLine and a cell of w.
        const QRect cell = option.rect.adjusted(0, 0, -kLine, -kLine);
        const bool fixed = index.column() < kFixed || index.row() < kFixed;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = grid_->palette();
        painter->save();
        // The Active highlight is used whatever the state, so the selected cell looks the same
        // when the grid is disabled or unfocused.
        painter->fillRect(cell, selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                         : index.data(Qt::BackgroundRole).value<QColor>());
        if (fixed) {
            painter->setPen(Qt::white);
            painter->drawLine(cell.topLeft(), cell.topRight());
            painter->drawLine(cell.topLeft(), cell.bottomLeft());
            painter->setPen(palette.color(QPalette::Active, QPalette::Dark));
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
            painter->drawLine(cell.topRight(), cell.bottomRight());
        }
        painter->setFont(grid_->font());
        painter->setPen(palette.color(QPalette::Active,
                                      selected ? QPalette::HighlightedText : QPalette::WindowText));
        painter->drawText(cell, index.data(Qt::TextAlignmentRole).toInt(),
                          index.data(Qt::DisplayRole).toString());
        const QColor line = fixed ? QColor(Qt::black) : model_->fixedColor();
        // Both lines fill the kLine strip beyond the cell. Each runs kLine past the cell so the
        // corner where they meet is covered.
        painter->fillRect(cell.right() + 1, cell.top(), kLine, cell.height() + kLine, line);
        painter->fillRect(cell.left(), cell.bottom() + 1, cell.width() + kLine, kLine, line);
        painter->restore();
    }

private:
    TStringAlignGrid* grid_;
    Model* model_;
};

// The model is parented to the grid and deleted with it.
TStringAlignGrid::TStringAlignGrid(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
    setModel(model_);
    setItemDelegate(new Delegate(this, model_));
    // The headers are hidden but still hold the section sizes that set the column widths and row
    // heights. Fixed mode keeps those sizes from being dragged, and a minimum of 0 allows a
    // zero-width column or row.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setShowGrid(false);  // the delegate draws the lines, in two colours
    // The grid is sized to its table by sizeHint, so there is nothing to scroll.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Reached by a click, never by Tab.
    setFocusPolicy(Qt::ClickFocus);
    // No typing into the grid: keys other than its own go to the window.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A disabled grid swallows the mouse, its right button included, the way
    // a window of its own does; nothing behind it sees those clicks.
    setAttribute(Qt::WA_NoMousePropagation);
    // The highlight colours go into the palette, where the delegate reads them.
    setSelectedColor(Qt::yellow, Qt::black);
    setBodyColor(Qt::white);
    setDefaultColWidth(defaultColWidth_);
    setDefaultRowHeight(rowHeight_);
    // The grid starts 5 by 5, and the new sections take the default sizes set just above.
    model_->resize(5, 5);
    showSelection();
}

int TStringAlignGrid::colCount() const {
    return model_->columnCount();
}

int TStringAlignGrid::rowCount() const {
    return model_->rowCount();
}

void TStringAlignGrid::setColCount(int count) {
    // At least one body column always remains: smaller counts are raised to kFixed + 1. If the
    // selected column is cut off, the selection moves to the new last column; for example, column
    // 4 becomes column 2 when the grid shrinks to 3 columns.
    model_->resize(std::max(count, kFixed + 1), rowCount());
    col_ = std::min(col_, colCount() - 1);
    showSelection();
}

void TStringAlignGrid::setRowCount(int count) {
    model_->resize(colCount(), std::max(count, kFixed + 1));
    // The same clamping applies to the rows: the selected row moves to the new last row if it is
    // cut off.
    row_ = std::min(row_, rowCount() - 1);
    showSelection();
}

bool TStringAlignGrid::isBody(int column, int row) const {
    return column >= kFixed && column < colCount() && row >= kFixed && row < rowCount();
}

QString TStringAlignGrid::cell(int column, int row) const {
    return model_->text(column, row);
}

void TStringAlignGrid::setCell(int column, int row, const QString& text) {
    model_->setText(column, row, text);
}

int TStringAlignGrid::colWidth(int column) const {
    // The line strip is not counted in the width. A column outside the table reports 0.
    return column >= 0 && column < colCount() ? horizontalHeader()->sectionSize(column) - kLine : 0;
}

// A section holds its cell and the grid line right of or below it.
void TStringAlignGrid::setColWidth(int column, int width) {
    if (column < 0 || column >= colCount()) return;
    // A negative width becomes 0. updateGeometry makes the layout ask sizeHint again.
    horizontalHeader()->resizeSection(column, std::max(width, 0) + kLine);
    updateGeometry();
}

void TStringAlignGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = std::max(width, 0);
    QHeaderView* header = horizontalHeader();
    header->setDefaultSectionSize(defaultColWidth_ + kLine);
    // Every existing column is reset to the default, not only columns added later.
    for (int c = 0; c < header->count(); ++c) header->resizeSection(c, defaultColWidth_ + kLine);
    updateGeometry();
}

void TStringAlignGrid::setDefaultRowHeight(int height) {
    rowHeight_ = std::max(height, 0);
    QHeaderView* header = verticalHeader();
    header->setDefaultSectionSize(rowHeight_ + kLine);
    for (int r = 0; r < header->count(); ++r) header->resizeSection(r, rowHeight_ + kLine);
    updateGeometry();
}

void TStringAlignGrid::setSelection(int column, int row) {
    // Heading cells and cells outside the table are ignored, so the selection stays on a body
    // cell.
    if (!isBody(column, row)) return;
    col_ = column;
    row_ = row;
    showSelection();
}

// The view's own click and rubber-band selection requests end here and do nothing; only
// showSelection changes the selection model.
void TStringAlignGrid::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {}

void TStringAlignGrid::showSelection() {
    const QModelIndex index = model_->index(row_, col_);
    // Skipping when the cell is already current and selected avoids repeating the selection
    // signals. After a resize, removing rows or columns may have cleared the selection, and this
    // call restores it.
    if (selectionModel()->currentIndex() != index || !selectionModel()->isSelected(index)) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

QColor TStringAlignGrid::colorCol(int column) const {
    return model_->colColor(column);
}

void TStringAlignGrid::setColorCol(int column, const QColor& color) {
    model_->setColColor(column, color);
}

QColor TStringAlignGrid::colorRow(int row) const {
    return model_->rowColor(row);
}

void TStringAlignGrid::setColorRow(int row, const QColor& color) {
    model_->setRowColor(row, color);
}

void TStringAlignGrid::setBodyColor(const QColor& color) {
    model_->setBodyColor(color);
    // Beyond the last column and row the grid shows its body colour.
    QPalette p = palette();
    // Base is the colour the view fills the empty area with.
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void TStringAlignGrid::setFixedColor(const QColor& color) {
    model_->setFixedColor(color);
}

void TStringAlignGrid::setSelectedColor(const QColor& background, const QColor& text) {
    QPalette p = palette();
    p.setColor(QPalette::Highlight, background);
    p.setColor(QPalette::HighlightedText, text);
    setPalette(p);
}

QColor TStringAlignGrid::cellColor(int column, int row) const {
    // Reports the colour the delegate paints: the highlight for the selected body cell, else the
    // model's background.
    if (isBody(column, row) && column == col_ && row == row_) {
        return palette().color(QPalette::Active, QPalette::Highlight);
    }
    return model_->background(column, row);
}

QRect TStringAlignGrid::cellRect(int column, int row) const {
    if (!model_->inRange(column, row)) return {};
    const QRect section = visualRect(model_->index(row, column));
    // visualRect is in viewport coordinates. The rect is mapped into the grid's own coordinates
    // (which include the frame) and shrunk by the line strip. A cell outside the table gives an
    // empty rect.
    return QRect(viewport()->mapTo(this, section.topLeft()), section.size() - QSize(kLine, kLine));
}

bool TStringAlignGrid::cellAt(QPoint point, int& column, int& row) const {
    point = viewport()->mapFrom(this, point);
    // A point on the frame above or left of the table is rejected. Past the last section, columnAt
    // or rowAt gives -1 and the result is false.
    if (point.x() < 0 || point.y() < 0) return false;
    column = columnAt(point.x());
    row = rowAt(point.y());
    return column >= 0 && row >= 0;
}

QSize TStringAlignGrid::sizeHint() const {
    const int border = 2 * frameWidth();
    // The header lengths sum every section, lines included. Only the frame is added, since there
    // are no scroll bars or visible headers.
    return QSize(horizontalHeader()->length() + border, verticalHeader()->length() + border);
}

// Nothing scrolls, so the view's requests to bring a cell into view are dropped.
void TStringAlignGrid::scrollTo(const QModelIndex&, ScrollHint) {}

// Passes mouse and context-menu events to the grid's handlers, with the position shifted by offset
// into the grid's coordinates. Events reach both the grid (its frame) and the viewport: the offset
// is zero for the grid and the viewport's origin for the viewport. Any other type gives nullopt,
// so the caller hands it to Qt.
std::optional<bool> TStringAlignGrid::ownEvent(QEvent* event, QPoint offset) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            return mouse(m, m->position().toPoint() + offset);
        }
        case QEvent::ContextMenu: {
            auto* menu = static_cast<QContextMenuEvent*>(event);
            return contextMenu(menu, menu->pos() + offset);
        }
        default:
            return std::nullopt;
    }
}

bool TStringAlignGrid::event(QEvent* event) {
    // Only while enabled: a disabled grid leaves its events to the table view.
    if (isEnabled()) {
        if (const auto handled = ownEvent(event, QPoint())) return *handled;
    }
    return QTableView::event(event);
}

bool TStringAlignGrid::viewportEvent(QEvent* event) {
    if (isEnabled()) {
        // Nothing to scroll: the window may have the wheel.
        if (event->type() == QEvent::Wheel) {
            // An ignored event with false returned travels on to the parent widgets.
            event->ignore();
            return false;
        }
        if (const auto handled = ownEvent(event, viewport()->mapTo(this, QPoint())))
            return *handled;
    }
    return QTableView::viewportEvent(event);
}

// Every mouse event is accepted and reported handled, so the view's own mouse handling never runs.
// A left press or double-click on a body cell selects it and sets pressedOnBody_. A press anywhere
// else, or with another button, clears it.
bool TStringAlignGrid::mouse(QMouseEvent* event, QPoint point) {
    event->accept();
    int c = 0, r = 0;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pressedOnBody_ = false;
            if (event->button() != Qt::LeftButton || !cellAt(point, c, r) || !isBody(c, r)) break;
            pressedOnBody_ = true;
            setSelection(c, r);
            // Qt's double-click arrives after a first press and release. It sets pressedOnBody_
            // again, so its release emits clicked as well.
            if (event->type() == QEvent::MouseButtonDblClick) Q_EMIT cellDoubleClicked(c, r);
            break;
        case QEvent::MouseMove:
            // The selection follows a held button from cell to cell.
            if (pressedOnBody_ && cellAt(point, c, r)) setSelection(c, r);
            break;
        default:
            // Only releases reach this point, because ownEvent passes just the four mouse types.
            if (event->button() != Qt::LeftButton || !pressedOnBody_) break;
            pressedOnBody_ = false;
            Q_EMIT clicked();
            break;
    }
    return true;
}

// A mouse request names the body cell under the point; over headings or empty space it emits
// nothing. A keyboard request emits -1, -1.
bool TStringAlignGrid::contextMenu(QContextMenuEvent* event, QPoint point) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        int c = 0, r = 0;
        if (cellAt(point, c, r) && isBody(c, r)) Q_EMIT cellMenuRequested(c, r, event->globalPos());
    } else {
        Q_EMIT cellMenuRequested(-1, -1, event->globalPos());
    }
    // The grid's own menu (its context menu policy), given the place in the
    // grid's coordinates wherever the request came from.
    QContextMenuEvent own(event->reason(), point, event->globalPos(), event->modifiers());
    // QFrame::event skips the table view's handling, so the grid's context-menu policy decides
    // what happens, with the position in the grid's coordinates.
    const bool handled = QFrame::event(&own);
    event->setAccepted(own.isAccepted());
    return handled;
}

QVariant TStringAlignGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    // A plain widget's answer: a menu asked for from the keyboard opens at
    // the grid's middle, not at a cell.
    return QWidget::inputMethodQuery(query);
}

// Cells are separated by tabs, and every row ends with a line feed, headings included; leading
// blanks are dropped. For example, a 2 by 2 grid holding a, " b", c and d gives "a\tb\nc\td\n".
QString TStringAlignGrid::tableText() const {
    QString text;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < colCount(); ++c) {
            if (c > 0) text += u'\t';
            text += withoutLeadingBlanks(cell(c, r));
        }
        text += u'\n';
    }
    return text;
}

void TStringAlignGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(tableText());
        return;
    }
    int c = col_, r = row_;
    switch (event->key()) {
        case Qt::Key_Left:
            --c;
            break;
        case Qt::Key_Right:
            ++c;
            break;
        case Qt::Key_Up:
            --r;
            break;
        case Qt::Key_Down:
            ++r;
            break;
        case Qt::Key_Home:
            // Home and End move within the row, to the first and last body columns. PageUp and
            // PageDown move within the column, to the first and last body rows.
            c = kFixed;
            break;
        case Qt::Key_End:
            c = colCount() - 1;
            break;
        case Qt::Key_PageUp:
            r = kFixed;
            break;
        case Qt::Key_PageDown:
            r = rowCount() - 1;
            break;
        default:
            // Not the item view's keys (type-ahead, editing): the window's.
            QWidget::keyPressEvent(event);
            return;
    }
    // Moves are clamped into the body, so an arrow at an edge changes nothing. For example, Left
    // at column kFixed gives kFixed - 1, which clamps back, and the method returns without
    // emitting.
    c = std::clamp(c, kFixed, colCount() - 1);
    r = std::clamp(r, kFixed, rowCount() - 1);
    if (c == col_ && r == row_) return;
    setSelection(c, r);
    // A move from the keyboard is reported like a mouse click on a cell.
    Q_EMIT clicked();
}
