// tellarby-table: prints the spread table for figures given as options.
#include <clocale>
#include <iostream>

#include "ChartWriter.h"
#include "SchedulePdfWriter.h"
#include "TableCommand.h"
#include "platform/locale/RegionalSettingsReader.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const tellarby::RegionalSettings settings = tellarby::readRegionalSettings();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tellarby::runTableCommand(args, std::cout, std::cerr, settings, tellarby::writeChartFile,
                                     tellarby::writeSchedulePdfFile);
}
