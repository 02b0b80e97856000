/*
 * Checks where the game looks for its data and which place wins. Candidate paths are built from
 * the executable's path, a relative share path and a fixed install path, in order of preference;
 * the search then takes the first one that holds scenes/list.json. The table test creates the
 * candidates in a temporary directory, so the search meets real folders.
 */
#include "app/DataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Makes folder a data root: it holds scenes/list.json.
void makeDataRoot(const std::string& folder) {
    fs::create_directories(folder + "/scenes");
    std::ofstream(folder + "/scenes/list.json") << "{\"scenes\": []}\n";
}

TEST(DataRoot, CandidatesAreTheInstalledLayoutTheBuildLinkThenTheInstallPath) {
    // The relative path is resolved from the executable's folder: /opt/game/bin plus
    // ../share/rotorfall becomes /opt/game/share/rotorfall, with the ".." folded away. The second
    // place is data beside the executable, and the third is passed through unchanged.
    const auto candidates =
        app::dataRootCandidates("/opt/game/bin/rotorfall", "../share/rotorfall", "/usr/share/x");
    EXPECT_EQ(candidates, (std::vector<std::string>{"/opt/game/share/rotorfall",
                                                    "/opt/game/bin/data", "/usr/share/x"}));
}

// Both other places are derived from the executable's path, so an empty one drops them instead of
// yielding paths relative to the working directory.
TEST(DataRoot, WithoutAKnownExecutableOnlyTheInstallPathIsLeft) {
    EXPECT_EQ(app::dataRootCandidates("", "../share/rotorfall", "/usr/share/x"),
              std::vector<std::string>{"/usr/share/x"});
}

/// Which of the three places hold data, and which one the game reads.
struct PlaceCase {
    const char* name;
    bool installed;
    bool buildLink;
    bool installPath;
    int expected;  // index of the candidate found; -1: none
};

class DataRootPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DataRootPlaces, TheFirstFolderWithASceneListWins) {
    const PlaceCase& c = GetParam();
    testsupport::TempDir dir;
    // The executable itself is never created here; only its path matters for the candidates.
    const std::vector<std::string> candidates =
        app::dataRootCandidates(dir / "prefix/bin/rotorfall", "../share/rotorfall", dir / "usr");
    // Has to stay in the order of the candidates, as both are read with the same index.
    const bool holds[] = {c.installed, c.buildLink, c.installPath};
    for (int i = 0; i < 3; ++i) {
        if (holds[i])
            makeDataRoot(candidates[i]);
        else
            fs::create_directories(candidates[i]);  // a folder without a scene list is no data
    }
    // For BuildDirectory, place 0 is a bare folder and places 1 and 2 hold lists, so candidates[1]
    // is expected. With no list anywhere the result is an empty string.
    EXPECT_EQ(app::firstDataRoot(candidates), c.expected < 0 ? "" : candidates[c.expected]);
}

// Each case takes the data away from the previous winner, so every place wins once before none is
// left.
INSTANTIATE_TEST_SUITE_P(Cases, DataRootPlaces,
                         ::testing::Values(PlaceCase{"InstalledBeforeAll", true, true, true, 0},
                                           PlaceCase{"BuildDirectory", false, true, true, 1},
                                           PlaceCase{"InstallPathLast", false, false, true, 2},
                                           PlaceCase{"Nowhere", false, false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataRoot, TheMissingDataMessageNamesEveryPlaceTried) {
    const std::string message = app::missingDataMessage();
    for (const std::string& candidate : app::defaultDataRootCandidates())
        EXPECT_NE(message.find(candidate), std::string::npos) << message;
    EXPECT_NE(message.find("--data-root"), std::string::npos);
}

}  // namespace
