// A grid of text cells with one fixed heading row and column, per-column and
// per-row background colours and a single selected cell. Cells cannot be
// edited and only one cell is ever selected. clicked() reports a body cell
// chosen by the user, with the mouse or, once the grid has the focus, with
// the keyboard; heading cells cannot be chosen. The grid sits in a sunken
// two-pixel border; the cells start inside it. With the focus, the copy
// key puts the whole table on the clipboard, ready to paste into a
// spreadsheet. Assistive tools see the cells through a table interface
// (StringAlignGridAccessible).
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <vector>

class TStringAlignGrid : public QFrame {
    Q_OBJECT
public:
    explicit TStringAlignGrid(QWidget* parent = nullptr);

    int colCount() const { return colCount_; }
    void setColCount(int count);
    int rowCount() const { return rowCount_; }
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

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kLine = 1;   // grid line width
    static constexpr int kFixed = 1;  // heading rows and columns

    bool isBody(int column, int row) const;
    bool cellAt(QPoint point, int& column, int& row) const;
    int left(int column) const;
    void resizeTable(int columns, int rows);

    int colCount_ = 0;
    int rowCount_ = 0;
    int defaultColWidth_ = 64;
    int rowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<QString> cells_;  // row-major
    std::vector<QColor> colColors_;
    std::vector<QColor> rowColors_;
    int col_ = kFixed;
    int row_ = kFixed;
    QColor bodyColor_ = Qt::white;
    QColor fixedColor_ = QColor(0xC0, 0xC0, 0xC0);
    QColor selectedColor_ = Qt::yellow;
    QColor selectedTextColor_ = Qt::black;
    bool pressedOnBody_ = false;
};
