/*
 * Parses the --schedule command's arguments, computes one loan's month-by-month schedule, and
 * prints it as text, CSV or JSON, optionally also handing it to a PDF writer. runScheduleCommand
 * fixes the order of steps. parseScheduleArguments checks each option and then their combinations,
 * and planArgument replaces the terms when --plan is given. The payment defaults to the Payments
 * table's centre cell, and payoffExtra may set the extra payment. Then computeSchedule runs and
 * renderSchedule formats the result. Usage errors, arithmetic failures and output failures end
 * with different exit codes.
 */
#include "ScheduleCommand.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "CheckedOutput.h"
#include "calc/LineBreaks.h"
#include "calc/Messages.h"
#include "calc/SpreadTable.h"

namespace tellarby {

namespace {

// The figure as a field with `decimals` decimals holds it, in units of its last decimal.
std::int64_t fieldFigure(const std::string& option, const std::string& text, int decimals,
                         const std::string& regionalSeparator) {
    // scaledFigure turns the parsed value into whole units of the last decimal: "1234.56" with 2
    // decimals gives 123456 cents, and a rate of "4.125" with 3 decimals gives 4125.
    try {
        return scaledFigure(figureArgument(option, text, regionalSeparator), decimals);
    } catch (const ScheduleError&) {
        throw UsageError{option + ": " + shown(text) + " is too large"};
    }
}

// "--lump MONTH=AMOUNT[,MONTH=AMOUNT…]". A comma that is the regional
// decimal separator stays in its amount: "12=5000,50,24=100" where that is ','.
std::vector<LumpPayment> lumpArgument(const std::string& text,
                                      const std::string& regionalSeparator) {
    // The first pass splits at every comma and glues a piece without '=' back onto the previous
    // item: "12=5000,50,24=100" gives "12=5000", then "50" is joined to make "12=5000,50", then
    // "24=100". A first piece without '=' stays alone and is rejected below.
    std::vector<std::string> items;
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        // When no comma is left, comma is npos, so substr takes the rest of the text and the loop
        // ends after this piece.
        const std::string piece = text.substr(from, comma - from);
        if (!items.empty() && piece.find('=') == std::string::npos)
            items.back() += "," + piece;
        else
            items.push_back(piece);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    std::vector<LumpPayment> lumps;
    for (const std::string& item : items) {
        const std::size_t eq = item.find('=');
        const std::string month = item.substr(0, eq);
        // At most six digits keeps std::stoi below int overflow. The month's range against the
        // term is checked in checkAgainstTerm, once --years is known whatever the option order.
        if (eq == std::string::npos || month.empty() || month.size() > 6 ||
            !std::all_of(month.begin(), month.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw UsageError{"--lump: " + shown(item) + " is not MONTH=AMOUNT"};
        const std::string amount = item.substr(eq + 1);
        const Cents cents = fieldFigure("--lump", amount, 2, regionalSeparator);
        // fieldFigure has already turned the amount into cents, so this refuses zero and negative
        // amounts.
        if (cents <= 0) throw UsageError{"--lump: " + shown(item) + ": the amount is not above 0"};
        lumps.push_back({std::stoi(month), cents});
    }
    return lumps;
}

// The options that only shape the output, and so may go with --plan.
bool outputOption(const std::string& option) {
    // Any option not listed here, the term options included, is refused beside --plan by
    // parseScheduleArguments.
    for (const char* name :
         {"--schedule", "--format", "--by-year", "--pdf", "--paper", "--landscape", "--plan"})
        if (option == name) return true;
    return false;
}

// Checks what needs the term: one-off payments within it, at most one a
// month; the payoff goal within it and instead of an extra payment; dates
// within the calendar.
void checkAgainstTerm(ScheduleOptions& o, const std::string& payoffText,
                      const std::string& startText, const std::string& regionalSeparator) {
    // This is called only after --years was required, so months runs from 12 to 11988 for the 1 to
    // 999 years the parser accepts.
    const int months = 12 * o.terms.years;
    std::vector<LumpPayment>& lumps = o.terms.lumps;
    // Sorting by month brings repeats next to each other, so comparing each lump with its
    // predecessor finds every duplicate. The errors then name months in ascending order.
    std::stable_sort(lumps.begin(), lumps.end(),
                     [](const LumpPayment& a, const LumpPayment& b) { return a.month < b.month; });
    for (std::size_t i = 0; i < lumps.size(); ++i) {
        if (lumps[i].month < 1 || lumps[i].month > months) {
            throw UsageError{"--lump: month " + std::to_string(lumps[i].month) +
                             " is not within the term's months 1 to " + std::to_string(months)};
        }
        if (i > 0 && lumps[i].month == lumps[i - 1].month)
            throw UsageError{"--lump: month " + std::to_string(lumps[i].month) + " given twice"};
    }
    if (!payoffText.empty()) {
        const double years = figureArgument("--payoff-years", payoffText, regionalSeparator);
        // The negated range test also refuses NaN, and "2.5" fails the whole-number test even
        // inside the term.
        if (!(years >= 1 && years <= o.terms.years) || std::floor(years) != years) {
            throw UsageError{"--payoff-years: " + shown(payoffText) +
                             " is not a whole number of years from 1 to " +
                             std::to_string(o.terms.years)};
        }
        o.payoffYears = static_cast<int>(years);
    }
    // The date reached `months` months on from the first payment must not pass the year 9999.
    if (o.terms.firstPayment && monthDate(*o.terms.firstPayment, months).year > 9999) {
        throw UsageError{"--start: " + shown(startText) + " ends the term after the year 9999"};
    }
}

std::string padLeft(const std::string& s, std::size_t width) {
    // Width is counted in terminal columns, not bytes, so text with multibyte characters still
    // lines up. Text already as wide or wider comes back unchanged.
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

ScheduleTerms planArgument(const std::string& path) {
    // Far more than any plan; stops a device that never ends (/dev/zero).
    constexpr std::size_t kLargestPlan = 1 << 20;
    const auto cannotRead = [&path](int error) {
        return UsageError{"--plan: cannot read " + shown(path) + ": " + std::strerror(error)};
    };
    // Opened as a plain stream, so devices and pipes are read too; the size cap below is what
    // stops an endless one.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw cannotRead(errno);
    std::string bytes;
    char buffer[4096];
    std::size_t got = 0;
    // The cap is tested before each read, so at most one buffer past 1 MiB is taken before the
    // loop stops and the size test below refuses the file.
    while (bytes.size() <= kLargestPlan && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    // errno is taken before fclose, which may change it.
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) throw cannotRead(error);
    if (bytes.size() > kLargestPlan)
        throw UsageError{"--plan: " + shown(path) + ": too large for a plan (over 1 MiB)"};
    try {
        return readPlan(bytes);
    } catch (const PlanError& e) {
        // A key named in the message comes from the file: shown safely too.
        std::string reason = e.text();
        // Only the first "%1" is replaced, and the key from the file goes through escaped rather
        // than raw.
        if (const std::size_t at = reason.find("%1"); at != std::string::npos)
            reason.replace(at, 2, escaped(e.argument()));
        throw UsageError{"--plan: " + shown(path) + ": " + reason};
    }
}

std::string scheduleUsageText() {
    return "Usage: tellarby-table --schedule --loan AMOUNT --years N --rate PERCENT [options]\n"
           "       tellarby-table --schedule --plan FILE [output options]\n"
           "Prints the payment schedule of one level-payment loan, month by month.\n"
           "\n"
           "  --loan AMOUNT             loan amount, above 0 (to the cent)\n"
           "  --years N                 term in whole years, 1 to 999\n"
           "  --rate PERCENT            annual interest rate (to 3 decimals)\n"
           "  --payment AMOUNT          monthly payment, above 0 (default: the payment the\n"
           "                            table shows for this loan, term and rate)\n"
           "  --extra AMOUNT            extra principal paid every month (default 0)\n"
           "  --lump MONTH=AMOUNT[,MONTH=AMOUNT...]\n"
           "                            one-off payments in months 1 to 12 x years, at\n"
           "                            most one a month, each above 0 (marked '*')\n"
           "  --payoff-years N          find the least extra payment that clears the loan\n"
           "                            within N years (not with --extra)\n"
           "  --start YYYY-MM           the month of the first payment: dates each month\n"
           "                            and groups --by-year by calendar year\n"
           "  --plan FILE               the terms of a plan saved by the window; beside it\n"
           "                            only the output options below\n"
           "  --by-year                 one line per year instead of per month\n"
           "  --format text|csv|json    output format (default text)\n"
           "  --pdf FILE                also write the schedule to FILE as PDF; an existing\n"
           "                            file is replaced only once the whole PDF is written\n"
           "  --paper a4|letter|legal|a5|a6\n"
           "                            the PDF's paper (see below)\n"
           "  --landscape               the PDF's pages in landscape\n"
           "  --help                    this text\n"
           "\n"
           "Each option may be given once, as --option VALUE or --option=VALUE. Figures\n"
           "take '.' or the regional decimal separator (\"100000,50\" where that is ','),\n"
           "without thousands separators.\n"
           "Without --paper: PAPERSIZE, then /etc/papersize, then the default printer's\n"
           "paper, else the regional measurement system.\n"
           "Text follows the regional settings of LC_ALL, LC_MONETARY; CSV and JSON\n"
           "write plain figures (two decimals, '.', no grouping).\n"
           "Exit status: 0 schedule printed, 1 no schedule for these figures, 2 bad usage,\n"
           "3 the schedule or the PDF could not be written (the reason on stderr).\n";
}

ScheduleOptions parseScheduleArguments(const std::vector<std::string>& args,
                                       const std::string& regionalSeparator) {
    ScheduleOptions o;
    std::string payoffText, startText;
    // readOptions yields each option with its value. This loop checks each value on its own, and
    // the combinations are checked after it.
    const std::vector<GivenOption> given = readOptions(args, Command::Schedule);
    for (const auto& [option, value] : given) {
        if (option == "--by-year") {
            o.byYear = true;
        } else if (option == "--help") {
            o.help = true;
        } else if (option == "--format") {
            o.format = formatArgument(value);
        } else if (option == "--loan") {
            o.terms.loan = fieldFigure(option, value, 2, regionalSeparator);
            if (o.terms.loan <= 0) throw UsageError{"--loan: " + shown(value) + " is not above 0"};
        } else if (option == "--payment") {
            o.terms.payment = fieldFigure(option, value, 2, regionalSeparator);
            if (o.terms.payment <= 0)
                throw UsageError{"--payment: " + shown(value) + " is not above 0"};
            o.paymentGiven = true;
        } else if (option == "--extra") {
            o.terms.extra = fieldFigure(option, value, 2, regionalSeparator);
            if (o.terms.extra < 0) throw UsageError{"--extra: " + shown(value) + " is negative"};
        } else if (option == "--rate") {
            // The rate is kept in thousandths of a percent: "4.125" becomes 4125.
            o.terms.rateMilli = fieldFigure(option, value, 3, regionalSeparator);
        } else if (option == "--years") {
            // Parsed as a figure so the regional separator is accepted, then required whole: "30"
            // passes, while "30.5" and "0" fail.
            const double years = figureArgument(option, value, regionalSeparator);
            if (!(years >= 1 && years <= kScheduleMaxYears) || std::floor(years) != years) {
                throw UsageError{"--years: " + shown(value) +
                                 " is not a whole number of years from 1 to 999"};
            }
            o.terms.years = static_cast<int>(years);
        } else if (option == "--pdf") {
            if (value.empty()) throw UsageError{"--pdf: missing file name"};
            o.pdfFile = value;
        } else if (option == "--lump") {
            o.terms.lumps = lumpArgument(value, regionalSeparator);
        } else if (option == "--payoff-years") {
            // Kept as text and checked in checkAgainstTerm, since the limit it must respect is the
            // term in years.
            payoffText = value;
        } else if (option == "--start") {
            o.terms.firstPayment = parseIsoMonth(value);
            if (!o.terms.firstPayment) {
                throw UsageError{"--start: " + shown(value) +
                                 " is not YYYY-MM with a month from 01 to 12"};
            }
            if (o.terms.firstPayment->year < 1)
                throw UsageError{"--start: " + shown(value) + " is before the year 0001"};
            // Kept for the message if the term later runs past the year 9999.
            startText = value;
        } else if (option == "--plan") {
            if (value.empty()) throw UsageError{"--plan: missing file name"};
            o.planFile = value;
        } else if (option == "--paper") {
            o.paper = paperArgument(value);
        } else if (option == "--landscape") {
            o.landscape = true;
        }
    }
    // This runs before the --help return, so its errors are reported even with --help.
    checkPaperOptions(given);
    // Returning before the required-option checks lets --help stand alone.
    if (o.help) return o;
    if (!o.planFile.empty()) {
        // The plan holds the terms; only how to show them may be added.
        for (const GivenOption& g : given) {
            if (!outputOption(g.name)) {
                throw UsageError{g.name +
                                 ": not with --plan (only --format, --by-year, --pdf, --paper, "
                                 "--landscape)"};
            }
        }
        return o;
    }
    for (const char* required : {"--loan", "--years", "--rate"}) {
        if (!hasOption(given, required))
            throw UsageError{std::string(required) + ": required with --schedule"};
    }
    if (hasOption(given, "--payoff-years") && hasOption(given, "--extra"))
        throw UsageError{"--payoff-years: not with --extra (it finds the extra payment)"};
    checkAgainstTerm(o, payoffText, startText, regionalSeparator);
    return o;
}

std::string renderSchedule(const PaymentSchedule& s, bool byYear, TableFormat format,
                           const RegionalSettings& settings) {
    // JSON and text share this column list, so both print the same columns in the same order for
    // the chosen view.
    const std::vector<ScheduleColumn> columns = scheduleColumns(s, byYear);
    std::string out;
    switch (format) {
        case TableFormat::Json: {
            const ScheduleTerms& t = s.terms;
            // Money and the rate go out as quoted plain-figure strings, which keeps their exact
            // decimals; years and months are bare numbers.
            out += "{\"loan\": " + quoted(MoneyFormat::plain(t.loan)) +
                   ", \"rate\": " + quoted(MoneyFormat::plainRate(t.rateMilli)) +
                   ", \"years\": " + std::to_string(t.years) +
                   ", \"payment\": " + quoted(MoneyFormat::plain(t.payment)) +
                   ", \"extra\": " + quoted(MoneyFormat::plain(t.extra)) +
                   ", \"months\": " + std::to_string(s.paymentCount()) +
                   (s.payoff ? ", \"payoff_date\": " + quoted(isoMonth(*s.payoff)) : "") +
                   ", \"total_paid\": " + quoted(MoneyFormat::plain(s.totalPaid)) +
                   ", \"total_interest\": " + quoted(MoneyFormat::plain(s.totalInterest));
            if (s.saved) {
                out += ", \"months_saved\": " + std::to_string(s.saved->months) +
                       ", \"interest_saved\": " + quoted(MoneyFormat::plain(s.saved->interest));
            }
            out += ", \"rows\": [";
            // The cells of these rows line up by index with columns, so key c names cell c.
            const std::vector<ScheduleRow> rows = plainScheduleRows(s, byYear);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                out += r ? ", {" : "{";
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    // Month and year are numbers; dates and money strings.
                    const std::string key = columns[c].key;
                    const bool number = key == "month" || key == "year";
                    out += (c ? ", \"" : "\"") + key +
                           "\": " + (number ? rows[r][c] : quoted(rows[r][c]));
                }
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
            std::vector<std::pair<std::string, std::string>> summary;
            for (const SummaryLine& line : scheduleSummary(s, money)) {
                // The terminal has always said "Payments" here; its layout
                // keeps the shorter caption.
                summary.emplace_back(
                    line.item == SummaryLine::Item::PaymentCount ? "Payments" : line.caption,
                    line.value);
            }
            std::size_t labelWidth = 0;
            for (const auto& line : summary) labelWidth = std::max(labelWidth, line.first.size());
            for (const auto& [label, value] : summary)
                out += padRight(label, labelWidth + 2) + value + "\n";
            out += "\n";

            // The heading line, then the rows; a month with a one-off
            // payment has a mark after its payment.
            std::vector<ScheduleRow> table = scheduleRows(s, byYear, money);
            // An empty row inserted at the front takes the headings, so the widths below cover
            // headings and cells alike.
            table.emplace(table.begin());
            for (const ScheduleColumn& column : columns) table[0].push_back(column.heading);
            // Marks are used only in the monthly view, where table row r after the heading is
            // s.months[r - 1].
            const bool marks =
                !byYear && std::any_of(s.months.begin(), s.months.end(),
                                       [](const ScheduleMonth& m) { return m.lump != 0; });
            if (marks) {
                const auto payment = std::find_if(
                    columns.begin(), columns.end(),
                    [](const auto& c) { return std::string_view(c.key) == "payment"; });
                const std::size_t p = static_cast<std::size_t>(payment - columns.begin());
                // Every payment cell, the heading included, gets one extra character, '*' or a
                // space, so the column stays right-aligned with the marks standing out.
                for (std::size_t r = 0; r < table.size(); ++r)
                    table[r][p] += r > 0 && s.months[r - 1].lump ? "*" : " ";
            }
            // Widths are measured after the marks are added, so the payment column counts its
            // extra character.
            std::vector<std::size_t> width(columns.size(), 0);
            for (const ScheduleRow& cells : table)
                for (std::size_t c = 0; c < cells.size(); ++c)
                    width[c] = std::max(width[c], tellarby::columns(cells[c]));
            for (const ScheduleRow& cells : table) {
                std::string text;
                // Each cell is right-aligned to its column's widest entry, with two spaces between
                // columns.
                for (std::size_t c = 0; c < cells.size(); ++c)
                    text += (c ? "  " : "") + padLeft(cells[c], width[c]);
                out += text + "\n";
            }
            if (marks) out += "\n* with a one-off payment\n";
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
        // The plan file is read only after the arguments parsed cleanly, and its failures are
        // usage errors too. The plan carries its own payment, so the default below is skipped.
        if (!options.help && !options.planFile.empty()) {
            options.terms = planArgument(options.planFile);
            options.paymentGiven = true;
        }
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
            // Cents and thousandths become the table's units: a loan of 12345678 cents is
            // 123456.78, and a rate of 4125 is 4.125 percent.
            figures.loanValue = static_cast<double>(options.terms.loan) / 100;
            figures.yearsValue = options.terms.years;
            figures.rateValue = static_cast<double>(options.terms.rateMilli) / 1000;
            options.terms.payment =
                cellScheduleTerms(CalcMode::Payments, figures, kCentreColumn, kCentreRow, settings)
                    .payment;
            // A centre-cell payment that is not above zero is reported as a schedule error, so it
            // exits with the arithmetic status.
            if (options.terms.payment <= 0)
                throw ScheduleError(ScheduleError::Kind::OutOfRange,
                                    "The payment must be above 0.");
        }
        // The extra payment is found only after the payment is settled, because payoffExtra works
        // from the terms including that payment.
        if (options.payoffYears)
            options.terms.extra = payoffExtra(options.terms, *options.payoffYears);
        schedule = computeSchedule(options.terms);
    } catch (const ScheduleError& e) {
        err << e.message() << '\n';
        return kExitArithmetic;
    } catch (const EMathError&) {
        err << plainLines(kMathErrorMessage) << '\n';
        return kExitArithmetic;
    }
    if (!options.pdfFile.empty()) {
        // A build without a PDF writer reports bad usage, not an output failure.
        if (writePdf == nullptr) {
            err << "tellarby-table: --pdf: this build cannot write PDF files\n";
            return kExitUsage;
        }
        // A PDF that fails stops the command before any schedule text is printed.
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
