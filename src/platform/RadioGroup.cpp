#include "platform/RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::setItems(const QStringList& items) {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Exclusivity is ours: a click on another item both chooses it and
        // clears the old one, and the same item stays chosen.
        button->setAutoExclusive(false);
        button->installEventFilter(this);
        connect(button, &QRadioButton::clicked, this, [this, i] { chosen(i); });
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
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) buttons_[i]->setChecked(i == index);
    updateTabStop();
    if (hadFocus && index >= 0) buttons_[index]->setFocus(Qt::OtherFocusReason);
    Q_EMIT clicked();
}

QRadioButton* TRadioGroup::button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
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

void TRadioGroup::arrange() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    const int perColumn = (count + columns_ - 1) / columns_;
    // Inside the frame: a margin at each side and the text height at the top.
    const int margin = 4;
    const int top = fontMetrics().height() / 2 + 2;
    const int columnWidth = (width() - 2 * margin) / columns_;
    const int rowHeight = std::max((height() - top - 4) / perColumn, 1);
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn, row = i % perColumn;
        buttons_[i]->setGeometry(margin + column * columnWidth, top + row * rowHeight, columnWidth,
                                 rowHeight);
    }
}
