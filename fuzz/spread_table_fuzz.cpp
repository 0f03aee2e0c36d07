// Any figures, steps and mode: a full table or an arithmetic exception;
// never another exception, never NaN or infinity in a text.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "calc/DisplayForm.h"
#include "calc/Exceptions.h"
#include "calc/SpreadTable.h"

using namespace tellarby;

namespace {

// A figure as its entry field holds it: formatted with its decimals, read back.
double field(double v, int decimals) {
    if (!std::isfinite(v)) v = 0;
    return parseDisplay(formatDisplay(v, decimals, "."), ".");
}

struct CheckingSink : CellSink {
    int written = 0;
    void setCell(int column, int row, const std::string& text) override {
        if (column < 0 || column > 7 || row < 0 || row > 11) std::abort();
        for (const char* bad : {"nan", "NAN", "inf", "INF"})
            if (text.find(bad) != std::string::npos) std::abort();
        ++written;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    SpreadFigures f;
    const auto mode = static_cast<CalcMode>(in.takeInt(0, 2));
    f.loanValue = field(in.take<double>(), 2);
    f.yearsValue = field(in.take<double>(), 0);
    f.rateValue = field(in.take<double>(), 3);
    f.paymentValue = field(in.take<double>(), 2);
    f.loanStep = in.takeInt(0, 8);
    f.rateStep = in.takeInt(0, 8);
    f.paymentStep = in.takeInt(0, 8);
    CheckingSink sink;
    try {
        CalculateSpreadTable(mode, f, sink, RegionalSettings::unitedStates());
        if (sink.written != 95) std::abort();
    } catch (const EMathError&) {
        if (sink.written >= 95) std::abort();
    }
    return 0;
}
