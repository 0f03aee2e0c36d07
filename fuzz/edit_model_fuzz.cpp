// The entry field's editing rules over any sequence of keys, cuts, pastes,
// caret moves and selections, for every number of decimals: the text
// always parses and always keeps the display form.
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "controls/model/NumericEditModel.h"

namespace {

struct Clipboard : tellarby::NumericEditModel::Host {
    std::u16string text;
    std::u16string clipboardText() override { return text; }
    void setClipboardText(std::u16string_view t) override { text = t; }
};

// Optional "-", then one or more digits, then, with D > 0, the separator and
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Clipboard clipboard;
    const char16_t separator = in.takeInt(0, 1) ? u',' : u'.';
    tellarby::NumericEditModel model(&clipboard, separator);
    model.setDecimals(in.takeInt(-2, 11));
    const double start = in.take<double>();
    model.setValue(std::isfinite(start) ? start : 0.0);
    static const char16_t keys[] = u"0123456789-.,\b\r\x1b a+eE\x03\x16\x18";
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const int length = static_cast<int>(model.text().size());
        switch (in.takeInt(0, 9)) {
            case 0:
            case 1:
            case 2:
            case 3:
                model.character(keys[in.takeInt(0, sizeof keys / sizeof keys[0] - 2)]);
                break;
            case 4:
                model.setCaret(in.takeInt(0, 40) % (length + 1));
                break;
            case 5: {
                const int start = in.takeInt(0, 40) % (length + 1);
                model.select(start, in.takeInt(0, 40) % (length - start + 1));
                break;
            }
            case 6:
                model.cut();
                break;
            case 7: {
                const std::string raw = in.rest().substr(0, in.takeInt(0, 12));
                clipboard.text.assign(raw.begin(), raw.end());
                model.paste();
                break;
            }
            case 8:
                model.deleteKeyDown();
                break;
            default:
                model.setDecimals(in.takeInt(-2, 11));
                break;
        }
        if (!inDisplayForm(model.text(), model.decimals(), separator)) std::abort();
        (void)model.value();  // raises (and so crashes the fuzzer) if the text does not parse
    }
    return 0;
}
