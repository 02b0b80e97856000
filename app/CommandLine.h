#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/RunOptions.h"

namespace app {

/// Reads the command line of rotorfall into options. Returns an exit status when the run ends
/// here (0 after --help or --version, 2 after a bad command line with its message on err),
/// else nothing.
std::optional<int> parseCommandLine(int argc, const char* const* argv, RunOptions& options,
                                    std::ostream& out, std::ostream& err);

/// One option of the command line as --help and the manual page describe it.
struct CommandLineOption {
    /// "--size".
    std::string name;
    /// What its value is called ("WxH"); empty for a switch.
    std::string value;
    /// What it does.
    std::string description;
};

/// Every option, in the order --help lists them.
std::vector<CommandLineOption> commandLineOptions();
/// The text --help prints.
std::string commandLineHelp();

}  // namespace app
