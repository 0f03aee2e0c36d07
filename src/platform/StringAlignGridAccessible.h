// What assistive tools (screen readers) see of a TStringAlignGrid: a table
// of rowCount() by colCount() cells, the first row holding the column
// headings and the first column the row headings, each cell with its text
// (leading blanks dropped), its place on screen and whether it is the
// selected one.
#pragma once

#include <QAccessibleWidget>
#include <map>
#include <utility>

class TStringAlignGrid;

class StringAlignGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringAlignGridAccessible(TStringAlignGrid* grid);
    ~StringAlignGridAccessible() override;

    // Makes every grid use this interface; idempotent.
    static void install();

    TStringAlignGrid* grid() const;

    // Tell assistive tools, when any listens, that a cell's text changed, or
    // that the selection moved to (column, row).
    static void notifyCellChanged(TStringAlignGrid* grid, int column, int row);
    static void notifySelectionMoved(TStringAlignGrid* grid, int column, int row);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    int columnCount() const override;
    int selectedColumnCount() const override;
    QList<int> selectedColumns() const override;
    QString rowDescription(int row) const override;
    int rowCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // Whole rows and columns cannot be selected.
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // Cells are made on first request and kept, registered with the
    // accessibility cache, until the grid goes.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;  // (row, column)
};
