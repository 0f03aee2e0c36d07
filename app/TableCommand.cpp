/*
 * Parses the tellarby-table command line and prints the spread table as text, CSV or JSON, or
 * hands the whole command to the schedule command. tokens splits every argument against one option
 * list shared by both commands. readOptions rejects unknown, repeated or malformed options for the
 * command being read. parseTableArguments turns each value into TableOptions, reading figures with
 * '.' or the regional separator and rounding them as their entry fields would. runTableCommand
 * then fills and calculates the grid, optionally writes the PDF chart, and writes the rendered
 * table through finishOutput, mapping each failure to an exit code.
 */
#include "TableCommand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <sstream>

#include "CheckedOutput.h"
#include "PaperChoice.h"
#include "ScheduleCommand.h"
#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/GridPlaceholders.h"
#include "calc/LineBreaks.h"
#include "calc/Messages.h"

namespace tellarby {

namespace {

// Whether `text` has the form of a number parseDisplay reads, whatever its size.
bool numberForm(std::string_view text, std::string_view separator) {
    // digits consumes the leading ASCII digits of `text` and returns how many there were, so each
    // call moves the view forward past them.
    const auto digits = [&text] {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
        text.remove_prefix(n);
        return n;
    };
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // One sign is allowed. For example, " -12,5e3" with separator "," passes: sign, two digits,
    // separator, one digit, then exponent 3 with nothing left over.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    std::size_t mantissa = digits();
    // An empty separator never matches, so with one, only integer mantissas have number form.
    if (!separator.empty() && text.substr(0, separator.size()) == separator) {
        text.remove_prefix(separator.size());
        mantissa += digits();
    }
    // At least one digit is needed on either side of the separator: ".5" and "5." pass, and "."
    // alone does not.
    if (mantissa == 0) return false;
    // An exponent marker must be followed by at least one digit after its optional sign.
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
        if (digits() == 0) return false;
    }
    // Any other trailing character, such as a thousands separator or a unit, fails the form.
    return text.empty();
}

// Every option of both commands, so that the command and each option's
// value are found the same way whichever command reads them.
struct KnownOption {
    std::string_view name;
    bool takesValue;
    bool table, schedule;  // the commands that accept it
};

// clang-format off
constexpr auto kOptions = std::to_array<KnownOption>({
    // name              value  table  schedule
    {"--mode",           true,  true,  false},
    {"--loan",           true,  true,  true},
    {"--years",          true,  true,  true},
    {"--rate",           true,  true,  true},
    {"--payment",        true,  true,  true},
    {"--loan-step",      true,  true,  false},
    {"--rate-step",      true,  true,  false},
    {"--payment-step",   true,  true,  false},
    {"--extra",          true,  false, true},
    {"--by-year",        false, false, true},
    {"--lump",           true,  false, true},
    {"--payoff-years",   true,  false, true},
    {"--start",          true,  false, true},
    {"--plan",           true,  false, true},
    {"--format",         true,  true,  true},
    {"--pdf",            true,  true,  true},
    {"--paper",          true,  true,  true},
    {"--landscape",      false, true,  true},
    {"--schedule",       false, false, true},
    {"--help",           false, true,  true},
});
// clang-format on

// One argument split into its option and value.
struct Token {
    std::string name, value;
    const KnownOption* known = nullptr;  // null: no option of either command
    bool inlineValue = false;            // --option=VALUE
    bool missingValue = false;           // takes a value and none follows
};

// Splits each argument into a name and a value. An option that takes a value and is not in
// --option=VALUE form consumes the next argument whatever it looks like, so "--loan --years" gives
// --loan the value "--years".
std::vector<Token> tokens(const std::vector<std::string>& args) {
    std::vector<Token> result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        Token t{args[i], {}};
        // Only an argument starting with "--" is split, and at its first '=': "--pdf=a=b.pdf"
        // yields the name --pdf and the value "a=b.pdf".
        if (const std::size_t eq = t.name.find('=');
            t.name.rfind("--", 0) == 0 && eq != std::string::npos) {
            t.value = t.name.substr(eq + 1);
            t.name.resize(eq);
            t.inlineValue = true;
        }
        // -h is the one short alias. It is mapped before the lookup, so it also counts as --help
        // when repeats are checked.
        if (t.name == "-h") t.name = "--help";
        const auto known = std::find_if(kOptions.begin(), kOptions.end(),
                                        [&t](const KnownOption& o) { return o.name == t.name; });
        // An unknown name stays null and takes no value, so the argument after it is read as a
        // token of its own.
        if (known != kOptions.end()) t.known = &*known;
        if (t.known && t.known->takesValue && !t.inlineValue) {
            // At the end of args the option is only marked as missing its value; readOptions
            // raises the error after its own checks on this token.
            if (i + 1 < args.size())
                t.value = args[++i];
            else
                t.missingValue = true;
        }
        result.push_back(std::move(t));
    }
    return result;
}

// An option name as typed: as it stands when it looks like one, otherwise
// as any other argument is shown.
std::string shownName(const std::string& name) {
    // A name of at most kShownCharacters ASCII letters, digits, '-' or '_' is echoed bare.
    // Anything else, including an empty name, goes through shown(), so control characters cannot
    // reach the terminal.
    const bool plain =
        name.size() <= kShownCharacters && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '-' || c == '_';
        });
    return plain && !name.empty() ? name : shown(name);
}

// A figure with '.' or the regional decimal separator.
double number(const std::string& option, const std::string& text,
              const std::string& regionalSeparator) {
    // '.' is tried first, then the regional separator; where the regional separator is also '.',
    // the same parse simply runs twice.
    for (const std::string& separator : {std::string("."), regionalSeparator}) {
        try {
            return parseDisplay(text, separator);
        } catch (const EConvertError&) {
        }
    }
    // Both parses failed. If the text still has number form, such as "1e999", the failure is
    // reported as too large; otherwise it is not a number.
    if (numberForm(text, ".") || numberForm(text, regionalSeparator))
        throw UsageError{option + ": " + shown(text) + " is out of range (too large)"};
    throw UsageError{option + ": " + shown(text) + " is not a number"};
}

// A figure as its entry field would hold it: formatted with the field's
// decimals and read back.
double asField(double value, int decimals) {
    // Round-trips through the display text with `decimals` places, so the calculation uses the
    // figure the entry field would show. For example, a rate of 8.7504 with 3 decimals is
    // formatted as "8.750" and read back as 8.75.
    return parseDisplay(formatDisplay(value, decimals, "."), ".");
}

// Returns the position of the value in the nine-entry step table. Entries are compared as parsed
// doubles, so ".125", "0.125" and, in a ',' region, "0,125" all match the same entry. A value that
// is not listed raises UsageError naming every step.
int stepIndex(const std::string& option, const std::string& text,
              const std::array<const char*, 9>& table, const std::string& regionalSeparator) {
    const double wanted = number(option, text, regionalSeparator);
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        if (parseDisplay(table[i], ".") == wanted) return i;
    }
    std::string list;
    for (const char* step : table) list += (list.empty() ? "" : ", ") + std::string(step);
    throw UsageError{option + ": " + shown(text) + " is not one of " + list};
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string csvField(const std::string& s) {
    // A field is quoted only when it holds a comma, quote, CR or LF; inner quotes are doubled, so
    // a"b becomes "a""b".
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string trimmed(const std::string& s) {
    // Drops leading spaces only; trailing spaces stay. An empty or all-space string gives an empty
    // string.
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

}  // namespace

// Checks each token in order and returns the options as given. The first problem raises
// UsageError, so on a single token an unknown name is reported before a repeat, a stray value or a
// missing value.
std::vector<GivenOption> readOptions(const std::vector<std::string>& args, Command command) {
    std::vector<GivenOption> given;
    for (Token& t : tokens(args)) {
        // An option that belongs only to the other command counts as unknown here, and the message
        // points to the help of the command being read.
        if (!t.known || !(command == Command::Table ? t.known->table : t.known->schedule)) {
            throw UsageError{shownName(t.name) + (command == Command::Table
                                                      ? ": unknown option (see --help)"
                                                      : ": unknown option with --schedule (see "
                                                        "--schedule --help)")};
        }
        // A second value would silently win over the first: refuse it.
        if (hasOption(given, t.name)) throw UsageError{t.name + ": given more than once"};
        // inlineValue is set by the '=' alone, so "--landscape=" with an empty value is refused as
        // well as "--landscape=yes".
        if (!t.known->takesValue && t.inlineValue) throw UsageError{t.name + ": takes no value"};
        if (t.missingValue) throw UsageError{t.name + ": missing value"};
        given.push_back({std::move(t.name), std::move(t.value)});
    }
    return given;
}

bool isScheduleCommand(const std::vector<std::string>& args) {
    // Looks for --schedule among the tokens before any validation. A --schedule consumed as
    // another option's value, as in "--pdf --schedule", is not seen, while "--schedule=x" still
    // counts.
    const std::vector<Token> given = tokens(args);
    return std::any_of(given.begin(), given.end(),
                       [](const Token& t) { return t.name == "--schedule"; });
}

TableFormat formatArgument(const std::string& text) {
    // Only the exact lowercase names are accepted.
    if (text == "text") return TableFormat::Text;
    if (text == "csv") return TableFormat::Csv;
    if (text == "json") return TableFormat::Json;
    throw UsageError{"--format: " + shown(text) + " is not one of text, csv, json"};
}

std::string paperArgument(const std::string& text) {
    std::string name = text;
    // Only ASCII letters are lowercased, so "A4" is checked and returned as "a4".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (isPaperName(name)) return name;
    throw UsageError{"--paper: " + shown(text) + " is not one of a4, letter, legal, a5, a6"};
}

bool hasOption(const std::vector<GivenOption>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const GivenOption& o) { return o.name == name; });
}

void checkPaperOptions(const std::vector<GivenOption>& given) {
    // --paper and --landscape only matter for the chart, so they are refused without --pdf. This
    // runs after all options are read, so their order on the command line does not matter.
    if (hasOption(given, "--pdf")) return;
    for (const char* option : {"--paper", "--landscape"})
        if (hasOption(given, option)) throw UsageError{std::string(option) + ": only with --pdf"};
}

// Counts the bytes that are not UTF-8 continuation bytes, which is the number of code points and
// serves as the display width when padding cells. For example, "€12" is 5 bytes but 3 columns.
std::size_t columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string usageText() {
    return "Usage: tellarby-table [options]\n"
           "Prints the spread table of a level-payment loan.\n"
           "\n"
           "  --mode payments|loans|rates   what the table's body holds (default payments)\n"
           "  --loan AMOUNT                 loan amount (default 100000)\n"
           "  --years N                     term in whole years (default 30)\n"
           "  --rate PERCENT                annual interest rate (default 8.75)\n"
           "  --payment AMOUNT              monthly payment (default 786.7)\n"
           "  --loan-step S                 100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000 "
           "(default 1000)\n"
           "  --rate-step S                 .10, .125, .20, .25, .333, .375, .5, .75, 1.0 (default "
           ".25)\n"
           "  --payment-step S              10, 25, 50, 75, 100, 125, 150, 175, 200 (default 75)\n"
           "  --format text|csv|json        output format (default text)\n"
           "  --pdf FILE                    also write the payment chart to FILE as PDF; an\n"
           "                                existing file is replaced only once the whole\n"
           "                                chart is written\n"
           "  --paper a4|letter|legal|a5|a6 the chart's paper (see below)\n"
           "  --landscape                   the chart's pages in landscape\n"
           "  --schedule                    the payment schedule of one loan instead (see\n"
           "                                --schedule --help)\n"
           "  --help                        this text\n"
           "\n"
           "Each option may be given once, as --option VALUE or --option=VALUE. Figures\n"
           "take '.' or the regional decimal separator (\"100000,50\" where that is ','),\n"
           "without thousands separators.\n"
           "Without --paper: PAPERSIZE, then /etc/papersize, then the default printer's\n"
           "paper, else the regional measurement system.\n"
           "Money follows the regional settings of LC_ALL, LC_MONETARY; LC_ALL=C gives US style.\n"
           "Exit status: 0 table printed, 1 no valid table for these figures, 2 bad usage,\n"
           "3 the table or the chart could not be written (the reason on stderr).\n";
}

double figureArgument(const std::string& option, const std::string& text,
                      const std::string& regionalSeparator) {
    // Makes the file's figure parsing available outside it, with the same messages for a bad or
    // oversized figure.
    return number(option, text, regionalSeparator);
}

std::string modeName(CalcMode mode) {
    switch (mode) {
        case CalcMode::Loans:
            return "loans";
        case CalcMode::Rates:
            return "rates";
        // Any mode other than Loans or Rates is named payments.
        default:
            return "payments";
    }
}

TableOptions parseTableArguments(const std::vector<std::string>& args,
                                 const std::string& regionalSeparator) {
    TableOptions o;
    // Options are applied in the order given; since readOptions refuses repeats, no value
    // overwrites another, and options not given keep the TableOptions defaults.
    const std::vector<GivenOption> given = readOptions(args, Command::Table);
    for (const auto& [option, value] : given) {
        if (option == "--help") {
            // --help is only recorded, so the remaining options are still checked and a bad one
            // still fails the parse.
            o.help = true;
        } else if (option == "--mode") {
            if (value == "payments")
                o.mode = CalcMode::Payments;
            else if (value == "loans")
                o.mode = CalcMode::Loans;
            else if (value == "rates")
                o.mode = CalcMode::Rates;
            else
                throw UsageError{"--mode: " + shown(value) +
                                 " is not one of payments, loans, rates"};
        } else if (option == "--format") {
            o.format = formatArgument(value);
        } else if (option == "--loan") {
            // Each figure is cut to the decimals of its entry field: money to 2, years to 0, rate
            // to 3. A figure the field could not hold is reduced to what it would show.
            o.figures.loanValue = asField(number(option, value, regionalSeparator), 2);
        } else if (option == "--years") {
            o.figures.yearsValue = asField(number(option, value, regionalSeparator), 0);
        } else if (option == "--rate") {
            o.figures.rateValue = asField(number(option, value, regionalSeparator), 3);
        } else if (option == "--payment") {
            o.figures.paymentValue = asField(number(option, value, regionalSeparator), 2);
        } else if (option == "--loan-step") {
            o.figures.loanStep = stepIndex(option, value, kLoanSteps, regionalSeparator);
        } else if (option == "--rate-step") {
            o.figures.rateStep = stepIndex(option, value, kRateSteps, regionalSeparator);
        } else if (option == "--payment-step") {
            o.figures.paymentStep = stepIndex(option, value, kPaymentSteps, regionalSeparator);
        } else if (option == "--pdf") {
            // "--pdf=" or an empty following argument gives an empty name. It is refused here
            // because an empty pdfFile later means that no chart is wanted.
            if (value.empty()) throw UsageError{"--pdf: missing file name"};
            o.pdfFile = value;
        } else if (option == "--paper") {
            o.paper = paperArgument(value);
        } else if (option == "--landscape") {
            o.landscape = true;
        }
    }
    checkPaperOptions(given);
    return o;
}

// Lists only the figures the mode reads as inputs, with their steps printed from the step tables
// by index. In loans mode the loan is what gets computed, so it is left out, and payment, years
// and rate are listed instead.
std::string failureFigures(CalcMode mode, const SpreadFigures& f) {
    const auto field = [](const char* name, double value, int decimals) {
        // Figures are printed with '.' and their field's decimals whatever the region, so the
        // message reads the same everywhere.
        return std::string(name) + " " + formatDisplay(value, decimals, ".");
    };
    const std::string loan = field("loan", f.loanValue, 2), years = field("years", f.yearsValue, 0),
                      rate = field("rate", f.rateValue, 3),
                      payment = field("payment", f.paymentValue, 2),
                      loanStep = std::string("loan step ") + kLoanSteps.at(f.loanStep),
                      rateStep = std::string("rate step ") + kRateSteps.at(f.rateStep),
                      paymentStep = std::string("payment step ") + kPaymentSteps.at(f.paymentStep);
    std::string list;
    switch (mode) {
        case CalcMode::Loans:
            list = payment + ", " + years + ", " + rate + "; " + paymentStep + ", " + rateStep;
            break;
        case CalcMode::Rates:
            list = loan + ", " + years + ", " + payment + "; " + loanStep + ", " + paymentStep;
            break;
        default:
            list = loan + ", " + years + ", " + rate + "; " + loanStep + ", " + rateStep;
    }
    return "(" + modeName(mode) + " mode: " + list + ")";
}

// Renders the filled grid as one string in the chosen format; every format covers all kGridRows by
// kGridColumns cells.
std::string renderTable(const GridTexts& grid, CalcMode mode, TableFormat format) {
    std::ostringstream out;
    switch (format) {
        case TableFormat::Json: {
            // JSON is a single line holding one object: the mode name, and the cells as an array
            // of row arrays of strings.
            out << "{\"mode\": " << jsonString(modeName(mode)) << ", \"cells\": [";
            for (int r = 0; r < kGridRows; ++r) {
                out << (r ? ", [" : "[");
                for (int c = 0; c < kGridColumns; ++c)
                    out << (c ? ", " : "") << jsonString(grid.cells[r][c]);
                out << "]";
            }
            out << "]}\n";
            break;
        }
        case TableFormat::Csv:
            // CSV rows end in CRLF, and the cells are written untrimmed.
            for (const auto& row : grid.cells) {
                for (int c = 0; c < kGridColumns; ++c) out << (c ? "," : "") << csvField(row[c]);
                out << "\r\n";
            }
            break;
        case TableFormat::Text: {
            // Text takes two passes. The first finds each column's widest trimmed cell in code
            // points, and the second pads every cell to that width.
            std::array<std::size_t, kGridColumns> width{};
            for (const auto& row : grid.cells) {
                for (int c = 0; c < kGridColumns; ++c)
                    width[c] = std::max(width[c], columns(trimmed(row[c])));
            }
            for (const auto& row : grid.cells) {
                std::string line;
                for (int c = 0; c < kGridColumns; ++c) {
                    const std::string cell = trimmed(row[c]);
                    // The first pass made width[c] at least this cell's width, so the subtraction
                    // cannot wrap around.
                    const std::string pad(width[c] - columns(cell), ' ');
                    // The row headings read left to right; figures line up on the right.
                    line += c == 0 ? cell + pad : "  " + pad + cell;
                }
                while (!line.empty() && line.back() == ' ') line.pop_back();
                out << line << '\n';
            }
            break;
        }
    }
    return out.str();
}

int finishOutput(std::ostream& out, std::ostream& err, std::string_view text) {
    // Writes the whole text to standard output through writeOutput and reports any problem on err,
    // returning kExitTable on success and kExitOutputFailed otherwise.
    if (const std::string problem = writeOutput(out, text, "standard output"); !problem.empty()) {
        err << "tellarby-table: " << problem << '\n';
        return kExitOutputFailed;
    }
    return kExitTable;
}

int runTableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const RegionalSettings& settings, ChartWriter writeChart,
                    SchedulePdfWriter writeSchedule) {
    // The schedule command is chosen before any table parsing, so schedule-only options are not
    // rejected as unknown table options.
    if (isScheduleCommand(args)) return runScheduleCommand(args, out, err, settings, writeSchedule);
    TableOptions options;
    try {
        // The regional decimal separator goes to the parser, so figures may use either it or '.'.
        options = parseTableArguments(args, settings.decimalSeparator);
    } catch (const UsageError& e) {
        err << "tellarby-table: " << e.message << '\n';
        return kExitUsage;
    }
    if (options.help) {
        // Help goes to standard output with the success code, and no table is calculated.
        return finishOutput(out, err, usageText());
    }
    GridTexts grid;
    // The grid starts out with the mode's placeholders before CalculateSpreadTable fills it.
    writePlaceholders(options.mode, grid);
    // figures refers into options, so the messages the calculation records are the ones reported
    // below, and the same figures reach the chart writer.
    SpreadFigures& figures = options.figures;
    try {
        CalculateSpreadTable(options.mode, figures, grid, settings);
    } catch (const EMathError&) {
        // On an arithmetic failure, err gets the collected messages first, then the general error
        // text, then the figures in force; nothing goes to standard output.
        for (const std::string& message : figures.messages) err << message << '\n';
        err << plainLines(kMathErrorMessage) << '\n'
            << failureFigures(options.mode, figures) << '\n';
        return kExitArithmetic;
    }
    // Messages from a successful calculation still go to err, which leaves standard output for the
    // table alone.
    for (const std::string& message : figures.messages) err << message << '\n';
    if (!options.pdfFile.empty()) {
        // A build without a chart writer treats --pdf as bad usage, not as an output failure.
        if (writeChart == nullptr) {
            err << "tellarby-table: --pdf: this build cannot write charts\n";
            return kExitUsage;
        }
        // The chart is written before any table text, so a failed chart leaves standard output
        // empty.
        if (const std::string problem = writeChart(grid, options, settings); !problem.empty()) {
            err << "tellarby-table: --pdf: " << problem << '\n';
            return kExitOutputFailed;
        }
    }
    // A chart written to standard output is the whole output: no table text mixed into the PDF.
    if (!options.pdfFile.empty() && isStandardOutput(options.pdfFile))
        return finishOutput(out, err, {});
    return finishOutput(out, err, renderTable(grid, options.mode, options.format));
}

}  // namespace tellarby
