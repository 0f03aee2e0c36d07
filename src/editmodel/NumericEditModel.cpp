#include "editmodel/NumericEditModel.h"

#include <algorithm>
#include <cwchar>
#include <locale>
#include <utility>

#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"

namespace tellarby {

namespace {

using Utf16Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

const Utf16Codec& utf16Codec() {
    return std::use_facet<Utf16Codec>(std::locale::classic());
}

// The core's display form works on UTF-8. A lone surrogate, which no
// keyboard makes but a clipboard may hold, becomes U+FFFD.
std::string toUtf8(std::u16string_view text) {
    // Three bytes per UTF-16 unit at most (a surrogate pair makes four).
    std::u8string out(text.size() * 3, u8'\0');
    const char16_t* from = text.data();
    const char16_t* const end = from + text.size();
    char8_t* to = out.data();
    while (from != end) {
        std::mbstate_t state{};
        const char16_t* fromNext = from;
        char8_t* toNext = to;
        utf16Codec().out(state, from, end, fromNext, to, out.data() + out.size(), toNext);
        from = fromNext;
        to = toNext;
        if (from != end) {
            static constexpr char8_t kReplacement[] = u8"\uFFFD";
            to = std::copy_n(kReplacement, 3, to);
            ++from;
        }
    }
    return std::string(out.data(), to);
}

std::u16string fromUtf8(std::string_view text) {
    const std::u8string bytes(text.begin(), text.end());
    std::u16string out(bytes.size(), u'\0');
    std::mbstate_t state{};
    const char8_t* fromNext = nullptr;
    char16_t* toNext = nullptr;
    utf16Codec().in(state, bytes.data(), bytes.data() + bytes.size(), fromNext, out.data(),
                    out.data() + out.size(), toNext);
    out.resize(static_cast<std::size_t>(toNext - out.data()));
    return out;
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

NumericEditModel::NumericEditModel(Host* host, char16_t decimalSeparator)
    : host_(host),
      text_(format(0.0, kDefaultDecimals, decimalSeparator)),
      separator_(decimalSeparator) {}

std::u16string NumericEditModel::format(double value, int decimals, char16_t decimalSeparator) {
    return fromUtf8(
        formatDisplay(value, decimals, toUtf8(std::u16string_view(&decimalSeparator, 1))));
}

double NumericEditModel::parse(std::u16string_view text, char16_t decimalSeparator) {
    return parseDisplay(toUtf8(text), toUtf8(std::u16string_view(&decimalSeparator, 1)));
}

void NumericEditModel::assign(std::u16string text, int selStart, int selLength) {
    const int length = static_cast<int>(text.size());
    selStart = std::clamp(selStart, 0, length);
    selLength = std::clamp(selLength, 0, length - selStart);
    if (text == text_ && selStart == selStart_ && selLength == selLength_) return;
    text_ = std::move(text);
    selStart_ = selStart;
    selLength_ = selLength;
    if (host_) host_->stateChanged();
}

void NumericEditModel::adopt(std::u16string text, int selStart, int selLength) {
    const int length = static_cast<int>(text.size());
    text_ = std::move(text);
    selStart_ = std::clamp(selStart, 0, length);
    selLength_ = std::clamp(selLength, 0, length - selStart_);
}

void NumericEditModel::setText(std::u16string text) {
    if (text == text_) return;
    assign(std::move(text), 0, 0);
}

void NumericEditModel::setCaret(int k) {
    assign(text_, k, 0);
}

void NumericEditModel::setSelLength(int n) {
    assign(text_, selStart_, n);
}

void NumericEditModel::select(int start, int length) {
    assign(text_, start, length);
}

void NumericEditModel::setDecimals(int n) {
    decimals_ = std::clamp(n, 0, kMaxDecimals);
    ApplyDecimals();
}

void NumericEditModel::setDecimalSeparator(char16_t separator) {
    if (separator == separator_) return;
    std::u16string text = text_;
    std::replace(text.begin(), text.end(), separator_, separator);
    separator_ = separator;
    assign(std::move(text), selStart_, selLength_);
}

void NumericEditModel::setValue(double v) {
    setText(format(v, decimals_, separator_));
}

void NumericEditModel::ApplyDecimals() {
    setText(format(value(), decimals_, separator_));
}

bool NumericEditModel::entryOutOfRange() const {
    if (minValue_ == maxValue_) return false;
    const double v = value();
    return v < minValue_ || v > maxValue_;
}

bool NumericEditModel::isRuleText(std::u16string_view text) const {
    std::size_t i = text.starts_with(u'-') ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0) return false;
    if (decimals_ > 0) {
        if (i >= text.size() || text[i] != separator_) return false;
        ++i;
        const std::size_t decimalStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i - decimalStart != static_cast<std::size_t>(decimals_)) return false;
    }
    if (i != text.size()) return false;
    try {
        const double v = parse(text, separator_);
        return integerDigits <= kMaxIntegerDigits || text == format(v, decimals_, separator_);
    } catch (const EConvertError&) {
        return false;  // beyond the range of a double
    }
}

std::optional<std::u16string> NumericEditModel::acceptedText(std::u16string_view text) const {
    if (isRuleText(text)) return std::u16string(text);

    std::size_t i = text.starts_with(u'-') ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == integerStart) return std::nullopt;
    if (i < text.size() && decimals_ > 0 && text[i] == separator_) {
        ++i;
        const std::size_t decimalStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i - decimalStart > static_cast<std::size_t>(decimals_)) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    // Typed over the whole text by a copy that tells no one; the copy's
    // length limit and digit rules apply as they would to a paste.
    NumericEditModel typist(*this);
    typist.host_ = nullptr;
    typist.readOnly_ = false;
    typist.pasting_ = false;
    typist.selectAll();
    for (const char16_t c : text) typist.character(c);
    try {
        // A digit the rules refused would change the figure: refuse it all.
        if (parse(typist.text_, separator_) != parse(text, separator_)) return std::nullopt;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    return typist.text_;
}

bool NumericEditModel::takeText(std::u16string_view text) {
    std::optional<std::u16string> accepted = acceptedText(text);
    if (accepted) setText(std::move(*accepted));
    return accepted.has_value();
}

void NumericEditModel::insert(char16_t key) {
    const int length = static_cast<int>(text_.size());
    // A digit that does not fit changes nothing, not even the selection,
    // which may be a digit the rules chose to overtype.
    if (maxLength_ > 0 && length - selLength_ + 1 > maxLength_) return;
    std::u16string text = text_;
    text.replace(selStart_, selLength_, 1, key);
    // The field shows figures to 18 significant digits, so a digit that would
    // grow the integer part past 18 is refused rather than lost later; and a
    // digit that would take the figure out of the range of a number at all
    // (possible only after a huge Value) is refused too.
    const int integerDigits = integerDigitCount(text);
    if (integerDigits > kMaxIntegerDigits && integerDigits > integerDigitCount(text_)) return;
    try {
        parse(text, separator_);
    } catch (const EConvertError&) {
        return;
    }
    assign(std::move(text), selStart_ + 1, 0);
}

int NumericEditModel::integerDigitCount(std::u16string_view text) const {
    const std::size_t end = decimals_ > 0 ? text.find(separator_) : text.size();
    return static_cast<int>(std::count_if(text.begin(), text.begin() + std::min(end, text.size()),
                                          [](char16_t c) { return c >= u'0' && c <= u'9'; }));
}

void NumericEditModel::character(char16_t key) {
    if (host_) host_->keyPress(key);

    // The native edit answers these with copy, paste and cut requests, also
    // when read-only (where cut and paste then change nothing). A pasted one
    // is dropped: a paste inside a paste would never end.
    if (key == kCopyKey || key == kPasteKey || key == kCutKey) {
        if (pasting_) return;
        if (key == kCopyKey) copy();
        if (key == kPasteKey) paste();
        if (key == kCutKey) cut();
        return;
    }
    if (readOnly_) return;

    // Clear the selection. The separator keeps the selected text, as it
    // only moves the caret; any other key removes it, even one refused below.
    const bool hadSelection = selLength_ > 0;
    if (key == separator_) {
        setCaret(selStart_);
    } else {
        DeleteSelection();
    }
    const bool minus = hasMinus();

    // 0 marks a discarded key from here on; the caret rules below still run.
    if (!isDigit(key) && key != u'-' && key != kBackspace && key != separator_) key = 0;
    if (key == separator_ && decimals_ == 0) key = 0;
    if (key == u'-') {
        // The sign toggles; the key itself is never typed.
        const int caret = selStart_;
        if (!minus) {
            setText(u"-" + text_);
            setCaret(caret + 1);
        } else {
            setText(text_.substr(1));
            setCaret(std::max(caret - 1, 0));
        }
        key = 0;
    }
    const int length = static_cast<int>(text_.size());
    // The decimal part has a fixed length: nothing can follow it.
    if (selStart_ == length && key != 0 && key != kBackspace && key != separator_ &&
        decimals_ > 0) {
        key = 0;
    }
    if (key != 0 && key == separator_) {
        setCaret(length - decimals_);
        key = 0;
    }
    // Uses the sign as it was before a "-" key toggled it.
    if (minus && selStart_ == 0) setCaret(1);
    if (key == 0) return;

    if (key == kBackspace) {
        if (!hadSelection) DeleteCharacter(Direction::Backward);
        return;
    }

    // A digit: choose what it replaces, if anything, then type it.
    const int caret = selStart_;
    const int decimalStart = length - decimals_;
    if (caret <= 2 && length >= 2 && text_[1] == u'0' && minus) {
        select(1, 1);  // the zero after the minus
    } else if (caret <= 1 && length >= 1 && text_[0] == u'0') {
        select(0, 1);  // the leading zero
    } else if (decimals_ == 0) {
        // inserted at the caret
    } else if (caret >= decimalStart) {
        select(caret, 1);  // overtype in the decimal part
    } else if (caret == decimalStart - 1) {
        // inserted at the end of the integer part
    } else {
        select(caret, 1);  // overtype in the integer part
    }
    insert(key);
}

bool NumericEditModel::deleteKeyDown() {
    if (readOnly_) return false;
    if (selLength_ > 0) {
        DeleteSelection();
    } else {
        DeleteCharacter(Direction::Forward);
    }
    return true;
}

void NumericEditModel::copy() {
    if (selLength_ > 0 && host_) host_->setClipboardText(selText());
}

void NumericEditModel::cut() {
    if (readOnly_) return;
    copy();
    DeleteSelection();
}

void NumericEditModel::paste() {
    if (readOnly_) return;
    DeleteSelection();
    if (!host_) return;
    const std::u16string clip = host_->clipboardText();
    struct PastingScope {
        bool& flag;
        explicit PastingScope(bool& f) : flag(f) { flag = true; }
        ~PastingScope() { flag = false; }
    } scope(pasting_);
    for (const char16_t c : clip) character(c);
}

void NumericEditModel::DeleteCharacter(Direction direction) {
    const int length = static_cast<int>(text_.size());
    const int d = decimals_;
    const int t = direction == Direction::Backward ? selStart_ - 1 : selStart_;
    if (t < 0 || t >= length) return;

    std::u16string text = text_;
    int caret = t;
    if (d == 0) {
        if (t == 1 && length == 2 && hasMinus()) {
            text = u"-0";
            caret = 1;
        } else if (t == 0 && length == 1) {
            text = u"0";
            caret = 1;
        } else {
            text.erase(t, 1);
        }
    } else if (t >= length - d) {
        // Decimal digits shift left and a zero comes in at the right.
        text.erase(t, 1);
        text += u'0';
    } else if (t == length - d - 1) {
        // The separator is never removed, only stepped over.
        caret = direction == Direction::Forward ? length - d : length - d - 1;
    } else if (t == 1 && t == length - d - 2 && hasMinus()) {
        text = u"-0" + text.substr(2);
        caret = 1;
    } else if (t == 0 && t == length - d - 2) {
        text = u"0" + text.substr(1);
        caret = 1;
    } else {
        text.erase(t, 1);
    }
    setText(std::move(text));
    setCaret(caret);
}

void NumericEditModel::DeleteSelection() {
    const int n = selLength_;
    setCaret(selStart_ + n);
    for (int i = 0; i < n; ++i) DeleteCharacter(Direction::Backward);
}

}  // namespace tellarby
