// tellarby-table's arguments: exit 0, 1 or 2 only; a table, or a message.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "TableCommand.h"

using namespace tellarby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments are separated by NUL bytes, as in argv.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() < 24; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    std::ostringstream out, err;
    const int code = runTableCommand(args, out, err, RegionalSettings::unitedStates());
    if (code == 0 && out.str().empty()) std::abort();
    if ((code == 1 || code == 2) && (!out.str().empty() || err.str().empty())) std::abort();
    if (code < 0 || code > 2) std::abort();
    return 0;
}
