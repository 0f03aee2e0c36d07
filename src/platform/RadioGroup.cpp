#include "platform/RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "platform/Application.h"

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::setItems(const QStringList& items) {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Exclusive items are what screen readers announce as radio buttons;
        // the chosen index is still ours (see setItemIndex and chosen).
        button->setAutoExclusive(true);
        // The leading blanks that align the texts are not read out.
        button->setAccessibleName(items[i].trimmed());
        button->installEventFilter(this);
        connect(button, &QRadioButton::clicked, this, tellarby::edge([this, i] { chosen(i); }));
        buttons_.push_back(button);
    }
    // Items made after other controls still sit where the group sits in the
    // Tab order. Qt orders only widgets that take focus, so the group takes
    // it for the moment it heads the chain.
    const Qt::FocusPolicy own = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget* previous = this;
    for (QRadioButton* button : buttons_) {
        setTabOrder(previous, button);
        previous = button;
    }
    setFocusPolicy(own);
    arrange();
    updateTabStop();
}

QStringList TRadioGroup::items() const {
    QStringList texts;
    for (QRadioButton* button : buttons_) texts << button->text();
    return texts;
}

void TRadioGroup::setColumns(int columns) {
    columns_ = std::max(columns, 1);
    arrange();
}

int TRadioGroup::itemIndex() const {
    return index_;
}

void TRadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(buttons_.size()) || index == index_) return;
    const bool hadFocus = index_ >= 0 && buttons_[index_]->hasFocus();
    index_ = index;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) setChecked(buttons_[i], i == index);
    updateTabStop();
    if (hadFocus && index >= 0) buttons_[index]->setFocus(Qt::OtherFocusReason);
    Q_EMIT clicked();
}

QRadioButton* TRadioGroup::button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

void TRadioGroup::setChecked(QRadioButton* button, bool checked) {
    // An exclusive item refuses to be cleared by itself; with no item
    // chosen (-1) every item is cleared all the same.
    if (!checked && button->isChecked()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    } else {
        button->setChecked(checked);
    }
}

void TRadioGroup::chosen(int index) {
    if (index == index_) {
        // A click on the chosen item leaves it chosen and changes nothing.
        buttons_[index]->setChecked(true);
        return;
    }
    setItemIndex(index);
}

void TRadioGroup::updateTabStop() {
    // Only the chosen item (the first while none is) is reached by Tab.
    const int stop = index_ >= 0 ? index_ : 0;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int count = static_cast<int>(buttons_.size());
    const auto it = std::find(buttons_.begin(), buttons_.end(), watched);
    if (it == buttons_.end() || count == 0) return false;
    const int current = static_cast<int>(it - buttons_.begin());
    int next = current;
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            next = (current + count - 1) % count;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            next = (current + 1) % count;
            break;
        default:
            return false;
    }
    buttons_[next]->setFocus(Qt::TabFocusReason);
    chosen(next);
    return true;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

int TRadioGroup::itemWidth(const QRadioButton* item) {
    // The circle, the gap after it and the text: what shows of the item.
    const QStyle* style = item->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
           item->fontMetrics().horizontalAdvance(item->text());
}

void TRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    // The items' room follows their texts' width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) arrange();
}

void TRadioGroup::arrange() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    const int perColumn = (count + columns_ - 1) / columns_;
    // Inside the frame: a margin at each side and the text height at the top.
    const int margin = 4;
    const int top = fontMetrics().height() / 2 + 2;
    const int inner = width() - 2 * margin;
    const int rowHeight = std::max((height() - top - 4) / perColumn, 1);
    // Each column is as wide as its widest item, and the room left over
    // goes between the columns: a text then stands clearly nearer its own
    // circle than the next column's. Too little room gives equal columns.
    std::vector<int> widths(static_cast<size_t>(columns_), 0);
    for (int i = 0; i < count; ++i) {
        int& widest = widths[static_cast<size_t>(i / perColumn)];
        widest = std::max(widest, itemWidth(buttons_[i]));
    }
    int used = 0;
    for (const int w : widths) used += w;
    const int spare = inner - used;
    std::vector<int> lefts(static_cast<size_t>(columns_));
    if (spare < 0 || columns_ == 1) {
        for (int c = 0; c < columns_; ++c) {
            lefts[static_cast<size_t>(c)] = margin + c * (inner / columns_);
            widths[static_cast<size_t>(c)] = inner / columns_;
        }
    } else {
        int left = margin;
        for (int c = 0; c < columns_; ++c) {
            lefts[static_cast<size_t>(c)] = left;
            left += widths[static_cast<size_t>(c)] + spare / (columns_ - 1);
        }
    }
    if (columns_ == 1) widths[0] = inner;
    for (int i = 0; i < count; ++i) {
        const auto column = static_cast<size_t>(i / perColumn);
        const int row = i % perColumn;
        buttons_[i]->setGeometry(lefts[column], top + row * rowHeight, widths[column], rowHeight);
    }
}
