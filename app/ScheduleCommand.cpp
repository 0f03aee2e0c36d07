#include "ScheduleCommand.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include "CheckedOutput.h"
#include "calc/LineBreaks.h"
#include "calc/Messages.h"
#include "calc/SpreadTable.h"

namespace tellarby {

namespace {

// The figure as a field with `decimals` decimals holds it, in units of its last decimal.
std::int64_t fieldFigure(const std::string& option, const std::string& text, int decimals,
                         const std::string& regionalSeparator) {
    try {
        return scaledFigure(figureArgument(option, text, regionalSeparator), decimals);
    } catch (const ScheduleError&) {
        throw UsageError{option + ": '" + text + "' is too large"};
    }
}

std::size_t columns(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padLeft(const std::string& s, std::size_t width) {
    const std::size_t w = columns(s);
    return w >= width ? s : std::string(width - w, ' ') + s;
}

std::string padRight(const std::string& s, std::size_t width) {
    const std::size_t w = columns(s);
    return w >= width ? s : s + std::string(width - w, ' ');
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";  // plain figures and fixed keys need no escapes
}

}  // namespace

bool isScheduleCommand(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--schedule") != args.end();
}

std::string scheduleUsageText() {
    return "Usage: tellarby-table --schedule --loan AMOUNT --years N --rate PERCENT [options]\n"
           "Prints the payment schedule of one level-payment loan, month by month.\n"
           "\n"
           "  --loan AMOUNT             loan amount, above 0 (to the cent)\n"
           "  --years N                 term in whole years, 1 to 999\n"
           "  --rate PERCENT            annual interest rate (to 3 decimals)\n"
           "  --payment AMOUNT          monthly payment, above 0 (default: the payment the\n"
           "                            table shows for this loan, term and rate)\n"
           "  --extra AMOUNT            extra principal paid every month (default 0)\n"
           "  --by-year                 one line per year instead of per month\n"
           "  --format text|csv|json    output format (default text)\n"
           "  --pdf FILE                also write the schedule to FILE as PDF; an existing\n"
           "                            file is replaced only once the whole PDF is written\n"
           "  --help                    this text\n"
           "\n"
           "Each option may be given once, as --option VALUE or --option=VALUE. Figures\n"
           "take '.' or the regional decimal separator (\"100000,50\" where that is ','),\n"
           "without thousands separators.\n"
           "Text follows the regional settings of LC_ALL, LC_MONETARY; CSV and JSON\n"
           "write plain figures (two decimals, '.', no grouping).\n"
           "Exit status: 0 schedule printed, 1 no schedule for these figures, 2 bad usage,\n"
           "3 the schedule or the PDF could not be written (the reason on stderr).\n";
}

ScheduleOptions parseScheduleArguments(const std::vector<std::string>& args,
                                       const std::string& regionalSeparator) {
    ScheduleOptions o;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i], value;
        bool inlineValue = false;
        if (const std::size_t eq = option.find('=');
            option.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option = option.substr(0, eq);
            inlineValue = true;
        }
        const bool flag =
            option == "--schedule" || option == "--by-year" || option == "--help" || option == "-h";
        static const std::vector<std::string> known = {"--loan",  "--years",  "--rate", "--payment",
                                                       "--extra", "--format", "--pdf"};
        if (!flag && std::find(known.begin(), known.end(), option) == known.end()) {
            throw UsageError{option + ": unknown option with --schedule (see --schedule --help)"};
        }
        if (!seen.insert(option == "-h" ? "--help" : option).second)
            throw UsageError{option + ": given more than once"};
        if (flag) {
            if (inlineValue) throw UsageError{option + ": takes no value"};
            if (option == "--by-year") o.byYear = true;
            if (option == "--help" || option == "-h") o.help = true;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) throw UsageError{option + ": missing value"};
            value = args[++i];
        }
        if (option == "--format") {
            if (value == "text")
                o.format = TableFormat::Text;
            else if (value == "csv")
                o.format = TableFormat::Csv;
            else if (value == "json")
                o.format = TableFormat::Json;
            else
                throw UsageError{"--format: '" + value + "' is not one of text, csv, json"};
        } else if (option == "--loan") {
            o.terms.loan = fieldFigure(option, value, 2, regionalSeparator);
            if (o.terms.loan <= 0) throw UsageError{"--loan: '" + value + "' is not above 0"};
        } else if (option == "--payment") {
            o.terms.payment = fieldFigure(option, value, 2, regionalSeparator);
            if (o.terms.payment <= 0) throw UsageError{"--payment: '" + value + "' is not above 0"};
            o.paymentGiven = true;
        } else if (option == "--extra") {
            o.terms.extra = fieldFigure(option, value, 2, regionalSeparator);
            if (o.terms.extra < 0) throw UsageError{"--extra: '" + value + "' is negative"};
        } else if (option == "--rate") {
            o.terms.rateMilli = fieldFigure(option, value, 3, regionalSeparator);
        } else if (option == "--years") {
            const double years = figureArgument(option, value, regionalSeparator);
            if (!(years >= 1 && years <= kScheduleMaxYears) || std::floor(years) != years) {
                throw UsageError{"--years: '" + value +
                                 "' is not a whole number of years from 1 to 999"};
            }
            o.terms.years = static_cast<int>(years);
        } else if (option == "--pdf") {
            if (value.empty()) throw UsageError{"--pdf: missing file name"};
            o.pdfFile = value;
        }
    }
    if (!o.help) {
        for (const char* required : {"--loan", "--years", "--rate"}) {
            if (!seen.count(required))
                throw UsageError{std::string(required) + ": required with --schedule"};
        }
    }
    return o;
}

std::string renderSchedule(const PaymentSchedule& s, bool byYear, TableFormat format,
                           const RegionalSettings& settings) {
    std::string out;
    const std::size_t rowCount = byYear ? s.years.size() : s.months.size();
    auto plainRow = [&](std::size_t i) -> std::array<std::string, 5> {
        if (byYear) {
            const ScheduleYear& y = s.years[i];
            return {std::to_string(y.year), MoneyFormat::plain(y.paid),
                    MoneyFormat::plain(y.interest), MoneyFormat::plain(y.principal),
                    MoneyFormat::plain(y.balance)};
        }
        const ScheduleMonth& m = s.months[i];
        return {std::to_string(m.month), MoneyFormat::plain(m.payment),
                MoneyFormat::plain(m.interest), MoneyFormat::plain(m.principal),
                MoneyFormat::plain(m.balance)};
    };
    const std::array<const char*, 5> keys =
        byYear ? std::array<const char*, 5>{"year", "paid", "interest", "principal", "balance"}
               : std::array<const char*, 5>{"month", "payment", "interest", "principal", "balance"};

    switch (format) {
        case TableFormat::Json: {
            const ScheduleTerms& t = s.terms;
            out += "{\"loan\": " + quoted(MoneyFormat::plain(t.loan)) +
                   ", \"rate\": " + quoted(MoneyFormat::plainRate(t.rateMilli)) +
                   ", \"years\": " + std::to_string(t.years) +
                   ", \"payment\": " + quoted(MoneyFormat::plain(t.payment)) +
                   ", \"extra\": " + quoted(MoneyFormat::plain(t.extra)) +
                   ", \"months\": " + std::to_string(s.paymentCount()) +
                   ", \"total_paid\": " + quoted(MoneyFormat::plain(s.totalPaid)) +
                   ", \"total_interest\": " + quoted(MoneyFormat::plain(s.totalInterest));
            if (s.saved) {
                out += ", \"months_saved\": " + std::to_string(s.saved->months) +
                       ", \"interest_saved\": " + quoted(MoneyFormat::plain(s.saved->interest));
            }
            out += ", \"rows\": [";
            for (std::size_t i = 0; i < rowCount; ++i) {
                const auto row = plainRow(i);
                out += i ? ", {" : "{";
                out += "\"" + std::string(keys[0]) + "\": " + row[0];
                for (int c = 1; c < 5; ++c)
                    out += ", \"" + std::string(keys[c]) + "\": " + quoted(row[c]);
                out += "}";
            }
            out += "]}\n";
            break;
        }
        case TableFormat::Csv:
            out = scheduleCsv(s, byYear);
            break;
        case TableFormat::Text: {
            const MoneyFormat money(settings);
            const ScheduleTerms& t = s.terms;
            std::vector<std::pair<std::string, std::string>> summary = {
                {"Loan", money.text(t.loan)},
                {"Rate", money.rate(t.rateMilli) + "%"},
                {"Term", std::to_string(t.years) + (t.years == 1 ? " year" : " years")},
                {"Payment", money.text(t.payment)}};
            if (t.extra > 0) summary.emplace_back("Extra each month", money.text(t.extra));
            summary.emplace_back("Payments", std::to_string(s.paymentCount()));
            summary.emplace_back("Total paid", money.text(s.totalPaid));
            summary.emplace_back("Total interest", money.text(s.totalInterest));
            if (s.saved) {
                summary.emplace_back("Months saved", std::to_string(s.saved->months));
                summary.emplace_back("Interest saved", money.text(s.saved->interest));
            }
            std::size_t labelWidth = 0;
            for (const auto& line : summary) labelWidth = std::max(labelWidth, line.first.size());
            for (const auto& [label, value] : summary)
                out += padRight(label, labelWidth + 2) + value + "\n";
            out += "\n";

            const std::vector<ScheduleRowTexts> rows =
                byYear ? yearTexts(s, money) : monthTexts(s, money);
            const std::array<const char*, 5> headings =
                byYear
                    ? std::array<const char*, 5>{"Year", "Paid", "Interest", "Principal", "Balance"}
                    : std::array<const char*, 5>{"Month", "Payment", "Interest", "Principal",
                                                 "Balance"};
            std::array<std::size_t, 5> width{};
            for (int c = 0; c < 5; ++c) width[c] = columns(headings[c]);
            for (const auto& row : rows)
                for (int c = 0; c < 5; ++c) width[c] = std::max(width[c], columns(row[c]));
            auto line = [&](auto cell) {
                std::string text;
                for (int c = 0; c < 5; ++c) text += (c ? "  " : "") + padLeft(cell(c), width[c]);
                out += text + "\n";
            };
            line([&](int c) { return std::string(headings[c]); });
            for (const auto& row : rows) line([&](int c) { return row[c]; });
            break;
        }
    }
    return out;
}

int runScheduleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const RegionalSettings& settings, SchedulePdfWriter writePdf) {
    ScheduleOptions options;
    try {
        options = parseScheduleArguments(args, settings.decimalSeparator);
    } catch (const UsageError& e) {
        err << "tellarby-table: " << e.message << '\n';
        return kExitUsage;
    }
    if (options.help) {
        return finishOutput(out, err, scheduleUsageText());
    }
    PaymentSchedule schedule;
    try {
        if (!options.paymentGiven) {
            // The payment the Payments table shows in its centre for these figures.
            SpreadFigures figures;
            figures.loanValue = static_cast<double>(options.terms.loan) / 100;
            figures.yearsValue = options.terms.years;
            figures.rateValue = static_cast<double>(options.terms.rateMilli) / 1000;
            options.terms.payment =
                cellScheduleTerms(CalcMode::Payments, figures, kCentreColumn, kCentreRow, settings)
                    .payment;
            if (options.terms.payment <= 0)
                throw ScheduleError(ScheduleError::Kind::OutOfRange,
                                    "The payment must be above 0.");
        }
        schedule = computeSchedule(options.terms);
    } catch (const ScheduleError& e) {
        err << e.message() << '\n';
        return kExitArithmetic;
    } catch (const EMathError&) {
        err << plainLines(kMathErrorMessage) << '\n';
        return kExitArithmetic;
    }
    if (!options.pdfFile.empty()) {
        if (writePdf == nullptr) {
            err << "tellarby-table: --pdf: this build cannot write PDF files\n";
            return kExitUsage;
        }
        if (const std::string problem = writePdf(schedule, options, settings); !problem.empty()) {
            err << "tellarby-table: --pdf: " << problem << '\n';
            return kExitOutputFailed;
        }
    }
    // A PDF written to standard output is the whole output.
    if (!options.pdfFile.empty() && isStandardOutput(options.pdfFile))
        return finishOutput(out, err, {});
    return finishOutput(out, err,
                        renderSchedule(schedule, options.byYear, options.format, settings));
}

}  // namespace tellarby
