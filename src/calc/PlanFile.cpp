/*
 * Reads and writes a plan. writePlan builds the JSON text by concatenating strings in a fixed key
 * order. readPlan parses the bytes with a strict, recursive JsonReader into a Json tree, then
 * checks that tree in stages. Numbers keep their source text, so figure and integer turn them into
 * exact scaled integers through scaledFromText rather than through floating point. Members looks
 * up an object's keys after refusing doubled ones. Every failure, from bad syntax to out-of-range
 * terms, surfaces as a PlanError that carries its untranslated text, its context and its %1
 * argument.
 */
#include "calc/PlanFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "calc/MoneyFormat.h"

namespace tellarby {

namespace {

// The "format" member must equal this exactly; any other value, or a missing or non-string member,
// makes the file foreign.
constexpr const char* kFormat = "tellarby-plan";

// These texts stay in English here and are only marked for translation under the context "Plan";
// PlanError later puts the quoted key in place of %1.
constexpr const char* kNotJson =
    TELLARBY_TRANSLATE_NOOP("Plan", "The plan is damaged: it is not a JSON document.");
constexpr const char* kForeign =
    TELLARBY_TRANSLATE_NOOP("Plan", "The file is not a Tellarby plan.");
constexpr const char* kNewer =
    TELLARBY_TRANSLATE_NOOP("Plan", "The plan was written by a newer version of Tellarby.");
constexpr const char* kMissing =
    TELLARBY_TRANSLATE_NOOP("Plan", "The plan is damaged: the key %1 is missing.");
constexpr const char* kUnknown =
    TELLARBY_TRANSLATE_NOOP("Plan", "The plan is damaged: the key %1 is not known.");
constexpr const char* kTwice =
    TELLARBY_TRANSLATE_NOOP("Plan", "The plan is damaged: the key %1 appears twice.");
constexpr const char* kInvalid =
    TELLARBY_TRANSLATE_NOOP("Plan", "The plan is damaged: the value of %1 is not valid.");

// The keys of a plan in the order the writer puts them.
constexpr std::array<const char*, 9> kKeys = {
    "format", "version",          "loan",         "rate", "years", "payment",
    "extra",  "one_off_payments", "first_payment"};

// Wraps a key in double quotes for the %1 argument, so loan becomes "loan" in the message.
std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// A parsed JSON value. Numbers keep their text, so that figures are read
// exactly; objects keep their members in order, doubles included.
struct Json {
    enum class Type { Null, False, True, Number, String, Array, Object };
    Type type = Type::Null;
    std::string text;               // a number's text or a string's value
    // For an object, keys[i] names items[i]; for an array, keys stays empty.
    std::vector<std::string> keys;  // an object's keys …
    std::vector<Json> items;        // … and values, or an array's items
};

// Strict JSON (RFC 8259): nothing before or after the one value, no
// comments, no trailing commas, strings in valid UTF-8.
class JsonReader {
public:
    // Only a view is kept, so the bytes must outlive the reader; the Json it returns holds its own
    // string copies.
    explicit JsonReader(std::string_view in) : in_(in) {}

    // Exactly one value with optional white space around it; any other trailing text, as in "{}
    // x", fails.
    Json document() {
        Json value = this->value(0);
        space();
        if (pos_ != in_.size()) fail();
        return value;
    }

private:
    // Deep enough for any plan, shallow enough for the stack.
    static constexpr int kMaxDepth = 32;

    // Every syntax error gives the same message, with no position.
    [[noreturn]] static void fail() { throw PlanError("Plan", kNotJson); }

    // Only the four JSON white-space characters are skipped; anything else, such as a form feed,
    // is left to fail as a token.
    void space() {
        while (pos_ < in_.size() &&
               (in_[pos_] == ' ' || in_[pos_] == '\t' || in_[pos_] == '\n' || in_[pos_] == '\r'))
            ++pos_;
    }

    // Gives '\0' past the end, which no token may start with, so running out of input fails
    // without separate bounds checks.
    char peek() const { return pos_ < in_.size() ? in_[pos_] : '\0'; }

    void expect(char c) {
        if (peek() != c) fail();
        ++pos_;
    }

    // substr clamps at the end, so a truncated word such as "tru" simply mismatches and fails.
    void literal(std::string_view word) {
        if (in_.substr(pos_, word.size()) != word) fail();
        pos_ += word.size();
    }

    // The comma-separated entries of an object or array, from its opening
    // bracket to past `close`; `entry` reads one.
    template <typename Entry>
    void list(char close, Entry entry) {
        // pos_ is on the opening bracket here. Trailing commas fail because after a comma entry()
        // must find a string or a value, and a closing bracket is neither.
        ++pos_;
        space();
        if (peek() == close) {
            ++pos_;
            return;
        }
        for (;;) {
            entry();
            space();
            if (peek() == close) break;
            expect(',');
        }
        ++pos_;
    }

    // Depth counts the containers entered, so recursion stops with an error, not a stack overflow,
    // once a value would lie more than kMaxDepth levels down.
    Json value(int depth) {
        if (depth > kMaxDepth) fail();
        space();
        Json v;
        switch (peek()) {
            case '{':
                v.type = Json::Type::Object;
                list('}', [&] {
                    space();
                    v.keys.push_back(string());
                    space();
                    expect(':');
                    v.items.push_back(value(depth + 1));
                });
                return v;
            case '[':
                v.type = Json::Type::Array;
                list(']', [&] { v.items.push_back(value(depth + 1)); });
                return v;
            case '"':
                v.type = Json::Type::String;
                v.text = string();
                return v;
            case 'n':
                literal("null");
                return v;
            case 't':
                literal("true");
                v.type = Json::Type::True;
                return v;
            case 'f':
                literal("false");
                v.type = Json::Type::False;
                return v;
            // Also reached at end of input and for any stray character; number() then fails
            // because no digit or '-' starts it.
            default:
                v.type = Json::Type::Number;
                v.text = number();
                return v;
        }
    }

    bool digit() const { return peek() >= '0' && peek() <= '9'; }

    // Follows the JSON grammar: no leading '+', no leading zeros, digits required after '.' and
    // after the exponent sign. For "01" this returns "0" and leaves '1', which the caller then
    // rejects.
    std::string number() {
        const std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (peek() == '0') {
            ++pos_;
        } else if (digit()) {
            while (digit()) ++pos_;
        } else {
            fail();
        }
        if (peek() == '.') {
            ++pos_;
            if (!digit()) fail();
            while (digit()) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digit()) fail();
            while (digit()) ++pos_;
        }
        return std::string(in_.substr(start, pos_ - start));
    }

    // Exactly four hex digits of either case; for example, "00e9" gives 0xE9.
    unsigned hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            unsigned d;
            if (c >= '0' && c <= '9')
                d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = static_cast<unsigned>(c - 'A' + 10);
            else
                fail();
            code = code * 16 + d;
            ++pos_;
        }
        return code;
    }

    // Encodes a code point of at most 0x10FFFF as one to four UTF-8 bytes; string() never passes a
    // larger value.
    static void append(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // One UTF-8 sequence from the input, checked: no overlong forms, no
    // surrogates, nothing above U+10FFFF.
    void utf8(std::string& out) {
        // Continuation bytes, 0xC0 and 0xC1 (which could only start overlong forms) and 0xF5 to
        // 0xFF all fail as lead bytes.
        const auto lead = static_cast<unsigned char>(in_[pos_]);
        int length;
        unsigned code, minimum;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1Fu, minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0Fu, minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07u, minimum = 0x10000;
        } else {
            fail();
        }
        // The length is checked before any continuation byte is read, so a sequence cut off by the
        // end of input fails.
        if (in_.size() - pos_ < static_cast<std::size_t>(length)) fail();
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(in_[pos_ + i]);
            if ((next & 0xC0) != 0x80) fail();
            code = code << 6 | (next & 0x3Fu);
        }
        // minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800, and fails.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) fail();
        // Once valid, the bytes are copied unchanged.
        out.append(in_.substr(pos_, length));
        pos_ += length;
    }

    std::string string() {
        expect('"');
        std::string out;
        for (;;) {
            if (pos_ >= in_.size()) fail();
            const char c = in_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            // Raw control characters must appear escaped.
            if (static_cast<unsigned char>(c) < 0x20) fail();
            if (static_cast<unsigned char>(c) >= 0x80) {
                utf8(out);
                continue;
            }
            ++pos_;
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = peek();
            ++pos_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xDC00 && code <= 0xDFFF) fail();
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        literal("\\u");
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail();
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    append(out, code);
                    break;
                }
                default:
                    fail();
            }
        }
    }

    std::string_view in_;
    std::size_t pos_ = 0;
};

// An object's members by key; doubled keys are refused.
class Members {
public:
    // Duplicates end up adjacent in a sorted copy of the keys, and the first one in sorted order
    // is reported. object_ is a reference, so Members must not outlive the Json it was built from.
    Members(const Json& object, const char* twice) : object_(object) {
        std::vector<std::string_view> keys(object.keys.begin(), object.keys.end());
        std::sort(keys.begin(), keys.end());
        if (const auto at = std::adjacent_find(keys.begin(), keys.end()); at != keys.end())
            throw PlanError("Plan", twice, quoted(*at));
    }

    // Linear search; nullptr when the key is absent. After the constructor's check, at most one
    // entry can match.
    const Json* find(std::string_view key) const {
        const auto at = std::find(object_.keys.begin(), object_.keys.end(), key);
        return at == object_.keys.end() ? nullptr : &object_.items[at - object_.keys.begin()];
    }

private:
    const Json& object_;
};

[[noreturn]] void invalid(std::string_view key) {
    throw PlanError("Plan", kInvalid, quoted(key));
}

// A number with at most `decimals` decimals and no exponent, in units of
// 10^−decimals.
std::int64_t figure(const Json& v, int decimals, std::string_view key) {
    // JSON allows exponents, but plans refuse them, and a figure written as a string is refused
    // too. For example, "6.5" read with 3 decimals gives 6500.
    if (v.type != Json::Type::Number || v.text.find_first_of("eE") != std::string::npos)
        invalid(key);
    try {
        return scaledFromText(v.text, decimals);
    } catch (const Exception&) {
        // More decimals, or too large for 64 bits.
        invalid(key);
    }
}

// Read with 0 decimals, so "30.0" is refused, not just a value outside the range of int.
int integer(const Json& v, std::string_view key) {
    const std::int64_t n = figure(v, 0, key);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) invalid(key);
    return static_cast<int>(n);
}

// The items keep the order in which they were written; month ranges and duplicate months are
// checked later by checkScheduleTerms.
std::vector<LumpPayment> lumps(const Json& v) {
    constexpr const char* kKey = "one_off_payments";
    if (v.type != Json::Type::Array) invalid(kKey);
    std::vector<LumpPayment> out;
    out.reserve(v.items.size());
    for (const Json& item : v.items) {
        // Exactly two keys, none doubled, with both of them found, leaves no room for any other
        // key.
        if (item.type != Json::Type::Object || item.keys.size() != 2) invalid(kKey);
        const Members members(item, kTwice);
        const Json* month = members.find("month");
        const Json* amount = members.find("amount");
        if (!month || !amount) invalid(kKey);
        out.push_back({integer(*month, kKey), figure(*amount, 2, kKey)});
    }
    return out;
}

// A string or a value such as "-1", "1.5" or "0" is invalid. Leading zeros never arrive here,
// because the reader already refuses them.
void checkVersion(const Json* version) {
    if (!version) throw PlanError("Plan", kMissing, quoted("version"));
    // Any whole number above 1, however long, is a newer version.
    const std::string& text = version->text;
    if (version->type != Json::Type::Number || text.empty() ||
        text.find_first_not_of("0123456789") != std::string::npos || text == "0")
        invalid("version");
    if (text != "1") throw PlanError("Plan", kNewer);
}

}  // namespace

// For messages that are not marked for translation: the context is "Plan", the text is the whole
// message, and the argument is empty.
PlanError::PlanError(std::string message)
    : Exception(message), context_("Plan"), text_(std::move(message)) {}

// Only the first %1 is replaced; kMissing with "\"loan\"" yields: The plan is damaged: the key
// "loan" is missing.
PlanError::PlanError(const char* context, std::string text, std::string argument)
    : Exception([&] {
          std::string message = text;
          if (const std::size_t at = message.find("%1"); at != std::string::npos)
              message.replace(at, 2, argument);
          return message;
      }()),
      context_(context),
      text_(std::move(text)),
      argument_(std::move(argument)) {}

// Writes the members in the same order as kKeys, with two-space indentation. The one-off payments
// stay in the order terms holds them, unsorted, and first_payment is null when there is no date.
std::string writePlan(const ScheduleTerms& terms) {
    std::string out = "{\n";
    out += "  \"format\": \"" + std::string(kFormat) + "\",\n";
    out += "  \"version\": " + std::to_string(kPlanVersion) + ",\n";
    out += "  \"loan\": " + MoneyFormat::plain(terms.loan) + ",\n";
    out += "  \"rate\": " + MoneyFormat::plainRate(terms.rateMilli) + ",\n";
    out += "  \"years\": " + std::to_string(terms.years) + ",\n";
    out += "  \"payment\": " + MoneyFormat::plain(terms.payment) + ",\n";
    out += "  \"extra\": " + MoneyFormat::plain(terms.extra) + ",\n";
    if (terms.lumps.empty()) {
        out += "  \"one_off_payments\": [],\n";
    } else {
        out += "  \"one_off_payments\": [\n";
        for (std::size_t i = 0; i < terms.lumps.size(); ++i) {
            const LumpPayment& lump = terms.lumps[i];
            out += "    { \"month\": " + std::to_string(lump.month) +
                   ", \"amount\": " + MoneyFormat::plain(lump.amount) + " }";
            // A comma goes between items but none after the last, because readPlan refuses
            // trailing commas.
            out += i + 1 < terms.lumps.size() ? ",\n" : "\n";
        }
        out += "  ],\n";
    }
    out += "  \"first_payment\": ";
    out += terms.firstPayment ? "\"" + isoMonth(*terms.firstPayment) + "\"" : "null";
    out += "\n}\n";
    return out;
}

// The checks run in this order: JSON syntax, a top-level object, doubled keys, format, version,
// unknown keys, each member in turn, then the term ranges. As a result, a newer plan with new keys
// reports the newer version rather than an unknown key.
ScheduleTerms readPlan(std::string_view bytes) {
    const Json document = JsonReader(bytes).document();
    if (document.type != Json::Type::Object) throw PlanError("Plan", kForeign);
    const Members members(document, kTwice);
    const Json* format = members.find("format");
    if (!format || format->type != Json::Type::String || format->text != kFormat)
        throw PlanError("Plan", kForeign);
    checkVersion(members.find("version"));
    for (const std::string& key : document.keys) {
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            throw PlanError("Plan", kUnknown, quoted(key));
    }
    // Each key is looked up at the moment it is read, so the first missing member in reading order
    // is the one reported.
    auto member = [&](const char* key) -> const Json& {
        const Json* v = members.find(key);
        if (!v) throw PlanError("Plan", kMissing, quoted(key));
        return *v;
    };

    ScheduleTerms t;
    t.loan = figure(member("loan"), 2, "loan");
    t.rateMilli = figure(member("rate"), 3, "rate");
    t.years = integer(member("years"), "years");
    t.payment = figure(member("payment"), 2, "payment");
    t.extra = figure(member("extra"), 2, "extra");
    t.lumps = lumps(member("one_off_payments"));
    const Json& first = member("first_payment");
    // A string must parse as "YYYY-MM"; null means there are no dates, and any other kind of value
    // is invalid.
    if (first.type == Json::Type::String) {
        t.firstPayment = parseIsoMonth(first.text);
        if (!t.firstPayment) invalid("first_payment");
    } else if (first.type != Json::Type::Null) {
        invalid("first_payment");
    }
    // The ScheduleError's English text is wrapped with the context "Schedule", under which its
    // messages are marked for translation.
    try {
        checkScheduleTerms(t);
    } catch (const ScheduleError& e) {
        throw PlanError("Schedule", e.what());
    }
    return t;
}

}  // namespace tellarby
