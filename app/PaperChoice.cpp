#include "PaperChoice.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace tellarby {

namespace {

std::string trimmedLower(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return result;
}

// The first line of a paper file that is neither blank nor a comment.
std::string firstName(const std::string& content) {
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = trimmedLower(line.substr(0, line.find('#')));
        if (!name.empty()) return name;
    }
    return {};
}

}  // namespace

bool isPaperName(const std::string& name) {
    static constexpr std::array<std::string_view, 5> kNames = {"a4", "letter", "legal", "a5", "a6"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::string choosePaper(const std::string& option, const char* environment,
                        const std::optional<std::string>& paperFile) {
    // The first source that names a paper decides, as in libpaper; a paper
    // this tool does not know leaves the choice to the system's default.
    for (const std::string& candidate :
         {trimmedLower(option), trimmedLower(environment ? environment : ""),
          paperFile ? firstName(*paperFile) : std::string()}) {
        if (!candidate.empty()) return isPaperName(candidate) ? candidate : std::string();
    }
    return {};
}

std::string systemPaper(const std::string& option) {
    const char* conf = std::getenv("PAPERCONF");
    std::ifstream file(conf && *conf ? conf : "/etc/papersize");
    std::optional<std::string> content;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        content = text.str();
    }
    return choosePaper(option, std::getenv("PAPERSIZE"), content);
}

}  // namespace tellarby
