// The single-line entry field for one real number. The text is the whole
// state: NumericEditModel's rules keep it in its display form while the
// user types, deletes, cuts and pastes, and Value parses or formats it on
// every access.
//
// Keys arrive in two stages, as platform key-down and character messages
// would: OnKeyDown with the key code (Qt::Key), then OnKeyPress with the
// character, if the key makes one (Backspace 8, Enter 13, Escape 27,
// Ctrl+C/V/X 3/22/24). An OnKeyPress handler may replace the character.
// Either handler may set the key to 0 to spend it at that stage: at key-down
// the field then does not act on the key (its character still follows); at
// the character the rules refuse it (after removing the selection, as for
// any refused key). Delete is handled at key-down, so OnKeyDown sees 0 for
// it. Enter and Escape stay in the field: they are refused once the
// selection is removed. Tab moves the focus as usual.
//
// A read-only field still raises the key events and copies, but keys, cut
// and paste change nothing. There is no undo: it would bring back texts the
// rules never made.
//
// Text that reaches the line edit past the keys (a program's setText, a
// screen reader's edits, the line edit's own insert and clear) meets the
// same rules: a plain number is typed in as a paste is, anything else is
// refused and the text stays as it was. Drops are refused.
#pragma once

#include <QLineEdit>
#include <QString>

#include "calc/RegionalSettings.h"
#include "editmodel/NumericEditModel.h"

class QMenu;

class TFnpNumericEdit : public QLineEdit, private tellarby::NumericEditModel::Host {
    Q_OBJECT
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(QString Version READ Version WRITE SetVersion STORED false)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    static inline const QString kVersion = QStringLiteral("1.00.01");

    // Width 73, right-aligned, 2 decimals, showing 0 ("0.00"); the decimal
    // separator is the user's locale's.
    explicit TFnpNumericEdit(QWidget* parent = nullptr);

    // Parses the text; raises EConvertError when it does not parse.
    double Value() const;
    // Formats v with Decimals digits; the text changes only if that differs.
    void SetValue(double v);
    int Decimals() const { return model_.decimals(); }
    // Clamped to 0..9; the text is always reformatted.
    void SetDecimals(int n);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    double MinValue() const { return model_.minValue(); }
    void SetMinValue(double v) { model_.setMinValue(v); }
    double MaxValue() const { return model_.maxValue(); }
    void SetMaxValue(double v) { model_.setMaxValue(v); }
    QString Version() const { return kVersion; }
    void SetVersion(const QString&) {}
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    // 0 means no limit; limits typing only (QLineEdit's own limit would cut
    // formatted values short, so it is not used).
    int MaxLength() const { return model_.maxLength(); }
    void SetMaxLength(int maxLength) { model_.setMaxLength(maxLength); }

    // Used for typing, parsing and formatting alike. The text follows a change.
    QChar DecimalSeparator() const { return QChar(model_.decimalSeparator()); }
    void SetDecimalSeparator(QChar separator);
    // Takes the decimal separator of these settings (the regional settings
    // changed); the text keeps its value, caret and selection.
    void ApplyRegionalSettings(const tellarby::RegionalSettings& settings);

    // The edit's requests, as the keys and the context menu make them
    // (copying is QLineEdit's own copy()). On a read-only field they change
    // nothing.
    void CutToClipboard();
    void PasteFromClipboard();
    // Removes the selected text the way the Delete key does.
    void ClearSelection();

    // The context menu: cut, copy, paste, delete and select all, each going
    // through the rules. The caller owns it.
    QMenu* createContextMenu();

Q_SIGNALS:
    void OnChange(QObject* sender);
    void OnEnter(QObject* sender);
    void OnExit(QObject* sender);
    // Handlers that change the key must be connected directly.
    void OnKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void OnKeyPress(QObject* sender, QChar& key);
    void OnInvalidEntry(QObject* sender);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // Runs the exit check; an EConvertError from it leaves this handler and
    // OnExit is not raised.
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The line edit's validator: every text set past the model passes it.
    class TextGate;
    // Replaces a text from outside the rules with what the rules make of it,
    // or with the text held before when they refuse it.
    void gateText(QString& text, int& position) const;

    // NumericEditModel::Host
    void stateChanged() override;
    void keyPress(char16_t& key) override;
    std::u16string clipboardText() override;
    void setClipboardText(std::u16string_view text) override;

    // Loads the line edit's current text and selection into the model.
    void syncModel();
    // Key-down handling of whatever the rules leave to the line edit.
    bool keyDownDefault(QKeyEvent* e, bool makesCharacter);
    void DoInvalidEntry();

    tellarby::NumericEditModel model_;
    TAlignment alignment_ = taRightJustify;
    bool autoSelect_ = true;
    // Between focus gained and focus lost, not counting a popup or another
    // window taking the focus for a while.
    bool entered_ = false;
    // While the model's text is being copied into the line edit.
    bool mirroring_ = false;
    // The text shown, which the rules made or took.
    QString heldText_;
};
