/*
 * Runs the built program over a small data root written for the test and checks how it reports
 * assets that the data names but that have no file, or whose file cannot be read. The fixture lays
 * out a scene list, one scene and one real asset, then runs --check-data and hands back its status
 * and error text. Two tests read that report directly; the third uses the same layout for a
 * headless run, where the gap must not end play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/BinaryRunTest.h"

namespace {

using testsupport::BinaryRunTest;

// --check-data over a data root whose scene refers to one model with its file and one without,
// beside a picture file that is not a picture.
class CheckDataAssets : public BinaryRunTest {
  protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before a later run() starts the program that reads it.
    void write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Checks a data root with the scene "Hangar" holding objects (JSON) and the fixture asset
    // file (below assets/) at its place below the root.
    Result checkHangar(const std::string& objects, const std::string& asset) {
        // The list maps the scene's name to its file, so the objects reach the program only
        // through this entry.
        write("scenes/list.json", R"({"scenes": [{"name": "Hangar", "file": "hangar.json"}]})");
        write("scenes/hangar.json", R"({"objects": [)" + objects + "]}");
        std::filesystem::create_directories((root / asset).parent_path());
        // copy_file throws when the target already exists, so call this once per test for a given
        // asset.
        std::filesystem::copy_file(std::string(RF_FIXTURE_DIR) + "/assets/" + asset, root / asset);
        return run("--check-data --data-root '" + root.string() + "'");
    }

    // Initialised from the inherited dir, which is constructed before this member.
    std::filesystem::path root = std::filesystem::path(dir.path()) / "data";
};

TEST_F(CheckDataAssets, ReportsAMissingModelAndABadPictureByFile) {
    // Only the first four bytes of the PNG signature are right, so the name and the start look
    // like a picture but the content is not one.
    write("textures/torn.png", "\x89PNG torn");
    const Result r = checkHangar(R"(
        {"name": "Ship", "components": [{"type": "MeshRenderer", "model": {"model": "tiny"}}]},
        {"name": "Ghost", "components": [{"type": "MeshRenderer", "model": {"model": "ghost"}}]})",
                                 "models/tiny.glb");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find((root / "scenes/hangar.json").string() + ": the model \"ghost\" has no file " +
                   (root / "models/ghost.glb").string()),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find((root / "textures/torn.png").string() + ": not a picture"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("models/tiny.glb"), std::string::npos) << r.err;
    // One error for the ghost model and one for the torn picture; tiny adds none.
    EXPECT_NE(r.err.find("2 data error(s)"), std::string::npos) << r.err;
}

TEST_F(CheckDataAssets, ReportsASoundClipWithoutItsFileByTheSceneAndTheFile) {
    const Result r = checkHangar(R"(
        {"name": "Heli", "components": [{"type": "AudioSource", "clip": {"clip": "tone"}}]},
        {"name": "Ghost", "components": [{"type": "AudioSource", "clip": {"clip": "ghost"}}]})",
                                 "sounds/tone.ogg");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find((root / "scenes/hangar.json").string() +
                         ": the sound clip \"ghost\" has no file " +
                         (root / "sounds/ghost.wav").string() + " or .ogg"),
              std::string::npos)
        << r.err;
    // The tone clip exists only as .ogg, so its absence from the report shows that this form is
    // accepted too.
    EXPECT_EQ(r.err.find("\"tone\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("1 data error(s)"), std::string::npos) << r.err;
}

TEST_F(CheckDataAssets, ASoundClipWithoutItsFileIsReportedOnceInPlayAndPlayGoesOn) {
    // Called only to lay out the files; its --check-data result is dropped. Two objects share the
    // missing clip, so a report per object would show up as a second match.
    checkHangar(R"(
        {"name": "Heli", "components": [{"type": "AudioSource", "clip": {"clip": "ghost"}}]},
        {"name": "Boat", "components": [{"type": "AudioSource", "clip": {"clip": "ghost"}}]})",
                "sounds/tone.ogg");
    const Result r = run("--headless --frames 30 --data-root '" + root.string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string report = "the sound clip \"ghost\" has no file";
    const std::size_t at = r.err.find(report);
    EXPECT_NE(at, std::string::npos) << r.err;
    // Searching from one past the first match finds a repeat. If there was no match, npos + 1
    // wraps to 0 and this search also finds nothing, leaving the check above to fail alone.
    EXPECT_EQ(r.err.find(report, at + 1), std::string::npos) << r.err;
}

}  // namespace
