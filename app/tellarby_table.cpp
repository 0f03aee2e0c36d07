// tellarby-table: prints the spread table for figures given as options.
#include <clocale>
#include <iostream>

#include "CheckedOutput.h"
#include "PdfModule.h"
#include "TableCommand.h"
#include "locale/RegionalSettingsReader.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const tellarby::RegionalSettings settings = tellarby::readRegionalSettings();
    const std::vector<std::string> args(argv + 1, argv + argc);
    int code =
        tellarby::runTableCommand(args, std::cout, std::cerr, settings,
                                  tellarby::writeChartFileLazily, tellarby::writeSchedulePdfLazily);
    // A success is only a success once standard output has taken every byte.
    if (code == tellarby::kExitTable) {
        if (const std::string problem = tellarby::closeStandardOutput(); !problem.empty()) {
            std::cerr << "tellarby-table: " << problem << '\n';
            code = tellarby::kExitOutputFailed;
        }
    }
    return code;
}
