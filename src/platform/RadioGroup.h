// A framed group of mutually exclusive choices laid out in columns, filled
// column by column. The whole group is one stop in the Tab order (the
// chosen item); the arrow keys move the choice. clicked() reports a change
// of the chosen item, never a click on the item already chosen.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    // Replaces the items; none is chosen afterwards.
    void setItems(const QStringList& items);
    QStringList items() const;
    int columns() const { return columns_; }
    void setColumns(int columns);

    // -1 when nothing is chosen.
    int itemIndex() const;
    void setItemIndex(int index);

    QRadioButton* button(int index) const;

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrange();
    void chosen(int index);
    static void setChecked(QRadioButton* button, bool checked);
    static int itemWidth(const QRadioButton* item);
    void updateTabStop();

    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
    int index_ = -1;
};
