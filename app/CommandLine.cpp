#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>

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
        if (w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() &&
            h.ptr == text.data() + text.size() && width > 0 && height > 0 && width <= 16384 &&
            height <= 16384)
            return "";
    }
    return "expected WxH in pixels (like 1280x720), got \"" + text + "\"";
}

std::string checkSeed(const std::string& text) {
    std::uint64_t seed = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        return "expected a whole number 0..18446744073709551615, got \"" + text + "\"";
    return "";
}

std::string checkNotEmpty(const std::string& text) {
    return text.empty() ? "expected a file name" : "";
}

}  // namespace

std::string defaultDataRoot() {
    return RF_DATA_DIR;
}

std::optional<int> parseCommandLine(int argc, const char* const* argv, RunOptions& options,
                                    std::ostream& out, std::ostream& err) {
    CLI::App cli{"Rotorfall: a helicopter-gunship combat game.", "rotorfall"};
    std::string size;
    std::string seed;
    long long frames = 0;
    cli.add_flag("--headless", options.headless,
                 "No window and no sound device; frames advance by a fixed frame time");
    cli.add_option("--scene", options.scene, "Start in that scene of the scene list");
    cli.add_option("--size", size, "Screen size in pixels (default 1280x720)")
        ->check(CLI::Validator(checkSize, "WxH"));
    cli.add_option("--data-dir", options.dataDir, "Where the settings store lives");
    cli.add_option("--data-root", options.dataRoot, "Where scenes/ and templates/ are read from")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", seed, "Seed of the random generator (default 1 headless)")
        ->check(CLI::Validator(checkSeed, "N"));
    cli.add_option("--dt", options.dt, "Fixed frame time of a headless run (default 1/60)")
        ->check(CLI::PositiveNumber)
        ->check(CLI::Range(1e-6, 10.0));
    cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--script", options.script, "Run an automation script (- reads stdin)")
        ->check(CLI::Validator(checkNotEmpty, "FILE"));
    cli.add_option("--dump", options.dump, "Write the state to FILE at exit (- writes stdout)")
        ->check(CLI::Validator(checkNotEmpty, "FILE"));
    cli.add_option("--ads", options.ads, "Which ad service (default simulated)")
        ->check(CLI::IsMember({"simulated", "scripted"}));
    cli.add_option("--record", options.record, "Write every input of this run as a script")
        ->check(CLI::Validator(checkNotEmpty, "FILE"));
    cli.add_option("--screenshot", options.screenshot,
                   "Windowed: save a PNG of the last frame at exit")
        ->check(CLI::Validator(checkNotEmpty, "FILE"));
    cli.add_flag("--check-data", options.checkData,
                 "Validate every scene and template; exit 1 if any error is found");
    cli.add_flag("--verbose", options.verbose, "Print debug log lines too");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {
            out << cli.help();
            return 0;
        }
        err << "rotorfall: " << e.what() << "\nRun 'rotorfall --help' for the options.\n";
        return 2;
    }
    if (!size.empty()) {
        auto x = size.find('x');
        options.width = std::stoi(size.substr(0, x));
        options.height = std::stoi(size.substr(x + 1));
    }
    if (!seed.empty())
        options.seed = std::stoull(seed);
    if (cli.count("--frames"))
        options.frames = frames;
    if (options.dataRoot.empty())
        options.dataRoot = defaultDataRoot();
    return std::nullopt;
}

}  // namespace app
