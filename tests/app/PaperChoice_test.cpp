// The paper a PDF is laid out on: the option, then PAPERSIZE, then the
// paper file, then the system's default (empty), as libpaper decides.
#include "PaperChoice.h"

#include <gtest/gtest.h>

namespace {

struct PaperCase {
    const char* name;
    std::string option;
    const char* environment;  // null: PAPERSIZE unset
    std::optional<std::string> file;
    std::string paper;
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

class PaperChoice : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperChoice, TakesTheFirstSourceThatNamesAPaper) {
    const PaperCase& c = GetParam();
    EXPECT_EQ(c.paper, tellarby::choosePaper(c.option, c.environment, c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PaperChoice,
    ::testing::Values(PaperCase{"OptionFirst", "a6", "letter", "legal\n", "a6"},
                      PaperCase{"EnvironmentBeforeFile", "", "Letter", "a4\n", "letter"},
                      PaperCase{"EmptyEnvironmentIsUnset", "", "", "a5\n", "a5"},
                      PaperCase{"FileWithCommentsAndBlanks", "", nullptr,
                                "# paper\n\n  LEGAL  # office\na4\n", "legal"},
                      PaperCase{"FileWithoutANewline", "", nullptr, "a4", "a4"},
                      PaperCase{"NothingSaysSo", "", nullptr, std::nullopt, ""},
                      PaperCase{"AnEmptyFile", "", nullptr, "# none\n\n", ""},
                      // A paper the tool does not know leaves the choice to the system,
                      // not to the next source.
                      PaperCase{"UnknownEnvironment", "", "b5", "letter\n", ""},
                      PaperCase{"UnknownFile", "", nullptr, "executive\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaperNames, AreTheOptionsFiveInLowerCase) {
    for (const char* name : {"a4", "letter", "legal", "a5", "a6"})
        EXPECT_TRUE(tellarby::isPaperName(name)) << name;
    for (const char* name : {"A4", "a3", "", "letterx"})
        EXPECT_FALSE(tellarby::isPaperName(name)) << name;
}

}  // namespace
