/*
 * Finds the folder with the game's data when none is named. The path of the running executable and
 * two build-time paths become an ordered list of candidates, and the first one with a
 * scenes/list.json file wins. The search and the error message use the same list, so the message
 * names the folders that were tried.
 */
#include "app/DataRoot.h"

#include "app/RunOptions.h"

namespace app {
namespace {

// The running executable, or an empty path where the system does not say.
std::filesystem::path runningExecutable() {
    std::error_code ec;
    // On Linux this link points to the running program. Where it cannot be read, ec is set instead
    // of an exception thrown, and only the installed path remains a candidate.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace

std::vector<std::string> dataRootCandidates(const std::filesystem::path& executable,
                                            const std::string& relativeData,
                                            const std::string& installedData) {
    std::vector<std::string> candidates;
    if (!executable.empty()) {
        const std::filesystem::path folder = executable.parent_path();
        // Normalizing works on the text alone: /opt/bin with ../share/data becomes
        // /opt/share/data, whether or not it exists.
        candidates.push_back((folder / relativeData).lexically_normal().string());
        candidates.push_back((folder / "data").string());
    }
    candidates.push_back(installedData);
    return candidates;
}

std::string firstDataRoot(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        // With the error_code overload, an unreadable or missing folder counts as a miss and the
        // search goes on.
        if (std::filesystem::is_regular_file(std::filesystem::path(candidate) / "scenes/list.json",
                                             ec))
            return candidate;
    }
    return "";
}

std::vector<std::string> defaultDataRootCandidates() {
    return dataRootCandidates(runningExecutable(), RF_RELATIVE_DATA_DIR, RF_INSTALL_DATA_DIR);
}

std::string missingDataMessage() {
    std::string tried;
    for (const std::string& candidate : defaultDataRootCandidates())
        tried += (tried.empty() ? "" : ", ") + candidate;
    return "the game data is missing: none of " + tried +
           " holds scenes/list.json (--data-root DIR names the folder)";
}

std::string defaultDataRoot() {
    return firstDataRoot(defaultDataRootCandidates());
}

}  // namespace app
