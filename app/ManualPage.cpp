/*
 * Fills the manual page template with text built from the same option table that the command line
 * code supplies, so the page lists the options that table holds.
 */
#include "app/ManualPage.h"

#include "app/CommandLine.h"
#include "app/Version.h"

namespace app {
namespace {

// Replaces every placeholder in text by value.
void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // cannot loop forever.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::string optionParagraphs() {
    std::string roff;
    for (const CommandLineOption& option : commandLineOptions()) {
        roff += ".TP\n\\fB" + roffEscaped(option.name) + "\\fR";
        if (!option.value.empty())
            roff += " \\fI" + roffEscaped(option.value) + "\\fR";
        roff += "\n" + roffEscaped(option.description) + ".\n";
    }
    return roff;
}

}  // namespace

std::string roffEscaped(const std::string& text) {
    std::string out;
    // The zero-width \& moves a leading dot or quote off the start of the line. Hyphens and
    // backslashes are escaped anywhere: --dt becomes \-\-dt.
    if (!text.empty() && (text.front() == '.' || text.front() == '\''))
        out = "\\&";
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string manualPage(const std::string& pageTemplate) {
    std::string page = pageTemplate;
    // The placeholder includes its newline because each paragraph already ends with one; otherwise
    // a blank line would follow the options.
    replaceAll(page, "@OPTIONS@\n", optionParagraphs());
    replaceAll(page, "@VERSION@", gameVersion());
    return page;
}

}  // namespace app
