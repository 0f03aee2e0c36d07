// The numeric field's editing rules, without a window. States are written
// as text with "[" and "]" around the selection or "|" at the caret.
#include "editmodel/NumericEditModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/Exceptions.h"

namespace tellarby {
namespace {

// Widens each byte to one char16_t. It is meant for ASCII test text only.
std::u16string wide(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// Copies each code unit below 0x80 as is and turns every other unit into '?', so model text can be
// compared as a plain std::string.
std::string narrow(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// A host that keeps the clipboard and records what the model tells it.
class RecordingHost : public NumericEditModel::Host {
public:
    // A text is appended only when it differs from the last one recorded, so texts holds each
    // distinct change in order. notifications counts every call, including calls that left the
    // text alone. Until model is set, only the count moves.
    void stateChanged() override {
        if (model && narrow(model->text()) != lastText) {
            lastText = narrow(model->text());
            texts.push_back(lastText);
        }
        ++notifications;
    }
    // The key is recorded before any replacement, so keys shows what the model offered. A
    // replacement with u'\0' makes the model refuse the key.
    void keyPress(char16_t& key) override {
        keys += static_cast<char>(key);
        if (replace && key == replace->first) key = replace->second;
    }
    std::u16string clipboardText() override { return wide(clipboard); }
    void setClipboardText(std::u16string_view text) override { clipboard = narrow(text); }

    // Set by Field only after the initial state is adopted, so setup changes never reach texts.
    const NumericEditModel* model = nullptr;
    std::string lastText;
    std::vector<std::string> texts;  // each new text, in order
    int notifications = 0;
    std::string keys;  // every key seen by the key hook, in order
    std::optional<std::pair<char16_t, char16_t>> replace;
    std::string clipboard;
};

struct Marked {
    std::string text;
    int selStart = 0;
    int selLength = 0;
};

// '[' records where the selection starts in the stripped text. ']' turns that into selStart and a
// length. '|' puts the caret there with zero length. For example, "1[23]4.00" gives text
// "1234.00", selStart 1, selLength 2. With no marker, the caret stays at 0.
Marked parseMarked(std::string_view marked) {
    Marked m;
    int open = -1;
    for (const char c : marked) {
        if (c == '[') {
            open = static_cast<int>(m.text.size());
        } else if (c == ']') {
            m.selStart = open;
            m.selLength = static_cast<int>(m.text.size()) - open;
        } else if (c == '|') {
            m.selStart = static_cast<int>(m.text.size());
        } else {
            m.text += c;
        }
    }
    return m;
}

// Inverse of parseMarked. The ']' goes in first so that selStart is still a valid index for the
// '['. For example, "1234.00" with start 1 and length 2 becomes "123]4.00", then "1[23]4.00".
std::string marked(const NumericEditModel& model) {
    std::string text = narrow(model.text());
    if (model.selLength() > 0) {
        text.insert(model.selStart() + model.selLength(), "]");
        text.insert(model.selStart(), "[");
    } else {
        text.insert(model.selStart(), "|");
    }
    return text;
}

// A model showing `state` with the given decimals and separator.
struct Field {
    // host is declared before model, so it is constructed first and &host points at a live object.
    // Decimals are set before the state is adopted. lastText starts as the adopted text, so only
    // later changes are recorded.
    explicit Field(int decimals, std::string_view state, char16_t separator = u'.')
        : model(&host, separator) {
        model.setDecimals(decimals);
        const Marked m = parseMarked(state);
        model.adopt(wide(m.text), m.selStart, m.selLength);
        host.model = &model;
        host.lastText = m.text;
    }
    RecordingHost host;
    NumericEditModel model;
};

// --- The key cases -------------------------------------------------------

struct Step {
    // Type and Paste carry text; DeleteKey and Cut carry none.
    enum Kind { Type, DeleteKey, Cut, Paste } kind;
    std::string text;  // typed characters, or the clipboard for a paste
};
// Each character of the text goes to character() in turn, control characters such as "\b" and "\r"
// included.
Step type(std::string text) {
    return {Step::Type, std::move(text)};
}
const Step kBackspace = type("\b");
const Step kEnter = type("\r");
// The delete key goes through deleteKeyDown() rather than character().
const Step kDelete{Step::DeleteKey, {}};
const Step kCut{Step::Cut, {}};
Step paste(std::string clipboard) {
    return {Step::Paste, std::move(clipboard)};
}

// after is a marked state as parseMarked reads it. clipboardAfter is checked only when it is
// given.
struct KeyCase {
    std::string name;
    int decimals;
    std::string before;
    std::vector<Step> steps;
    std::string after;
    char16_t separator = u'.';
    std::optional<std::string> clipboardAfter = std::nullopt;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.before << " -> " << c.after;
}

class KeyCases : public ::testing::TestWithParam<KeyCase> {};

// Replays the steps, compares the marked result and the clipboard if requested, and then requires
// that the final text still parses as a number.
TEST_P(KeyCases, LeaveTheTextInDisplayForm) {
    const KeyCase& c = GetParam();
    Field field(c.decimals, c.before, c.separator);
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Type:
                for (const char k : step.text) field.model.character(static_cast<char16_t>(k));
                break;
            case Step::DeleteKey:
                EXPECT_TRUE(field.model.deleteKeyDown());
                break;
            case Step::Cut:
                field.model.cut();
                break;
            case Step::Paste:
                field.host.clipboard = step.text;
                field.model.paste();
                break;
        }
    }
    EXPECT_EQ(marked(field.model), c.after);
    if (c.clipboardAfter) {
        EXPECT_EQ(field.host.clipboard, *c.clipboardAfter);
    }
    EXPECT_NO_THROW(field.model.value()) << narrow(field.model.text());
}

// Tracing a few cases: "5|00.00" plus 7 overtypes the next digit and gives "57|0.00", while at the
// end of the integer part the digit is inserted instead. Deleting a decimal shifts the later
// decimals left and pads with a zero, so "12.|34" becomes "12.|40". A refused key still removes
// the selection first, leaving "0|.00". Pasting "12,3.4567" into three decimals drops the comma
// and the fourth decimal, giving "123.456|".
INSTANTIATE_TEST_SUITE_P(
    NumericEditModel, KeyCases,
    ::testing::Values(
        KeyCase{"SelectedZeroThenDigitReplacesIt", 2, "[0.00]", {type("7")}, "7|.00"},
        KeyCase{"SelectedZeroThenNumberWithDecimals", 2, "[0.00]", {type("123.45")}, "123.45|"},
        KeyCase{"DigitAfterDecimalPartRefused", 2, "123.45|", {type("6")}, "123.45|"},
        KeyCase{"LetterRemovesSelectionThenIsRefused", 2, "[100000.00]", {type("a")}, "0|.00"},
        KeyCase{"EnterRemovesSelectionThenIsRefused", 2, "[100000.00]", {kEnter}, "0|.00"},
        KeyCase{"BackspaceRemovesSelectionOnly", 2, "1[23]4.00", {kBackspace}, "1|4.00"},
        KeyCase{"DeleteRemovesSelectionOnly", 2, "1[23]4.00", {kDelete}, "1|4.00"},
        KeyCase{"DigitInsideIntegerPartOvertypes", 2, "5|00.00", {type("7")}, "57|0.00"},
        KeyCase{"DigitAtEndOfIntegerPartInserts", 2, "500|.00", {type("7")}, "5007|.00"},
        KeyCase{"MinusAddsSign", 2, "5|.00", {type("-")}, "-5|.00"},
        KeyCase{"MinusRemovesSignKeepingCaretAfterIt", 2, "-|12.00", {type("-")}, "1|2.00"},
        KeyCase{"MinusRemovesSign", 2, "-12|.00", {type("-")}, "12|.00"},
        KeyCase{"BackspaceBeforeSignRemovesSign", 2, "|-5.00", {kBackspace}, "|5.00"},
        KeyCase{"BackspaceOnlyDigitOfNegative", 2, "-5|.00", {kBackspace}, "-|0.00"},
        KeyCase{"BackspaceStepsOverSeparator", 2, "12.|34", {kBackspace}, "12|.34"},
        KeyCase{"DeleteStepsOverSeparator", 2, "12|.34", {kDelete}, "12.|34"},
        KeyCase{"DeleteDecimalShiftsInZero", 2, "12.|34", {kDelete}, "12.|40"},
        KeyCase{"BackspaceDecimalShiftsInZero", 2, "12.3|4", {kBackspace}, "12.|40"},
        KeyCase{"DeleteAtEndDoesNothing", 2, "12.34|", {kDelete}, "12.34|"},
        KeyCase{"BackspaceLoneZeroStays", 2, "0|.00", {kBackspace}, "0|.00"},
        KeyCase{"DigitReplacesZeroAfterMinus", 2, "-|0.00", {type("9")}, "-9|.00"},
        KeyCase{"DigitAfterZeroAfterMinusReplacesIt", 2, "-0|.00", {type("9")}, "-9|.00"},
        KeyCase{"NoDecimalsDigitAfterZeroAfterMinusReplacesIt", 0, "-0|", {type("9")}, "-9|"},
        KeyCase{"ZeroAtStartOvertypes", 2, "|15.00", {type("0")}, "0|5.00"},
        KeyCase{"CutLeavesDisplayForm", 2, "[12.5]0", {kCut}, "0|.00", u'.', "12.5"},
        KeyCase{"PasteTypesEachCharacter", 3, "[8.750]", {paste("12,3.4567")}, "123.456|"},
        KeyCase{"NoDecimalsBackspaceTwice", 0, "30|", {kBackspace, kBackspace}, "0|"},
        KeyCase{"NoDecimalsBackspaceOnlyDigitOfNegative", 0, "-5|", {kBackspace}, "-|0"},
        KeyCase{"NoDecimalsSelectionThenDigits", 0, "[30]", {type("45")}, "45|"},
        KeyCase{"NoDecimalsSeparatorRefused", 0, "30|", {type(".")}, "30|"},
        KeyCase{"NoDecimalsZeroInsertedAtStart", 0, "|30", {type("0")}, "0|30"},
        // The rules' remaining branches.
        KeyCase{"BackspaceAtStartDoesNothing", 2, "|5.00", {kBackspace}, "|5.00"},
        KeyCase{"DeleteOnlyIntegerDigit", 2, "|7.00", {kDelete}, "0|.00"},
        KeyCase{"NoDecimalsDeleteSign", 0, "|-5", {kDelete}, "|5"},
        KeyCase{"NoDecimalsDeleteLoneDigit", 0, "|7", {kDelete}, "0|"},
        KeyCase{"SeparatorKeepsSelectedText", 2, "[12].34", {type(".")}, "12.|34"},
        KeyCase{"MinusRemovesSelectionFirst", 2, "[12].34", {type("-")}, "-0|.34"},
        KeyCase{"RefusedKeyStillMovesCaretPastSign", 2, "|-5.00", {type("a")}, "-|5.00"},
        KeyCase{"SelectionWithSignRemoved", 2, "[-5.00]", {kDelete}, "|0.00"},
        // A comma separator.
        KeyCase{"CommaSelectedZeroThenNumber", 2, "[0,00]", {type("123,45")}, "123,45|", u','},
        KeyCase{"CommaPointRefused", 2, "12|,34", {type(".")}, "12|,34", u','},
        KeyCase{
            "CommaPasteTypesEachCharacter", 3, "[8,750]", {paste("12.3,4567")}, "123,456|", u','}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// --- Changes ---------------------------------------------------------------

TEST(NumericEditModel, RemovingSeveralCharactersReportsEachIntermediateText) {
    Field field(2, "[100000.00]");
    field.model.DeleteSelection();
    // Removed decimal digits come back as zeros, so the first change is the
    // first integer digit's.
    EXPECT_THAT(field.host.texts,
                ::testing::ElementsAre("10000.00", "1000.00", "100.00", "10.00", "1.00", "0.00"));
    // After all the deletions, the caret sits before the separator of the lone zero.
    EXPECT_EQ(marked(field.model), "0|.00");
}

// Setting a value whose text matches the current one sends no notification and keeps the caret. A
// different text notifies once and moves the caret to 0.
TEST(NumericEditModel, ReplacedTextPutsCaretAtZero) {
    Field field(2, "786|.70");
    field.model.setValue(786.7);
    EXPECT_EQ(field.host.notifications, 0) << "the same text is not set again";
    EXPECT_EQ(marked(field.model), "786|.70");

    field.model.setValue(786.71);
    EXPECT_EQ(field.host.notifications, 1);
    EXPECT_EQ(marked(field.model), "|786.71");
}

// --- Decimals and value ------------------------------------------------------

struct DecimalsCase {
    int before;
    std::string text;
    int set;
    int stored;
    std::string after;
};

TEST(NumericEditModel, DecimalsAreClampedAndAlwaysReformatTheText) {
    const DecimalsCase cases[] = {
        {3, "8.750", 2, 2, "8.75"}, {2, "786.70", 0, 0, "787"}, {0, "30", 2, 2, "30.00"},
        {2, "05.00", 2, 2, "5.00"}, {2, "1.50", -3, 0, "2"},    {2, "1.50", 12, 9, "1.500000000"},
        {2, "-0.25", 1, 1, "-0.3"},
    };
    for (const DecimalsCase& c : cases) {
        SCOPED_TRACE(c.text + " to " + std::to_string(c.set));
        // Each case starts with the caret after the text.
        Field field(c.before, c.text + "|");
        field.model.setDecimals(c.set);
        EXPECT_EQ(field.model.decimals(), c.stored);
        EXPECT_EQ(narrow(field.model.text()), c.after);
    }
}

// 0.125 is an exact double, yet it is written as 0.13, so the halfway case rounds up.
TEST(NumericEditModel, ValueWriteFormatsWithTheDecimals) {
    const struct {
        int decimals;
        double value;
        std::string text;
    } cases[] = {{0, 30, "30"},      {2, 786.7, "786.70"}, {2, 0.125, "0.13"},
                 {2, -1.5, "-1.50"}, {3, 8.75, "8.750"},   {2, 100000, "100000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Field field(c.decimals, "|0");
        field.model.setValue(c.value);
        EXPECT_EQ(narrow(field.model.text()), c.text);
    }
}

TEST(NumericEditModel, ValueReadOfTextThatDoesNotParseRaisesConvertError) {
    // Covers letters after digits, an empty text, a lone minus and a second separator. The message
    // quotes the text exactly.
    for (const std::string text : {"12a", "", "-", "1.2.3"}) {
        SCOPED_TRACE(text);
        Field field(2, text + "|");
        try {
            field.model.value();
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
        }
    }
}

// With no host given, the model starts at zero with two decimals. Passing nullptr as the host with
// a comma separator gives the same pattern with a comma.
TEST(NumericEditModel, StartsWithZeroInTheDefaultPattern) {
    EXPECT_EQ(narrow(NumericEditModel().text()), "0.00");
    EXPECT_EQ(narrow(NumericEditModel(nullptr, u',').text()), "0,00");
}

// The new separator replaces the old one in place. The caret stays after the same digit and the
// value is unchanged.
TEST(NumericEditModel, ChangingTheSeparatorKeepsTheNumber) {
    Field field(2, "100000.0|0");
    field.model.setDecimalSeparator(u',');
    EXPECT_EQ(marked(field.model), "100000,0|0");
    EXPECT_DOUBLE_EQ(field.model.value(), 100000);
}

// format and parse take the separator as a parameter, so a non-ASCII separator works both ways. In
// contrast, digits other than ASCII ones, a no-break space and emoji are refused.
TEST(NumericEditModel, NonAsciiTextsAndSeparatorsKeepTheirCharacters) {
    // U+066B is the Arabic decimal separator.
    const std::u16string arabic = NumericEditModel::format(1.5, 2, u'\u066B');
    EXPECT_TRUE(arabic == u"1\u066B50");
    EXPECT_EQ(NumericEditModel::parse(arabic, u'\u066B'), 1.5);

    const struct {
        std::u16string text;
        std::string quoted;  // UTF-8
    } cases[] = {
        {u"\u0661\u0662", "\u0661\u0662"},                     // Arabic-Indic digits
        {u"12\u00A05", "12\u00A05"},                           // a no-break space
        {u"1\U0001F600", "1\U0001F600"},                       // a surrogate pair
        {std::u16string(u"5") + char16_t(0xD800), "5\uFFFD"},  // a lone surrogate
    };
    // The error message quotes the text as UTF-8, and a lone surrogate is shown as U+FFFD.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        try {
            NumericEditModel::parse(c.text, u'.');
            ADD_FAILURE() << "parsed";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + c.quoted + "' is not a valid floating point value");
        }
    }
}

// --- Text from outside the keys ------------------------------------------------

struct OutsideCase {
    // A maxLength of 0 is given to every case that accepts its text, including the longest one, so
    // 0 applies no limit.
    std::string name;
    int decimals;
    std::u16string text;
    std::optional<std::string> taken;  // nullopt: refused
    char16_t separator = u'.';
    int maxLength = 0;
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << narrow(c.text) << " -> " << c.taken.value_or("refused");
}

class OutsideCases : public ::testing::TestWithParam<OutsideCase> {};

// The starting state is "78|6" or "786|.70" with the case's separator swapped in. The char16_t
// separator is narrowed to char, which only holds for ASCII separators.
TEST_P(OutsideCases, AreTypedInAsAPasteOrRefused) {
    const OutsideCase& c = GetParam();
    std::string state = c.decimals == 0 ? "78|6" : "786|.70";
    std::replace(state.begin(), state.end(), '.', static_cast<char>(c.separator));
    Field field(c.decimals, state, c.separator);
    field.model.setMaxLength(c.maxLength);
    const std::string before = marked(field.model);
    field.host.keys.clear();
    field.host.notifications = 0;

    // takeText reports acceptance. Accepted text is stored in the field's rule form with the caret
    // at 0. Refused text leaves the state untouched and sends no notification. In neither case
    // does the key hook run.
    EXPECT_EQ(field.model.takeText(c.text), c.taken.has_value());
    if (c.taken) {
        EXPECT_EQ(marked(field.model), "|" + *c.taken) << "set as setText sets a text";
        EXPECT_TRUE(field.model.isRuleText(field.model.text()));
    } else {
        EXPECT_EQ(marked(field.model), before);
        EXPECT_EQ(field.host.notifications, 0);
    }
    EXPECT_EQ(field.host.keys, "") << "no key events: nothing was typed by the user";
}

// Accepted text is padded and normalized: "12." becomes "12.00" and "007" becomes "7.00", while
// "05.00" is kept as is. Extra decimals are refused rather than rounded, and so are exponents,
// blanks, a plus sign and the other separator. With maxLength 6, "12345" would become "12345.00",
// eight characters, so it is refused. The second huge figure is refused because setValue never
// writes that text.
INSTANTIATE_TEST_SUITE_P(
    NumericEditModel, OutsideCases,
    ::testing::Values(OutsideCase{"Letters", 2, u"abc", std::nullopt},
                      OutsideCase{"Empty", 2, u"", std::nullopt},
                      OutsideCase{"Exponent", 2, u"1e999", std::nullopt},
                      OutsideCase{"SmallExponent", 2, u"1e3", std::nullopt},
                      OutsideCase{"OtherSeparator", 2, u"12,5", std::nullopt},
                      OutsideCase{"LoneMinus", 2, u"-", std::nullopt},
                      OutsideCase{"ArabicIndicDigits", 2, u"\u0661\u0662", std::nullopt},
                      OutsideCase{"Blanks", 2, u" 12", std::nullopt},
                      OutsideCase{"Plus", 2, u"+12", std::nullopt},
                      OutsideCase{"MinusAfterDigits", 2, u"12-", std::nullopt},
                      OutsideCase{"SeparatorFirst", 2, u".5", std::nullopt},
                      OutsideCase{"MoreDecimalsThanTheField", 2, u"12.345", std::nullopt},
                      OutsideCase{"NineteenIntegerDigits", 2, u"1234567890123456789", std::nullopt},
                      OutsideCase{"LongerThanMaxLength", 2, u"12345", std::nullopt, u'.', 6},
                      OutsideCase{"GoodNumber", 2, u"1234.5", "1234.50"},
                      OutsideCase{"Negative", 2, u"-12", "-12.00"},
                      OutsideCase{"LeadingZeros", 2, u"007", "7.00"},
                      OutsideCase{"TrailingSeparator", 2, u"12.", "12.00"},
                      OutsideCase{"RuleTextKeptAsItIs", 2, u"05.00", "05.00"},
                      OutsideCase{"NegativeZeroKept", 2, u"-0.00", "-0.00"},
                      // Value writes a figure this large in full; typing could not.
                      OutsideCase{"HugeFigureAsValueWritesItKept", 2, u"100000000000000000000.00",
                                  "100000000000000000000.00"},
                      OutsideCase{"HugeFigureValueWouldNotWrite", 2, u"100000000000000000001.00",
                                  std::nullopt},
                      OutsideCase{"NoDecimalsNumber", 0, u"30", "30"},
                      OutsideCase{"NoDecimalsSeparatorRefused", 0, u"30.5", std::nullopt},
                      OutsideCase{"CommaNumber", 2, u"12,5", "12,50", u','},
                      OutsideCase{"CommaFieldRefusesPoint", 2, u"12.5", std::nullopt, u','}),
    [](const ::testing::TestParamInfo<OutsideCase>& info) { return info.param.name; });

// "8.75" is not rule text for three decimals, yet takeText accepts it and pads it to "8.750".
// Dropping to 0 decimals rewrites that text as "9", and "8.75" is then refused because it has a
// separator.
TEST(NumericEditModel, OutsideTextIsJudgedWithTheCurrentDecimals) {
    Field field(3, "8.75|0");
    EXPECT_FALSE(field.model.isRuleText(u"8.75"));
    EXPECT_TRUE(field.model.takeText(u"8.75"));
    EXPECT_EQ(narrow(field.model.text()), "8.750");
    field.model.setDecimals(0);
    EXPECT_FALSE(field.model.takeText(u"8.75"));
    EXPECT_EQ(narrow(field.model.text()), "9");
}

// --- Exit check --------------------------------------------------------------

TEST(NumericEditModel, ExitCheckComparesWithBothBoundsIncluded) {
    // Each case puts a whole number in a zero-decimal field and checks both ends: a value equal to
    // min or max is in range.
    const struct {
        double min, max;
        std::string text;
        bool outOfRange;
    } cases[] = {
        {1, 999, "0", true},  {1, 999, "1", false}, {1, 999, "999", false}, {1, 999, "1000", true},
        {1, 999, "-5", true}, {0, 0, "-5", false},  {0, 0, "12a", false},   {10, 1, "5", true},
        {10, 1, "10", true},  {10, 1, "1", true},
    };
    // Equal bounds switch the check off: "12a" is not even parsed. A minimum
    // above the maximum lets nothing pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.min) + ".." + std::to_string(c.max));
        Field field(0, c.text + "|");
        field.model.setMinValue(c.min);
        field.model.setMaxValue(c.max);
        EXPECT_EQ(field.model.entryOutOfRange(), c.outOfRange);
    }
}

// Once the bounds differ, the text is parsed, and a text that does not parse raises the convert
// error instead of yielding a result.
TEST(NumericEditModel, ExitCheckOfTextThatDoesNotParseRaisesConvertError) {
    Field field(0, "12a|");
    field.model.setMinValue(1);
    field.model.setMaxValue(999);
    EXPECT_THROW(field.model.entryOutOfRange(), EConvertError);
}

// --- Read-only, length limit, key hook -----------------------------------------

TEST(NumericEditModel, ReadOnlyChangesNothingButCopies) {
    // Read-only mode blocks typing, backspace, delete, cut and paste, whether they come as method
    // calls or as characters. The selection and the clipboard stay as they were. The copy
    // character still copies the selection.
    Field field(2, "[12.34]");
    field.model.setReadOnly(true);
    field.host.clipboard = "5";
    field.model.character(u'7');
    field.model.character(NumericEditModel::kBackspace);
    EXPECT_FALSE(field.model.deleteKeyDown());
    field.model.cut();
    field.model.character(NumericEditModel::kCutKey);
    field.model.paste();
    field.model.character(NumericEditModel::kPasteKey);
    EXPECT_EQ(marked(field.model), "[12.34]");
    EXPECT_EQ(field.host.clipboard, "5");

    field.model.character(NumericEditModel::kCopyKey);
    EXPECT_EQ(field.host.clipboard, "12.34");
    // The expected keys are the five characters passed to character(), in call order. cut(),
    // paste() and deleteKeyDown() add none.
    EXPECT_EQ(field.host.keys, "7\b\x18\x16\x03") << "the key hook sees every key";
}

// "123.00" is already six characters, so inserting a 4 would make seven and is refused. With the
// caret at 1, the 9 overtypes the 2 and the length stays six. setValue ignores the limit.
TEST(NumericEditModel, MaxLengthLimitsInsertionsOnly) {
    Field field(2, "123|.00");
    field.model.setMaxLength(6);
    field.model.character(u'4');
    EXPECT_EQ(marked(field.model), "123|.00") << "an insertion would exceed the limit";
    field.model.setCaret(1);
    field.model.character(u'9');
    EXPECT_EQ(marked(field.model), "19|3.00") << "overtyping keeps the length";
    field.model.setValue(1234567);
    EXPECT_EQ(narrow(field.model.text()), "1234567.00") << "a value is not cut short";
}

// 17 digits plus the typed 8 makes 18, the most allowed. The 19th is refused, but overtyping at
// caret 0 replaces the 1 and keeps 18 digits.
TEST(NumericEditModel, IntegerPartStopsGrowingAtEighteenDigits) {
    Field field(2, "12345678901234567|.00");
    field.model.character(u'8');
    EXPECT_EQ(marked(field.model), "123456789012345678|.00");
    field.model.character(u'9');
    EXPECT_EQ(marked(field.model), "123456789012345678|.00") << "a 19th integer digit is refused";
    field.model.setCaret(0);
    field.model.character(u'9');
    EXPECT_EQ(marked(field.model), "9|23456789012345678.00") << "overtyping is still allowed";
}

// With no decimals, 1.7e308 is written as 309 digits. A 9 in front would make about 9.7e308, above
// the largest finite double, so the key is refused and the value stays as it was.
TEST(NumericEditModel, DigitThatWouldLeaveTheNumberRangeIsRefused) {
    // A huge Value is shown in full; overtyping its first digit with a 9
    // would give a figure no double can hold.
    Field field(0, "|0");
    field.model.setValue(1.7e308);
    const std::string before = narrow(field.model.text());
    ASSERT_EQ(309u, before.size());
    field.model.setCaret(0);
    field.model.character(u'9');
    EXPECT_EQ(before, narrow(field.model.text()));
    EXPECT_DOUBLE_EQ(1.7e308, field.model.value());
}

// Each pasted character passes through the key hook first. Here the hook turns the comma into a
// point, so "12,5" lands as "12.5" over the selected zero, padded to "12.50" with the caret after
// the 5.
TEST(NumericEditModel, PastedCharactersMeetTheKeyHookAsIfTyped) {
    Field field(2, "[0.00]");
    field.host.replace = std::pair{u',', u'.'};
    field.host.clipboard = "12,5";
    field.model.paste();
    EXPECT_EQ(field.host.keys, "12,5");
    EXPECT_EQ(marked(field.model), "12.5|0");
}

// Replacing the key with u'\0' in the hook makes the model drop it.
TEST(NumericEditModel, KeyHookCanRefuseAKey) {
    Field field(2, "12|.00");
    field.host.replace = std::pair{u'3', u'\0'};
    field.model.character(u'3');
    EXPECT_EQ(marked(field.model), "12|.00");
}

// The literal is split so that the "2" is not read as part of the \x16 hex escape. The paste-key
// character inside the pasted text triggers no second paste, and only 1 and 2 are typed.
TEST(NumericEditModel, PastedPasteKeyDoesNotPasteAgain) {
    Field field(0, "[0]");
    field.host.clipboard = std::string("1\x16") + "2";
    field.model.paste();
    EXPECT_EQ(marked(field.model), "12|");
}

}  // namespace
}  // namespace tellarby
