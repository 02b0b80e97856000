#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// The folders the game's data (scenes/, templates/) is looked for in without --data-root, in
/// order: the installed layout beside the executable (relative, so a moved prefix still works),
/// a build directory's data link beside it, then the compiled-in install path.
std::vector<std::string> dataRootCandidates(const std::filesystem::path& executable,
                                            const std::string& relativeData,
                                            const std::string& installedData);
/// The first candidate that holds scenes/list.json, or "" when none does.
std::string firstDataRoot(const std::vector<std::string>& candidates);
/// The candidates of this executable with this build's install paths.
std::vector<std::string> defaultDataRootCandidates();
/// What a run says when none of the default candidates holds the game's data.
std::string missingDataMessage();

}  // namespace app
