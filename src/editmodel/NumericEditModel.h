// The editing rules of the numeric entry field, without a window: the text,
// the caret and the selection, and what every key, cut and paste does to
// them. The text is kept in one display form (an optional leading "-",
// integer digits, and when decimals > 0 the decimal separator and exactly
// that many digits), so that it always parses.
//
// Positions are UTF-16 indices, as in the widget that wraps the model. The
// caret is the start of the selection; every rule works on a collapsed
// selection once it has cleared it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tellarby {

class NumericEditModel {
public:
    // What the model needs from the edit it stands for.
    class Host {
    public:
        virtual ~Host() = default;
        // After every change of the text, caret or selection, one by one:
        // several characters deleted give one call per intermediate text.
        virtual void stateChanged() {}
        // A character arrives and is about to meet the rules; the host may
        // replace it (0 makes the rules refuse it).
        virtual void keyPress(char16_t& key) { (void)key; }
        virtual std::u16string clipboardText() { return {}; }
        virtual void setClipboardText(std::u16string_view text) { (void)text; }
    };

    enum class Direction { Backward, Forward };

    static constexpr char16_t kBackspace = 8;
    static constexpr char16_t kCopyKey = 3;    // Ctrl+C
    static constexpr char16_t kPasteKey = 22;  // Ctrl+V
    static constexpr char16_t kCutKey = 24;    // Ctrl+X
    static constexpr int kDefaultDecimals = 2;
    static constexpr int kMaxDecimals = 9;

    // Starts with 2 decimals and the text of value 0 ("0.00").
    explicit NumericEditModel(Host* host = nullptr, char16_t decimalSeparator = u'.');

    // The display form of value with the given decimals, rounded half away
    // from zero.
    static std::u16string format(double value, int decimals, char16_t decimalSeparator);
    // Raises EConvertError "'<text>' is not a valid floating point value".
    static double parse(std::u16string_view text, char16_t decimalSeparator);

    // --- State and the edit's primitives ---
    const std::u16string& text() const { return text_; }
    int caret() const { return selStart_; }
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    std::u16string selText() const { return text_.substr(selStart_, selLength_); }

    // Replacing the text with a different one puts the caret at 0; setting
    // the text it already holds does nothing.
    void setText(std::u16string text);
    // Collapses the selection at k.
    void setCaret(int k);
    // Selects from the current start to the start plus n.
    void setSelLength(int n);
    void select(int start, int length);
    void selectAll() { select(0, static_cast<int>(text_.size())); }
    // Takes over the state of the edit the model stands for, without
    // telling the host (the host is where it came from).
    void adopt(std::u16string text, int selStart, int selLength);

    // --- Settings ---
    int decimals() const { return decimals_; }
    // Clamped to 0..9; ApplyDecimals runs even when the number is unchanged.
    void setDecimals(int n);
    char16_t decimalSeparator() const { return separator_; }
    // The text's separator changes with it, so the text keeps parsing.
    void setDecimalSeparator(char16_t separator);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // 0 means no limit. Limits insertions only, as a native edit does.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength < 0 ? 0 : maxLength; }
    double minValue() const { return minValue_; }
    void setMinValue(double v) { minValue_ = v; }
    double maxValue() const { return maxValue_; }
    void setMaxValue(double v) { maxValue_ = v; }

    // --- The number ---
    // Parses the text every time; raises EConvertError when it does not parse.
    double value() const { return parse(text_, separator_); }
    // Replaces the text only when the formatted value differs from it.
    void setValue(double v);

    // --- Editing ---
    // A character message: Backspace is 8, Enter 13, Escape 27.
    void character(char16_t key);
    // The Delete key at key-down. Returns whether it was handled (the key
    // is then spent); a read-only edit leaves it alone.
    bool deleteKeyDown();
    void copy();
    void cut();
    // Each clipboard character goes through character() as if typed.
    void paste();

    // --- Text from outside the keys ---
    // Whether the rules could have left this text in the field: the display
    // form with this field's decimals and separator, a figure a double holds,
    // and no more than 18 integer digits unless Value wrote them.
    bool isRuleText(std::u16string_view text) const;
    // What a whole text set from outside the keys (a program, a screen
    // reader, the edit's own commands) becomes: kept when the rules could
    // have made it; typed over the whole text, as a paste is, when it is a
    // plain number ("-", digits, and the separator with at most `decimals`
    // digits) that the typing keeps whole; refused (nullopt) otherwise.
    std::optional<std::u16string> acceptedText(std::u16string_view text) const;
    // Sets acceptedText(text) as setText does; a refused text changes
    // nothing. Returns whether the text was taken.
    bool takeText(std::u16string_view text);

    void DeleteCharacter(Direction direction);
    void DeleteSelection();
    void ApplyDecimals();

    // The check made when the edit loses focus: with different bounds, the
    // parsed text lies outside them (the bounds themselves are valid).
    // Raises EConvertError when the text does not parse.
    bool entryOutOfRange() const;

private:
    bool hasMinus() const { return text_.find(u'-') != std::u16string::npos; }
    // Sets text and selection together, telling the host once if anything changed.
    void assign(std::u16string text, int selStart, int selLength);
    // The native edit's own typing: the key replaces the selection.
    void insert(char16_t key);
    int integerDigitCount(std::u16string_view text) const;
    static constexpr int kMaxIntegerDigits = 18;

    Host* host_;
    std::u16string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    int decimals_ = kDefaultDecimals;
    char16_t separator_;
    bool readOnly_ = false;
    int maxLength_ = 0;
    double minValue_ = 0.0;
    double maxValue_ = 0.0;
    bool pasting_ = false;
};

}  // namespace tellarby
