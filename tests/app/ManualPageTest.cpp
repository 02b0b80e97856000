/*
 * Checks how the manual page is made from a roff template: text is escaped, the options
 * placeholder becomes one entry per command-line option, and the version placeholder becomes the
 * game's version. The expected entries are built from the same option list that the help text is
 * checked against, so page and help cannot drift apart.
 */
#include "app/ManualPage.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Version.h"

namespace {

struct EscapeCase {
    const char* name;
    const char* text;
    const char* roff;
};

class RoffEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RoffEscape, PrintsTheTextLiterally) {
    EXPECT_EQ(app::roffEscaped(GetParam().text), GetParam().roff);
}

// A hyphen and a backslash are escaped wherever they stand. A dot or a quote matters only at the
// start of a line, where roff would read it as a request, so it gets a zero-width prefix there.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoffEscape,
    ::testing::Values(EscapeCase{"Plain", "Stop after N frames", "Stop after N frames"},
                      EscapeCase{"Hyphens", "--data-root", "\\-\\-data\\-root"},
                      EscapeCase{"Backslash", "a\\b", "a\\eb"},
                      EscapeCase{"LeadingDot", ".hidden", "\\&.hidden"},
                      EscapeCase{"LeadingQuote", "'quoted'", "\\&'quoted'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManualPage, ListsEveryOptionOfTheCommandLineWithItsValueAndDescription) {
    const std::string page = app::manualPage(".SH OPTIONS\n@OPTIONS@\n.SH FILES\n");
    const std::string help = app::commandLineHelp();
    const auto options = app::commandLineOptions();
    // Keeps the loop below from passing on an empty or shortened list.
    ASSERT_GE(options.size(), 17u);
    for (const app::CommandLineOption& option : options) {
        SCOPED_TRACE(option.name);
        // Name in bold, then the value in italics if the option takes one, then the description on
        // its own line with a full stop added.
        std::string entry = ".TP\n\\fB" + app::roffEscaped(option.name) + "\\fR";
        if (!option.value.empty())
            entry += " \\fI" + app::roffEscaped(option.value) + "\\fR";
        entry += "\n" + app::roffEscaped(option.description) + ".\n";
        EXPECT_NE(page.find(entry), std::string::npos) << page;
        // --help shows the same name, value and description.
        EXPECT_NE(help.find(option.name + " " + option.value), std::string::npos) << help;
        EXPECT_NE(help.find(option.description), std::string::npos) << help;
    }
    // The placeholder must be gone and the section after it kept.
    EXPECT_EQ(page.find("@OPTIONS@"), std::string::npos);
    EXPECT_NE(page.find(".SH FILES\n"), std::string::npos);
}

TEST(ManualPage, CarriesTheGameVersion) {
    // The expected title uses gameVersion() itself, so a new version needs no change here.
    EXPECT_EQ(app::manualPage(".TH ROTORFALL 6 \"\" \"Rotorfall @VERSION@\"\n"),
              std::string(".TH ROTORFALL 6 \"\" \"Rotorfall ") + app::gameVersion() + "\"\n");
}

}  // namespace
