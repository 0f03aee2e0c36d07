// The paper tellarby-table lays a PDF out on when the user names none,
// chosen as Debian's libpaper chooses it.
#pragma once

#include <optional>
#include <string>

namespace tellarby {

// The paper names the tool knows, as --paper takes them: a4, letter, legal,
// a5, a6. Whether `name` is one of them.
bool isPaperName(const std::string& name);

// The paper for a PDF: `option` (--paper) when given; else the value of
// PAPERSIZE (`environment`, null when unset); else the first name in the
// paper file (`paperFile`, its content; nullopt when there is none), where
// blank lines and '#' comments are skipped. The first of them that names a
// paper decides, in any case, as in libpaper. Empty when none names one or
// that paper is none of the tool's: then the system's own default applies
// (the default printer's paper, else the regional measurement system's).
std::string choosePaper(const std::string& option, const char* environment,
                        const std::optional<std::string>& paperFile);

// choosePaper with this system's PAPERSIZE and paper file (PAPERCONF, else
// /etc/papersize).
std::string systemPaper(const std::string& option);

}  // namespace tellarby
