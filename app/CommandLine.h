#pragma once

#include <iosfwd>
#include <optional>

#include "app/RunOptions.h"

namespace app {

/// Reads the command line of rotorfall into options. Returns an exit status when the run ends
/// here (0 after --help, 2 after a bad command line with its message on err), else nothing.
std::optional<int> parseCommandLine(int argc, const char* const* argv, RunOptions& options,
                                    std::ostream& out, std::ostream& err);

}  // namespace app
