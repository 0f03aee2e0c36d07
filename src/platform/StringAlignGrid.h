// A grid of text cells with one fixed heading row and column, per-column and
// per-row background colours and a single selected cell: a QTableView over a
// small table model, so that assistive tools see it through Qt's own table
// interface. Cells cannot be edited and only one cell is ever selected.
// clicked() reports a body cell chosen by the user, with the mouse or, once
// the grid has the focus, with the keyboard; heading cells cannot be chosen.
// The grid sits in a sunken two-pixel border; the cells start inside it and
// it never scrolls. With the focus, the copy key puts the whole table on the
// clipboard, ready to paste into a spreadsheet.
#pragma once

#include <QColor>
#include <QString>
#include <QTableView>
#include <optional>

class TStringAlignGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringAlignGrid(QWidget* parent = nullptr);

    int colCount() const;
    void setColCount(int count);
    int rowCount() const;
    void setRowCount(int count);

    // Out-of-range cells read as empty and ignore writes.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    int colWidth(int column) const;
    void setColWidth(int column, int width);
    void setDefaultColWidth(int width);
    int rowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int height);

    // The selected cell; selection never moves onto a heading cell.
    int col() const { return col_; }
    int row() const { return row_; }
    void setSelection(int column, int row);

    // Background of a body column or row; an invalid colour clears it.
    // A column's colour wins over a row's.
    QColor colorCol(int column) const;
    void setColorCol(int column, const QColor& color);
    QColor colorRow(int row) const;
    void setColorRow(int row, const QColor& color);

    void setBodyColor(const QColor& color);
    void setFixedColor(const QColor& color);
    void setSelectedColor(const QColor& background, const QColor& text);

    // What cell (column, row) shows as its background.
    QColor cellColor(int column, int row) const;
    // Where cell (column, row) lies in the widget, grid lines excluded.
    QRect cellRect(int column, int row) const;

    QSize sizeHint() const override;

    // Every row as one line of tab-separated cells, each without its
    // leading blanks; lines end with a line feed, the last one too.
    QString tableText() const;

    // The grid never scrolls; a cell beyond its edge is cut off.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void clicked();
    // A double click on a body cell.
    void cellDoubleClicked(int col, int row);
    // The context menu is wanted: a right-click on a body cell, or the
    // keyboard (col = row = -1). The grid's own popup menu shows as well.
    void cellMenuRequested(int col, int row, const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Only setSelection(column, row) selects.
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    class Model;
    class Delegate;

    static constexpr int kLine = 1;   // grid line width
    static constexpr int kFixed = 1;  // heading rows and columns

    bool isBody(int column, int row) const;
    bool cellAt(QPoint point, int& column, int& row) const;
    // Mouse and context-menu events in the grid's own coordinates, whether
    // they came through the viewport (offset by its place) or were sent to
    // the grid itself; other events are not the grid's own (nullopt).
    std::optional<bool> ownEvent(QEvent* event, QPoint offset);
    bool mouse(QMouseEvent* event, QPoint point);
    bool contextMenu(QContextMenuEvent* event, QPoint point);
    void showSelection();

    Model* model_;
    int defaultColWidth_ = 64;
    int rowHeight_ = 24;
    int col_ = kFixed;
    int row_ = kFixed;
    bool pressedOnBody_ = false;
};
