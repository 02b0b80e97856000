/*
 * Turns the arguments of rotorfall into RunOptions through one CLI11 option table. The check
 * functions judge the raw text during the parse, returning an empty string to accept it or a
 * message to refuse it. RotorfallCli binds the table to the caller's options and to text slots for
 * size, seed and frames, which parseCommandLine converts to numbers only after the whole parse has
 * passed. commandLineOptions and commandLineHelp build the same table on throwaway options and
 * read it without parsing.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "app/Version.h"
#include "engine/core/TextChecks.h"

namespace app {
namespace {

// "WxH" with both sides 1..16384.
std::string checkSize(const std::string& text) {
    auto x = text.find('x');
    int width = 0;
    int height = 0;
    if (x != std::string::npos) {
        auto w = std::from_chars(text.data(), text.data() + x, width);
        auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
        // from_chars also reports success when it stops early, so each end pointer must reach the
        // end of its part: 1280x720x2 splits at the first x, and the height stops at 720 with x2
        // left over. A minus sign parses for an int, which is why the lower bounds are tested.
        if (w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() &&
            h.ptr == text.data() + text.size() && width > 0 && height > 0 && width <= 16384 &&
            height <= 16384)
            return "";
    }
    return "expected WxH in pixels (like 1280x720), got \"" + text + "\"";
}

std::string checkSeed(const std::string& text) {
    // The unsigned 64-bit type sets the limits: 18446744073709551616 gives a range error, and
    // from_chars takes no minus sign for an unsigned number.
    std::uint64_t seed = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        return "expected a whole number 0..18446744073709551615, got \"" + text + "\"";
    return "";
}

std::string checkNotEmpty(const std::string& text) {
    return text.empty() ? "expected a file name" : "";
}

// Existence is not tested, unlike for --data-root, so a folder that does not exist yet is
// accepted.
std::string checkDirectoryName(const std::string& text) {
    return text.empty() ? "expected a directory name" : "";
}

// A script file: a name that is not a directory ("-": standard input).
std::string checkScriptFile(const std::string& text) {
    // The error_code overload reports a failed lookup without throwing. A path that does not exist
    // is not a directory, so it passes this check.
    std::error_code ignored;
    if (!text.empty() && std::filesystem::is_directory(text, ignored))
        return "\"" + text + "\" is a directory, not a script";
    return checkNotEmpty(text);
}

// A frame time: a finite number of seconds, 1e-6..10.
std::string checkFrameTimeText(const std::string& text) {
    double seconds = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The range is written as a negated "inside" test so that nan, which from_chars can read and
    // which fails both comparisons, is refused along with inf, 0 and negative times.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() ||
        !(seconds >= 1e-6 && seconds <= 10.0))
        return "expected seconds from 0.000001 to 10, got \"" + text + "\"";
    return "";
}

std::string checkFrameCountText(const std::string& text) {
    // A signed type reads -1 without an error, so the test for negatives has to refuse it; 0
    // frames is accepted.
    long long frames = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || frames < 0)
        return "expected a whole number 0..9223372036854775807, got \"" + text + "\"";
    return "";
}

// A check that leaves the option's value name alone in the help.
CLI::Validator unnamedCheck(CLI::Validator check) {
    // CLI11 appends a validator's description to the value name in the help, so the built-in
    // checks would add their own text after DIR or simulated|scripted.
    return check.description("");
}

// The program description the help starts with.
std::string programDescription() {
    return std::string("Rotorfall ") + gameVersion() + ": a helicopter-gunship combat game.";
}

// Option values that are checked as text before they become numbers.
struct OptionTexts {
    // In all three texts, empty means that the option was not given, since their checks refuse an
    // empty value.
    std::string size;
    std::string seed;
    std::string frames;
};

// The options of rotorfall, bound to options and texts: the one table that parsing, --help and
// the manual page read.
void describeOptions(CLI::App& cli, RunOptions& options, OptionTexts& texts) {
    // Replaces the -h,--help flag that CLI11 sets up by itself, so -h is not an option here.
    cli.set_help_flag("--help", "Print this help and exit");
    cli.set_version_flag("--version", std::string("rotorfall ") + gameVersion(),
                         "Print the version and exit");
    cli.add_flag("--headless", options.headless,
                 "No window and no sound device; frames advance by a fixed frame time");
    cli.add_option("--scene", options.scene, "Start in that scene of the scene list")
        ->type_name("NAME");
    cli.add_option("--size", texts.size, "Screen size in pixels (default 1280x720)")
        ->type_name("WxH")
        ->check(CLI::Validator(checkSize, ""));
    cli.add_option("--data-dir", options.dataDir,
                   "Where the settings store lives (default $XDG_DATA_HOME/rotorfall, else "
                   "~/.local/share/rotorfall)")
        ->type_name("DIR")
        ->check(CLI::Validator(checkDirectoryName, ""));
    cli.add_option("--data-root", options.dataRoot,
                   "Where scenes/ and templates/ are read from (default: the game's own data)")
        ->type_name("DIR")
        ->check(unnamedCheck(CLI::ExistingDirectory));
    cli.add_option("--seed", texts.seed, "Seed of the random generator (default 1 headless)")
        ->type_name("N")
        ->check(CLI::Validator(checkSeed, ""));
    cli.add_option("--dt", options.dt, "Fixed frame time of a headless run (default 1/60)")
        ->type_name("SECONDS")
        ->check(CLI::Validator(checkFrameTimeText, ""));
    cli.add_option("--frames", texts.frames, "Stop after N frames")
        ->type_name("N")
        ->check(CLI::Validator(checkFrameCountText, ""));
    cli.add_option("--script", options.script, "Run an automation script (- reads stdin)")
        ->type_name("FILE")
        ->check(CLI::Validator(checkScriptFile, ""));
    cli.add_option("--dump", options.dump, "Write the state to FILE at exit (- writes stdout)")
        ->type_name("FILE")
        ->check(CLI::Validator(checkNotEmpty, ""));
    cli.add_option("--ads", options.ads, "Which ad service (default simulated)")
        ->type_name("simulated|scripted")
        ->check(unnamedCheck(CLI::IsMember({"simulated", "scripted"})));
    cli.add_option("--record", options.record,
                   "Windowed: write every input of this run as a script")
        ->type_name("FILE")
        ->check(CLI::Validator(checkNotEmpty, ""));
    cli.add_option("--screenshot", options.screenshot,
                   "Windowed: save a PNG of the last frame at exit")
        ->type_name("FILE")
        ->check(CLI::Validator(checkNotEmpty, ""));
    cli.add_flag("--check-data", options.checkData,
                 "Validate every scene and template; exit 1 if any error is found");
    cli.add_flag("--verbose", options.verbose, "Print debug log lines too");
    cli.footer(
        "Exit status: 0 normal end, 1 a failed expect or data errors, 2 a bad command line or "
        "script.\nThe manual page rotorfall(6) and automation.md, in the game's documentation, "
        "describe the scripts and the state document.");
}

// The command line of rotorfall bound to options: the one table that parsing, --help and the
// manual page read.
struct RotorfallCli {
    // The table keeps references to options and to this object's texts, so options must outlive it
    // and the object must stay in place. The binding happens in the body, once both cli and texts
    // are constructed.
    explicit RotorfallCli(RunOptions& options) : cli(programDescription(), "rotorfall") {
        describeOptions(cli, options, texts);
    }
    CLI::App cli;
    OptionTexts texts;
};

}  // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, RunOptions& options,
                                    std::ostream& out, std::ostream& err) {
    RotorfallCli line(options);
    CLI::App& cli = line.cli;
    const OptionTexts& texts = line.texts;
    // In CLI11 the help and version exceptions derive from ParseError, so their handlers must come
    // before the general one; otherwise --help would end with status 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "rotorfall: " << engine::cutForMessage(e.what())
            << "\nRun 'rotorfall --help' for the options.\n";
        return 2;
    }
    // checkSize has already passed, so the x exists and both halves fit an int: 1280x720 has its x
    // at 4, giving width 1280 and height 720. Without --size the values already in options stay.
    if (!texts.size.empty()) {
        auto x = texts.size.find('x');
        options.width = std::stoi(texts.size.substr(0, x));
        options.height = std::stoi(texts.size.substr(x + 1));
    }
    if (!texts.seed.empty())
        options.seed = std::stoull(texts.seed);
    if (!texts.frames.empty())
        options.frames = std::stoll(texts.frames);
    // Records that --dt was typed, which the value of options.dt cannot show when it equals the
    // default.
    options.fixedFrameTime = cli.count("--dt") > 0;
    // Done after the parse, so --help and a bad command line return without searching the disk.
    // The result is still empty when no default folder holds the data, and that is not reported
    // here.
    if (options.dataRoot.empty())
        options.dataRoot = defaultDataRoot();
    return std::nullopt;
}

std::vector<CommandLineOption> commandLineOptions() {
    RunOptions unused;
    // The table needs variables to bind to, but nothing is parsed, so no option writes to them.
    RotorfallCli line(unused);
    std::vector<CommandLineOption> described;
    for (const CLI::Option* option : line.cli.get_options()) {
        // A flag takes no values, so its maximum is 0; this covers --help and --version as well as
        // the plain switches.
        const bool flag = option->get_items_expected_max() == 0;
        described.push_back(
            {option->get_name(), flag ? "" : option->get_type_name(), option->get_description()});
    }
    return described;
}

std::string commandLineHelp() {
    RunOptions unused;
    // The temporary lives until the end of the statement and help() returns a string of its own,
    // so the result does not depend on either local object.
    return RotorfallCli(unused).cli.help();
}

}  // namespace app
