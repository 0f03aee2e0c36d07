// tellarby-table's arguments under United States, German and French
// settings: exit 0, 1, 2 or 3 only, a table or a message, and the same
// figures in every locale. The German and French runs get the arguments as
// they are; the US run gets them with ',' turned into '.', so a figure
// written with the regional separator must give the very table a figure
// written with '.' gives.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ScheduleCommand.h"
#include "TableCommand.h"
#include "calc/Exceptions.h"
#include "calc/GridPlaceholders.h"

using namespace tellarby;

namespace {

struct Locale {
    RegionalSettings settings;
    bool commaArguments;  // gets the arguments as the fuzzer wrote them
};

// As readRegionalSettings() maps en_US.UTF-8, de_DE.UTF-8 and fr_FR.UTF-8.
const Locale kLocales[] = {
    {RegionalSettings::unitedStates(), false},
    {{"€", 3, 8, ".", ","}, true},
    {{"€", 3, 8, "\u202f", ","}, true},
};

// A cell's figure whatever the locale writes around it: its digits with the
// decimal separator as '.', and whether it is negative. Headings and "n/a"
// keep only what digits they have.
std::string figure(const std::string& cell, const RegionalSettings& s) {
    std::string out;
    bool negative = false;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] >= '0' && cell[i] <= '9') {
            out += cell[i];
        } else if (cell.compare(i, s.decimalSeparator.size(), s.decimalSeparator) == 0) {
            out += '.';
            i += s.decimalSeparator.size() - 1;
        } else if (cell[i] == '-' || cell[i] == '(') {
            negative = true;
        }
    }
    return (negative ? "-" : "") + out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments are separated by NUL bytes, as in argv.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() < 24; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    std::vector<std::string> pointArgs = args;
    for (std::string& arg : pointArgs) {
        for (char& c : arg)
            if (c == ',') c = '.';
    }

    int firstCode = -1;
    GridTexts firstGrid;
    for (const Locale& locale : kLocales) {
        const std::vector<std::string>& given = locale.commaArguments ? args : pointArgs;
        std::ostringstream out, err;
        const int code = runTableCommand(given, out, err, locale.settings);
        if (code < kExitTable || code > kExitOutputFailed) std::abort();
        // Nothing fails to write into a string stream.
        if (code == kExitOutputFailed) std::abort();
        if (code == kExitTable && out.str().empty()) std::abort();
        if (code != kExitTable && (!out.str().empty() || err.str().empty())) std::abort();
        if (firstCode == -1) firstCode = code;
        if (code != firstCode) std::abort();
        // A schedule has no table to compare; its exit code agreed above.
        if (code != kExitTable || isScheduleCommand(given)) continue;

        TableOptions options = parseTableArguments(given, locale.settings.decimalSeparator);
        if (options.help) continue;
        GridTexts grid;
        writePlaceholders(options.mode, grid);
        CalculateSpreadTable(options.mode, options.figures, grid, locale.settings);
        if (&locale == &kLocales[0]) {
            firstGrid = grid;
            continue;
        }
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                if (figure(grid.cells[r][c], locale.settings) !=
                    figure(firstGrid.cells[r][c], kLocales[0].settings))
                    std::abort();
            }
        }
    }
    return 0;
}
