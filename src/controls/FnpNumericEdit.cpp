#include "controls/FnpNumericEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>

#include "locale/RegionalSettingsReader.h"
#include "platform/Application.h"

using tellarby::NumericEditModel;

namespace {

// The settings' decimal separator as one character; one that could not
// stand beside the digits and the sign falls back to the point.
char16_t separatorOf(const tellarby::RegionalSettings& settings) {
    const QString separator = QString::fromStdString(settings.decimalSeparator);
    if (separator.size() != 1) return u'.';
    const QChar c = separator.at(0);
    if ((c >= u'0' && c <= u'9') || c == u'-' || c.isSurrogate() || c.unicode() < 0x20) {
        return u'.';
    }
    return c.unicode();
}

Qt::Alignment toQt(TFnpNumericEdit::TAlignment alignment) {
    switch (alignment) {
        case TFnpNumericEdit::taLeftJustify:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case TFnpNumericEdit::taCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case TFnpNumericEdit::taRightJustify:
            break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

QString withShortcut(const QString& text, QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    return sequence.isEmpty() ? text : text + u'\t' + sequence.toString(QKeySequence::NativeText);
}

// The characters a key press makes, as character messages would carry them.
QString charactersOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    switch (e->key()) {
        case Qt::Key_Backspace:
            return QString(QChar(NumericEditModel::kBackspace));
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(13));
        case Qt::Key_Escape:
            return QString(QChar(27));
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return {};
        default:
            break;
    }
    // Control together with Alt is AltGr, which types; either alone is a
    // command, and of those only copy, paste and cut make characters.
    if (control != alt) {
        if (alt) return {};
        switch (e->key()) {
            case Qt::Key_C:
                return QString(QChar(NumericEditModel::kCopyKey));
            case Qt::Key_V:
                return QString(QChar(NumericEditModel::kPasteKey));
            case Qt::Key_X:
                return QString(QChar(NumericEditModel::kCutKey));
            default:
                return {};
        }
    }
    QString characters;
    for (const QChar c : e->text()) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) characters += c;
    }
    return characters;
}

bool isCaretKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

class TFnpNumericEdit::TextGate : public QValidator {
public:
    explicit TextGate(TFnpNumericEdit* edit) : QValidator(edit), edit_(edit) {}
    // Always acceptable: the text has been made so.
    State validate(QString& text, int& position) const override {
        edit_->gateText(text, position);
        return Acceptable;
    }

private:
    TFnpNumericEdit* edit_;
};

TFnpNumericEdit::TFnpNumericEdit(QWidget* parent)
    : QLineEdit(parent), model_(this, separatorOf(tellarby::readRegionalSettings())) {
    // A drop is no editing request of the field.
    setAcceptDrops(false);
    setValidator(new TextGate(this));
    QLineEdit::setAlignment(toQt(alignment_));
    resize(73, sizeHint().height());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A refused text comes back as the held one: no change.
        const bool changed = text != heldText_;
        heldText_ = text;
        if (changed && !mirroring_) Q_EMIT OnChange(this);
    });
    stateChanged();  // the model's first text, "0.00"
}

double TFnpNumericEdit::Value() const {
    return NumericEditModel::parse(text().toStdU16String(), model_.decimalSeparator());
}

void TFnpNumericEdit::SetValue(double v) {
    syncModel();
    model_.setValue(v);
}

void TFnpNumericEdit::SetDecimals(int n) {
    syncModel();
    model_.setDecimals(n);
}

void TFnpNumericEdit::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    QLineEdit::setAlignment(toQt(alignment));
}

void TFnpNumericEdit::SetDecimalSeparator(QChar separator) {
    syncModel();
    model_.setDecimalSeparator(separator.unicode());
}

void TFnpNumericEdit::ApplyRegionalSettings(const tellarby::RegionalSettings& settings) {
    SetDecimalSeparator(separatorOf(settings));
}

void TFnpNumericEdit::CutToClipboard() {
    syncModel();
    model_.cut();
}

void TFnpNumericEdit::PasteFromClipboard() {
    syncModel();
    model_.paste();
}

void TFnpNumericEdit::ClearSelection() {
    syncModel();
    if (!model_.readOnly()) model_.DeleteSelection();
}

QMenu* TFnpNumericEdit::createContextMenu() {
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();

    QAction* action = menu->addAction(withShortcut(tr("Cu&t"), QKeySequence::Cut));
    action->setObjectName(QStringLiteral("edit-cut"));
    action->setEnabled(editable && selected);
    connect(action, &QAction::triggered, this, &TFnpNumericEdit::CutToClipboard);

    action = menu->addAction(withShortcut(tr("&Copy"), QKeySequence::Copy));
    action->setObjectName(QStringLiteral("edit-copy"));
    action->setEnabled(selected);
    connect(action, &QAction::triggered, this, &QLineEdit::copy);

    action = menu->addAction(withShortcut(tr("&Paste"), QKeySequence::Paste));
    action->setObjectName(QStringLiteral("edit-paste"));
    action->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    connect(action, &QAction::triggered, this, &TFnpNumericEdit::PasteFromClipboard);

    action = menu->addAction(tr("Delete"));
    action->setObjectName(QStringLiteral("edit-delete"));
    action->setEnabled(editable && selected);
    connect(action, &QAction::triggered, this, &TFnpNumericEdit::ClearSelection);

    menu->addSeparator();
    action = menu->addAction(withShortcut(tr("Select All"), QKeySequence::SelectAll));
    action->setObjectName(QStringLiteral("select-all"));
    action->setEnabled(!text().isEmpty());
    connect(action, &QAction::triggered, this, &QLineEdit::selectAll);
    return menu;
}

bool TFnpNumericEdit::event(QEvent* e) {
    // Enter and Escape belong to the field, not to the window's default and
    // cancel buttons or shortcuts.
    if (e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent* e) {
    syncModel();
    const QString characters = charactersOf(e);
    bool handled = false;

    int key = e->key();
    if (key == Qt::Key_Delete && model_.deleteKeyDown()) {
        key = 0;
        handled = true;
    }
    Q_EMIT OnKeyDown(this, key, e->modifiers());
    if (key != 0 && keyDownDefault(e, !characters.isEmpty())) handled = true;

    for (const QChar c : characters) {
        syncModel();
        model_.character(c.unicode());
        handled = true;
    }
    e->setAccepted(handled);
}

bool TFnpNumericEdit::keyDownDefault(QKeyEvent* e, bool makesCharacter) {
    // The line edit's undo would restore texts past the rules; there is no
    // undo here.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) return true;
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }
    // Ctrl+C, Ctrl+V and Ctrl+X come as characters; these are the other
    // keys for the same requests (Ctrl+Insert, Shift+Insert, ...).
    if (!makesCharacter) {
        if (e->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        if (e->matches(QKeySequence::Cut)) {
            CutToClipboard();
            return true;
        }
        if (e->matches(QKeySequence::Paste)) {
            PasteFromClipboard();
            return true;
        }
    }
    if (isCaretKey(e->key())) {
        QLineEdit::keyPressEvent(e);
        return e->isAccepted();
    }
    return false;
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Composed text is typed character by character once committed.
    for (const QChar c : e->commitString()) {
        syncModel();
        model_.character(c.unicode());
    }
    e->accept();
}

void TFnpNumericEdit::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason reason = e->reason();
    // QLineEdit selects everything on Tab by itself; AutoSelect decides here.
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    QFocusEvent plain(e->type(), byKeyboard ? Qt::OtherFocusReason : reason);
    QLineEdit::focusInEvent(&plain);

    // Coming back from a popup or another window is not entering the field.
    const bool returning = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
    if (returning && entered_) return;
    entered_ = true;
    // A press of another button is known to the application; a left-button
    // press is assumed when none is.
    const bool leftButtonPress =
        reason == Qt::MouseFocusReason &&
        !(QGuiApplication::mouseButtons() & ~Qt::MouseButtons(Qt::LeftButton));
    if (autoSelect_ && !leftButtonPress) selectAll();
    Q_EMIT OnEnter(this);
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    entered_ = false;
    // The exit check fails for a text that is not a number; then OnExit
    // does not follow.
    tellarby::atEdge([this] {
        syncModel();
        if (model_.entryOutOfRange()) DoInvalidEntry();
        Q_EMIT OnExit(this);
    });
}

void TFnpNumericEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TFnpNumericEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The middle-button paste of the X11 selection would insert its text
    // unchecked.
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TFnpNumericEdit::dragEnterEvent(QDragEnterEvent* e) {
    e->ignore();
}

void TFnpNumericEdit::dragMoveEvent(QDragMoveEvent* e) {
    e->ignore();
}

void TFnpNumericEdit::dropEvent(QDropEvent* e) {
    e->ignore();
}

void TFnpNumericEdit::gateText(QString& text, int& position) const {
    if (mirroring_) return;  // the model's own text
    if (const auto accepted = model_.acceptedText(text.toStdU16String())) {
        const QString taken = QString::fromStdU16String(*accepted);
        if (taken != text) {
            text = taken;
            position = static_cast<int>(text.size());
        }
    } else {
        text = heldText_;
        position = std::min(position, static_cast<int>(text.size()));
    }
}

void TFnpNumericEdit::DoInvalidEntry() {
    Q_EMIT OnInvalidEntry(this);
}

void TFnpNumericEdit::syncModel() {
    model_.setReadOnly(isReadOnly());
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    model_.adopt(text().toStdU16String(), start, selectionLength());
}

void TFnpNumericEdit::stateChanged() {
    const QString modelText = QString::fromStdU16String(model_.text());
    const bool textChanged = modelText != text();
    // OnChange follows once the caret is in place, not from within setText.
    {
        const QScopedValueRollback<bool> mirroring(mirroring_, true);
        if (textChanged) setText(modelText);
        if (model_.selLength() > 0) {
            setSelection(model_.selStart(), model_.selLength());
        } else {
            setCursorPosition(model_.selStart());
        }
    }
    if (textChanged) Q_EMIT OnChange(this);
}

void TFnpNumericEdit::keyPress(char16_t& key) {
    QChar character(key);
    Q_EMIT OnKeyPress(this, character);
    key = character.unicode();
}

std::u16string TFnpNumericEdit::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdU16String();
}

void TFnpNumericEdit::setClipboardText(std::u16string_view text) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}
