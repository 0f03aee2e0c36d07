/*
 * Loads the shared module holding the PDF writers the first time either lazy writer needs it, and
 * keeps the outcome for the rest of the process. module() runs load() once. load() tries two paths
 * relative to the running executable and keeps the last failure's text. Each lazy writer forwards
 * to the module's writer, or returns that text when the module or that writer is missing.
 */
#include "PdfModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace tellarby {

namespace {

// The folder the running program was started from.
std::string programFolder() {
    char path[PATH_MAX];
    // One byte is kept spare. readlink writes no terminator, so the string is built from the
    // returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

struct Loaded {
    const PdfWriters* writers = nullptr;
    std::string error;
};

// Beside the program in the build tree; in its library folder once installed.
Loaded load() {
    const std::string folder = programFolder();
    std::string error;
    for (const std::string& candidate :
         {folder + "/" TELLARBY_PDF_MODULE_NAME,
          folder + "/" TELLARBY_PDF_MODULE_FROM_BIN "/" TELLARBY_PDF_MODULE_NAME}) {
        // A candidate that does not exist leaves the error untouched, so the not-installed text
        // appears only when neither path exists.
        if (::access(candidate.c_str(), F_OK) != 0) continue;
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            error = why ? why : candidate;
            continue;
        }
        const auto entry = reinterpret_cast<PdfWritersEntry>(::dlsym(handle, kPdfWritersSymbol));
        if (entry && entry()) return {entry(), {}};
        error = candidate + " has no PDF writers";
    }
    if (error.empty()) error = "the PDF module " TELLARBY_PDF_MODULE_NAME " is not installed";
    return {nullptr, "this installation cannot write PDF files (" + error + ")"};
}

const Loaded& module() {
    // A failed load is kept too, so it is not retried on later calls.
    static const Loaded loaded = load();
    return loaded;
}

}  // namespace

std::string writeChartFileLazily(const GridTexts& grid, const TableOptions& options,
                                 const RegionalSettings& settings) {
    const Loaded& m = module();
    if (!m.writers || !m.writers->chart) return m.error;
    return m.writers->chart(grid, options, settings);
}

std::string writeSchedulePdfLazily(const PaymentSchedule& schedule, const ScheduleOptions& options,
                                   const RegionalSettings& settings) {
    const Loaded& m = module();
    if (!m.writers || !m.writers->schedule) return m.error;
    return m.writers->schedule(schedule, options, settings);
}

}  // namespace tellarby
