// The entry field's editing rules driven the way the widget drives them:
// before every request the model adopts the line edit's text, caret and
// selection (which the user moves freely in between), as the widget's
// syncModel does. Keys and pasted text of any UTF-16 units, Delete, cut,
// copy, whole texts set from outside the keys, decimals, values, both
// decimal separators and the exit check's bounds. After every step:
// - the text is in the display form and parses, to the figure an
//   independent reading (strtod) gives;
// - the line edit shows what the model holds;
// - a whole text that was taken keeps its figure;
// - the exit check agrees with the bounds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "editmodel/NumericEditModel.h"

namespace {

using tellarby::NumericEditModel;

// What the line edit around the model holds; the model tells it every change.
struct LineEdit : NumericEditModel::Host {
    const NumericEditModel* model = nullptr;
    std::u16string text;
    int selStart = 0;
    int selLength = 0;
    std::u16string clipboard;

    void stateChanged() override {
        text = model->text();
        selStart = model->selStart();
        selLength = model->selLength();
    }
    std::u16string clipboardText() override { return clipboard; }
    void setClipboardText(std::u16string_view t) override { clipboard = t; }
};

// Characters worth meeting often: the rules' own, the other separator,
// control keys, and non-ASCII look-alikes (Arabic-Indic and full-width
// digits, the Arabic decimal separator, blanks, a surrogate pair).
constexpr char16_t kInteresting[] =
    u"0123456789-.,\b\r\x1b +eE\x03\x16\x18"
    u"\u0660\u0661\u0669\u066B\uFF11\u00A0\u202F\uFFFD\xD83D\xDE00";

char16_t takeUnit(FuzzInput& in) {
    if (in.takeInt(0, 3) != 0) {
        return kInteresting[in.takeInt(0, sizeof kInteresting / sizeof kInteresting[0] - 2)];
    }
    return in.take<std::uint16_t>();
}

std::u16string takeText(FuzzInput& in) {
    std::u16string text;
    for (int n = in.takeInt(0, 24); n > 0 && !in.empty(); --n) text += takeUnit(in);
    return text;
}

double takeFinite(FuzzInput& in) {
    if (in.takeInt(0, 1) == 0) return in.takeInt(-100, 100) * 0.5;  // small figures meet often
    const double v = in.take<double>();
    return std::isfinite(v) ? v : 0.0;
}

// Optional "-", one or more digits, then, with D > 0, the separator and
// exactly D digits.
bool inDisplayForm(const std::u16string& t, int decimals, char16_t separator) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == u'-') ++i;
    const std::size_t digitsStart = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    if (i == digitsStart) return false;
    if (decimals == 0) return i == t.size();
    if (i >= t.size() || t[i] != separator) return false;
    return t.size() - i - 1 == static_cast<std::size_t>(decimals) &&
           t.find_first_not_of(u"0123456789", i + 1) == std::u16string::npos;
}

// The C library's reading of a plain number written with this separator;
// anything else makes a text strtod stops at.
double independentValue(const std::u16string& t, char16_t separator) {
    std::string plain;
    for (const char16_t c : t) {
        if (c == separator) {
            plain += '.';
        } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
            plain += static_cast<char>(c);
        } else {
            plain += 'x';
        }
    }
    return std::strtod(plain.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    LineEdit edit;
    char16_t separator = in.takeInt(0, 1) ? u',' : u'.';
    NumericEditModel model(&edit, separator);
    edit.model = &model;
    edit.stateChanged();
    model.setDecimals(in.takeInt(-2, 11));
    model.setValue(takeFinite(in));
    double minValue = 0.0;
    double maxValue = 0.0;

    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const int length = static_cast<int>(edit.text.size());
        const int op = in.takeInt(0, 15);
        // The user moves the caret or selects in the line edit; the model
        // learns of it only when the next request adopts the edit's state.
        if (op == 4) {
            edit.selStart = in.takeInt(0, 255) % (length + 1);
            edit.selLength = 0;
            continue;
        }
        if (op == 5) {
            edit.selStart = in.takeInt(0, 255) % (length + 1);
            edit.selLength = in.takeInt(0, 255) % (length - edit.selStart + 1);
            continue;
        }
        model.adopt(edit.text, edit.selStart, edit.selLength);
        switch (op) {
            case 0:
            case 1:
            case 2:
            case 3:
                model.character(takeUnit(in));
                break;
            case 6:
                model.deleteKeyDown();
                break;
            case 7:
                model.cut();
                break;
            case 8:
                model.character(NumericEditModel::kCopyKey);
                break;
            case 9:
                edit.clipboard = takeText(in);
                model.character(NumericEditModel::kPasteKey);
                break;
            case 10: {
                const std::u16string outside = takeText(in);
                if (model.takeText(outside) &&
                    model.value() != independentValue(outside, separator)) {
                    std::abort();  // a taken text changed its figure
                }
                break;
            }
            case 11:
                model.setDecimals(in.takeInt(-2, 11));
                break;
            case 12:
                model.setValue(takeFinite(in));
                break;
            case 13:
                separator = separator == u'.' ? u',' : u'.';
                model.setDecimalSeparator(separator);
                break;
            case 14:
                minValue = takeFinite(in);
                maxValue = in.takeInt(0, 3) == 0 ? minValue : takeFinite(in);
                model.setMinValue(minValue);
                model.setMaxValue(maxValue);
                break;
            default:
                model.setReadOnly(!model.readOnly());
                break;
        }

        const std::u16string& text = model.text();
        if (edit.text != text) std::abort();
        if (!inDisplayForm(text, model.decimals(), separator)) std::abort();
        // Raises (and so crashes the fuzzer) if the text does not parse.
        const double v = model.value();
        if (v != independentValue(text, separator)) std::abort();
        const bool outside = minValue != maxValue && (v < minValue || v > maxValue);
        if (model.entryOutOfRange() != outside) std::abort();
    }
    return 0;
}
