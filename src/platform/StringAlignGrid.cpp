#include "platform/StringAlignGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/StringAlignGridAccessible.h"

TStringAlignGrid::TStringAlignGrid(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Reached by a click, never by Tab.
    setFocusPolicy(Qt::ClickFocus);
    // A disabled grid swallows the mouse, its right button included, the way
    // a window of its own does; nothing behind it sees those clicks.
    setAttribute(Qt::WA_NoMousePropagation);
    StringAlignGridAccessible::install();
    resizeTable(5, 5);
}

void TStringAlignGrid::setColCount(int count) {
    resizeTable(std::max(count, kFixed + 1), rowCount_);
}

void TStringAlignGrid::setRowCount(int count) {
    resizeTable(colCount_, std::max(count, kFixed + 1));
}

void TStringAlignGrid::resizeTable(int columns, int rows) {
    std::vector<QString> cells(static_cast<size_t>(columns) * rows);
    for (int r = 0; r < std::min(rows, rowCount_); ++r) {
        for (int c = 0; c < std::min(columns, colCount_); ++c) {
            cells[static_cast<size_t>(r) * columns + c] = cell(c, r);
        }
    }
    cells_ = std::move(cells);
    colWidths_.resize(columns, defaultColWidth_);
    colColors_.resize(columns);
    rowColors_.resize(rows);
    colCount_ = columns;
    rowCount_ = rows;
    col_ = std::min(col_, columns - 1);
    row_ = std::min(row_, rows - 1);
    updateGeometry();
    update();
}

bool TStringAlignGrid::isBody(int column, int row) const {
    return column >= kFixed && column < colCount_ && row >= kFixed && row < rowCount_;
}

QString TStringAlignGrid::cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= colCount_ || row >= rowCount_) return {};
    return cells_[static_cast<size_t>(row) * colCount_ + column];
}

void TStringAlignGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || column >= colCount_ || row >= rowCount_) return;
    QString& current = cells_[static_cast<size_t>(row) * colCount_ + column];
    if (current == text) return;
    current = text;
    update(cellRect(column, row));
    StringAlignGridAccessible::notifyCellChanged(this, column, row);
}

int TStringAlignGrid::colWidth(int column) const {
    return column >= 0 && column < colCount_ ? colWidths_[column] : 0;
}

void TStringAlignGrid::setColWidth(int column, int width) {
    if (column < 0 || column >= colCount_) return;
    colWidths_[column] = std::max(width, 0);
    updateGeometry();
    update();
}

void TStringAlignGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = std::max(width, 0);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    updateGeometry();
    update();
}

void TStringAlignGrid::setDefaultRowHeight(int height) {
    rowHeight_ = std::max(height, 0);
    updateGeometry();
    update();
}

void TStringAlignGrid::setSelection(int column, int row) {
    if (!isBody(column, row)) return;
    const bool moved = column != col_ || row != row_;
    col_ = column;
    row_ = row;
    update();
    if (moved) StringAlignGridAccessible::notifySelectionMoved(this, column, row);
}

QColor TStringAlignGrid::colorCol(int column) const {
    return column >= 0 && column < colCount_ ? colColors_[column] : QColor();
}

void TStringAlignGrid::setColorCol(int column, const QColor& color) {
    if (column < kFixed || column >= colCount_) return;
    colColors_[column] = color;
    update();
}

QColor TStringAlignGrid::colorRow(int row) const {
    return row >= 0 && row < rowCount_ ? rowColors_[row] : QColor();
}

void TStringAlignGrid::setColorRow(int row, const QColor& color) {
    if (row < kFixed || row >= rowCount_) return;
    rowColors_[row] = color;
    update();
}

void TStringAlignGrid::setBodyColor(const QColor& color) {
    bodyColor_ = color;
    update();
}

void TStringAlignGrid::setFixedColor(const QColor& color) {
    fixedColor_ = color;
    update();
}

void TStringAlignGrid::setSelectedColor(const QColor& background, const QColor& text) {
    selectedColor_ = background;
    selectedTextColor_ = text;
    update();
}

QColor TStringAlignGrid::cellColor(int column, int row) const {
    if (column < kFixed || row < kFixed) return fixedColor_;
    if (column == col_ && row == row_) return selectedColor_;
    if (colorCol(column).isValid()) return colorCol(column);
    if (colorRow(row).isValid()) return colorRow(row);
    return bodyColor_;
}

int TStringAlignGrid::left(int column) const {
    int x = 0;
    for (int c = 0; c < column; ++c) x += colWidths_[c] + kLine;
    return x;
}

QRect TStringAlignGrid::cellRect(int column, int row) const {
    if (column < 0 || row < 0 || column >= colCount_ || row >= rowCount_) return {};
    const QPoint origin = contentsRect().topLeft();
    return QRect(origin.x() + left(column), origin.y() + row * (rowHeight_ + kLine),
                 colWidths_[column], rowHeight_);
}

bool TStringAlignGrid::cellAt(QPoint point, int& column, int& row) const {
    point -= contentsRect().topLeft();
    if (point.x() < 0 || point.y() < 0) return false;
    row = point.y() / (rowHeight_ + kLine);
    if (row >= rowCount_) return false;
    for (column = 0; column < colCount_; ++column) {
        if (point.x() < left(column + 1)) return true;
    }
    return false;
}

QSize TStringAlignGrid::sizeHint() const {
    const int border = 2 * frameWidth();
    return QSize(left(colCount_) + border, rowCount_ * (rowHeight_ + kLine) + border);
}

void TStringAlignGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    // Beyond the last column and row the grid shows its body colour.
    painter.fillRect(contentsRect(), bodyColor_);
    painter.setFont(font());
    // Dark lines around the headings, light ones between body cells.
    const QColor fixedLine = Qt::black;
    const QColor bodyLine = fixedColor_;
    // A disabled grid looks as it does enabled; only the mouse and keys stop.
    const QColor shadow = palette().color(QPalette::Active, QPalette::Dark);
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < colCount_; ++c) {
            const QRect rect = cellRect(c, r);
            painter.fillRect(rect, cellColor(c, r));
            const bool fixed = c < kFixed || r < kFixed;
            if (fixed) {
                // Raised heading cells: light top and left edge, shadow below and right.
                painter.setPen(Qt::white);
                painter.drawLine(rect.topLeft(), rect.topRight());
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
                painter.setPen(shadow);
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                painter.drawLine(rect.topRight(), rect.bottomRight());
            }
            const bool selected = c == col_ && r == row_;
            painter.setPen(selected ? selectedTextColor_
                                    : palette().color(QPalette::Active, QPalette::WindowText));
            painter.drawText(rect, Qt::AlignCenter, cell(c, r));
            // The line right of and below this cell.
            const QColor line = fixed ? fixedLine : bodyLine;
            painter.fillRect(rect.right() + 1, rect.top(), kLine, rect.height() + kLine, line);
            painter.fillRect(rect.left(), rect.bottom() + 1, rect.width() + kLine, kLine, line);
        }
    }
}

void TStringAlignGrid::mousePressEvent(QMouseEvent* event) {
    pressedOnBody_ = false;
    int c = 0, r = 0;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), c, r)) return;
    if (!isBody(c, r)) return;
    pressedOnBody_ = true;
    setSelection(c, r);
}

void TStringAlignGrid::mouseMoveEvent(QMouseEvent* event) {
    // The selection follows a held button from cell to cell.
    int c = 0, r = 0;
    if (pressedOnBody_ && cellAt(event->position().toPoint(), c, r)) setSelection(c, r);
}

void TStringAlignGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedOnBody_) return;
    pressedOnBody_ = false;
    Q_EMIT clicked();
}

QString TStringAlignGrid::tableText() const {
    QString text;
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < colCount_; ++c) {
            if (c > 0) text += u'\t';
            const QString cellText = cell(c, r);
            qsizetype blanks = 0;
            while (blanks < cellText.size() && cellText[blanks] == u' ') ++blanks;
            text += QStringView(cellText).mid(blanks);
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
            c = kFixed;
            break;
        case Qt::Key_End:
            c = colCount_ - 1;
            break;
        case Qt::Key_PageUp:
            r = kFixed;
            break;
        case Qt::Key_PageDown:
            r = rowCount_ - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    c = std::clamp(c, kFixed, colCount_ - 1);
    r = std::clamp(r, kFixed, rowCount_ - 1);
    if (c == col_ && r == row_) return;
    setSelection(c, r);
    Q_EMIT clicked();
}
