// Bad input from each way into the game ends in a named error (or a sound run), never in a crash,
// a hang or a write somewhere else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/BinaryRunTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/RunnerTest.h"

namespace {

using testsupport::BinaryRunTest;
using testsupport::fixture;

// Writes all the opening texts before the closing ones, so nested("[", "]", 3) gives "[[[]]]". The
// two texts may be longer than a bracket, and one repetition can then add several levels.
std::string nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// One script the game must refuse: the exit status it must end with and a piece of text its error
// output must contain.
struct BadScriptCase {
    const char* label;
    std::string script;
    int status;
    std::string mention;
};

class BadScripts : public BinaryRunTest, public ::testing::WithParamInterface<BadScriptCase> {};

// Runs the real program on the script and looks for the line number in its error output. The
// output must also stay under 2000 characters, so a message may not echo a whole 100000-character
// command or a value nested 30000 deep.
TEST_P(BadScripts, EndWithTheLineNamed) {
    const BadScriptCase& c = GetParam();
    Result r = run("--headless --data-root '" + fixture("plain") + "' --script '" +
                   writeScript(c.script) + "'");
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_LT(r.err.size(), 2000u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScripts,
    ::testing::Values(BadScriptCase{"a store key that is not UTF-8",
                                    "frames 1\nstore \"K\xff\" 1\n", 2, "line 2: not UTF-8 text"},
                      BadScriptCase{"a store value that is not UTF-8", "store K \"\xc3(\"\n", 2,
                                    "line 1: not UTF-8 text"},
                      BadScriptCase{"an expect index beyond any array",
                                    "frames 1\nexpect /ads/99999999999999999999 == 1\n", 2,
                                    "line 2: expect cannot read /ads/99999999999999999999"},
                      BadScriptCase{"an expect value nested too deep",
                                    "expect /frame == " + nested("[", "]", 30000) + "\n", 2,
                                    "line 1: the value is nested deeper than 256"},
                      BadScriptCase{"frames beyond 64 bits", "frames 99999999999999999999\n", 2,
                                    "line 1: usage: frames N"},
                      BadScriptCase{"a stored integer beyond int", "store K 18446744073709551615\n",
                                    2, "line 1: usage: store KEY VALUE"},
                      BadScriptCase{"a stored integer beyond int written as a real",
                                    "store K 1e12\n", 2, "line 1: usage: store KEY VALUE"},
                      BadScriptCase{"a command 100000 characters long",
                                    "frames 1\n" + std::string(100000, 'x') + "\n", 2,
                                    "line 2: unknown command \"xxx"}),
    testsupport::CaseLabel());

using SoundScripts = BinaryRunTest;

// Asks for 2^63 - 1 frames, the most a signed 64-bit count can hold. Adding that to a current
// frame above zero would overflow, and running it would never end, so the limit of 3 from --frames
// has to stop it.
TEST_F(SoundScripts, TheMostFramesAScriptMayAskForStopAtTheFrameLimit) {
    Result r = run("--headless --frames 3 --dump - --data-root '" + fixture("plain") +
                   "' --script '" + writeScript("frames 9223372036854775807\n") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["frame"], 3);
}

TEST_F(SoundScripts, AStoreValueThatIsNotUtf8IsDumpedWithReplacementCharacters) {
    // Another program wrote a key and a value that are not UTF-8 into the store.
    Result first = run("--headless --frames 1 --data-root '" + fixture("plain") + "'");
    // This run also creates the database and its settings table, which the insert below relies on.
    ASSERT_EQ(first.status, 0) << first.err;
    // The cast from a blob puts the raw bytes into a text column: 4b is "K" and 56 is "V", each
    // followed by a byte that is not valid UTF-8.
    ASSERT_EQ(std::system(("sqlite3 '" + dir.path() +
                           "/store/settings.db' \"INSERT INTO settings VALUES (CAST(x'4bff' AS "
                           "TEXT), CAST(x'56fe' AS TEXT))\"")
                              .c_str()),
              0);
    // Done twice so that whatever the first run leaves in the store can still be read by the next.
    // The counter is not called run, since that would hide the run method.
    for (int run_ = 0; run_ < 2; ++run_) {
        Result r = run("--headless --frames 1 --dump - --data-root '" + fixture("plain") + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, here standing for the
        // one bad byte after each letter.
        EXPECT_EQ(nlohmann::json::parse(r.out)["store"]["K\xEF\xBF\xBD"], "V\xEF\xBF\xBD");
    }
}

struct BadCommandLineCase {
    const char* label;
    std::string arguments;  // all of them: the test adds no --data-dir of its own
    std::string mention;
};

class BadCommandLines : public BinaryRunTest,
                        public ::testing::WithParamInterface<BadCommandLineCase> {};

// With no data directory given, a game that got as far as its store would leave a home directory
// behind. Its absence shows that the options are refused before anything is opened.
TEST_P(BadCommandLines, EndWithStatusTwoNamingTheOption) {
    const BadCommandLineCase& c = GetParam();
    Result r =
        runAlone("--headless --frames 1 --data-root '" + fixture("plain") + "' " + c.arguments);
    // Status 2 stands for a bad command line or script; bad data files end with 1 instead.
    EXPECT_EQ(r.status, 2) << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_LT(r.err.size(), 1000u);
    EXPECT_FALSE(std::filesystem::exists(dir / "home")) << "the user's store was opened";
}

// The usual C and C++ number parsers accept "nan" and "inf", so a frame time needs a check of its
// own for being finite. The case with --frames repeats an option the test already passes, so the
// later value has to be checked as well. The quotes in --data-dir '' make the shell pass an empty
// argument instead of none.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLines,
    ::testing::Values(
        BadCommandLineCase{"a frame time that is not a number", "--dt nan", "--dt"},
        BadCommandLineCase{"an infinite frame time", "--dt inf", "--dt"},
        BadCommandLineCase{"frames beyond 64 bits", "--frames 99999999999999999999", "--frames"},
        BadCommandLineCase{"a script that is a directory", "--script .", "--script"},
        BadCommandLineCase{"an empty data directory", "--data-dir ''", "--data-dir"},
        BadCommandLineCase{"a screen size 100000 characters long",
                           "--size " + std::string(100000, '7'), "characters left out"}),
    testsupport::CaseLabel());

// Stores two settings, takes away the write permission and runs again: the old values must be
// readable, a change must hold for the length of the run, and the warning must come once.
TEST_F(SoundScripts, AReadOnlyDataDirectoryKeepsTheStoredSettingsForTheRunSayingSoOnce) {
    const std::string store = dir / "store";
    Result first = run("--headless --data-root '" + fixture("plain") + "' --script '" +
                       writeScript("store MaxLevel 7\nstore FirstRun 1\n") + "'");
    ASSERT_EQ(first.status, 0) << first.err;
    // As root the test hands the store to user 65534 and starts the game as that user through
    // setpriv. The directory above gets mode 0711, which lets another user pass through it without
    // listing it.
    if (::geteuid() == 0) {
        // File modes do not bind the superuser: the run is another user's.
        ::chmod(dir.path().c_str(), 0711);
        // The files change owner as well as the directory, or the other user might be refused
        // reading what the test expects to be readable.
        for (const auto& entry : std::filesystem::directory_iterator(store))
            ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(store.c_str(), 65534, 65534), 0);
        launcher = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    ::chmod(store.c_str(), 0500);
    // The script first proves that the stored 7 was read and then replaces it with 8. It is
    // written after the change of owner, so it is made readable for everyone below.
    const std::string script =
        writeScript("expect /store/MaxLevel == 7\nstore MaxLevel 8\nframes 1\n");
    ::chmod(script.c_str(), 0644);
    Result r =
        run("--headless --dump - --data-root '" + fixture("plain") + "' --script '" + script + "'");
    ::chmod(store.c_str(), 0700);
    // Checked only after the store has its write permission back: a failed assertion leaves the
    // test at once, and the directory would otherwise stay locked.
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json state = nlohmann::json::parse(r.out);
    // The 8 exists only within this run, while FirstRun was never touched and must still come from
    // the file.
    EXPECT_EQ(state["store"]["MaxLevel"], 8);
    EXPECT_EQ(state["store"]["FirstRun"], 1);
    const std::string said = "changes made in this run will not be kept";
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    // The first and the last occurrence are the same position only when there is one. Both would
    // also agree if the text were absent, which the check before this one rules out.
    EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << "said once\n" << r.err;
}

// One data file to overwrite and the error it must cause. The members with defaults come last, so
// a case can leave them out.
struct BadDataCase {
    const char* label;
    const char* file;  // under the data root, the one the error names
    std::string text;
    std::string mention;
    // The game refuses it at start too, not only --check-data.
    bool atStart = true;
    // One more file it needs (under the data root), or none.
    const char* otherFile = nullptr;
    std::string otherText = {};
};

class BadData : public BinaryRunTest, public ::testing::WithParamInterface<BadDataCase> {};

// Works on a copy of the data, since the fixture is shared with other tests. Each broken file is
// written through a temporary stream that closes at the end of its statement, so the text is
// complete on disk before the game starts.
TEST_P(BadData, IsNamedByCheckDataAndByTheGame) {
    const BadDataCase& c = GetParam();
    const std::string root = dir / "data";
    std::filesystem::copy(fixture("plain"), root, std::filesystem::copy_options::recursive);
    std::ofstream(root + "/" + c.file, std::ios::binary | std::ios::trunc) << c.text;
    if (c.otherFile)
        std::ofstream(root + "/" + c.otherFile, std::ios::binary | std::ios::trunc) << c.otherText;
    for (const std::string mode : {"--check-data", "--headless --frames 2"}) {
        // Templates that spawn one another are only looked for by --check-data, so those cases
        // skip the normal start.
        if (!c.atStart && mode != "--check-data")
            continue;
        Result r = run(mode + " --data-root '" + root + "'");
        EXPECT_EQ(r.status, 1) << mode << "\n" << r.err.substr(0, 2000);
        // The mention follows the colon directly, so it begins either with a position, as in
        // "templates/Crate.json:2:256:", or with a space. The std::string in the middle is needed
        // because two character pointers cannot be added.
        EXPECT_NE(r.err.find(c.file + std::string(":") + c.mention), std::string::npos)
            << mode << "\n"
            << r.err.substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadData,
    ::testing::Values(
        BadDataCase{"a template nested 30000 deep", "templates/Crate.json",
                    "{\"components\":\n" + nested("[", "]", 30000) + "}",
                    "2:256: nested deeper than 256"},
        BadDataCase{
            "children nested 20000 deep", "scenes/first.json",
            "{\"objects\": [" + nested("{\"name\": \"Deep\", \"children\": [", "]}", 20000) + "]}",
            "1:3824: nested deeper than 256"},
        BadDataCase{"a particle count beyond any effect", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "ParticleSystem", "maxParticles": 2147483647,
                         "emissionRate": 1e9}]})",
                    " object \"Crate\", component \"ParticleSystem\", field \"maxParticles\": "
                    "expected a number from 0 to 10000, got 2147483647"},
        BadDataCase{"an emission rate beyond any effect", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "ParticleSystem", "emissionRate": 1e9}]})",
                    " object \"Crate\", component \"ParticleSystem\", field \"emissionRate\": "
                    "expected a number from 0 to 100000, got 1000000000"},
        BadDataCase{"explosion pieces beyond any blast", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "ExplosionObject", "Num": 2147483647}]})",
                    " object \"Crate\", component \"ExplosionObject\", field \"Num\": expected "
                    "a number from 0 to 1000, got 2147483647"},
        BadDataCase{"shots per trigger pull beyond any launcher", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "WeaponLauncher", "NumBullet": 2147483647}]})",
                    " object \"Crate\", component \"WeaponLauncher\", field \"NumBullet\": "
                    "expected a number from 0 to 100, got 2147483647"},
        BadDataCase{"a height field beyond any map", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "TerrainCollider", "resolution": 2147483647}]})",
                    " object \"Crate\", component \"TerrainCollider\", field \"resolution\": "
                    "expected a number from 2 to 1025, got 2147483647"},
        BadDataCase{"an object name holding a slash", "scenes/first.json",
                    R"({"objects": [{"name": "Crate/Lid"}]})",
                    " object \"Crate/Lid\": \"name\" holds \"/\""},
        BadDataCase{"an empty scene name", "scenes/list.json",
                    R"({"scenes": [{"name": "", "file": "first.json"}]})",
                    " scene 0: the scene has an empty name"},
        BadDataCase{"a field beyond float range", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "ParticleSystem", "startSpeed": 1e39}]})",
                    " object \"Crate\", component \"ParticleSystem\", field \"startSpeed\": the "
                    "number is out of the field's range"},
        BadDataCase{"a position beyond float range", "scenes/first.json",
                    R"({"objects": [{"name": "Far", "position": [0, -1e39, 0]}]})",
                    " object \"Far\": \"position\" must be [x, y, z] numbers within float range"},
        BadDataCase{"a number beyond double range", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "ParticleSystem", "startSpeed": 1e999}]})",
                    " JSON number out of range: number overflow parsing '1e999'"},
        BadDataCase{"an empty template", "templates/Crate.json", "{}", " the template is empty"},
        BadDataCase{"a template that spawns itself", "templates/Crate.json",
                    R"({"name": "Crate", "components": [
                        {"type": "ExplosionObject", "Prefab": {"template": "Crate"}}]})",
                    " templates spawn one another without end: Crate -> Crate", false},
        BadDataCase{"templates that spawn each other", "templates/Blast.json",
                    R"({"name": "Blast", "components": [
                        {"type": "ExplosionObject", "Prefab": {"template": "Spark"}}]})",
                    " templates spawn one another without end: Blast -> Spark -> Blast", false,
                    "templates/Spark.json",
                    R"({"name": "Spark", "components": [
                        {"type": "ExplosionObject", "Prefab": {"template": "Blast"}}]})"}),
    testsupport::CaseLabel());

}  // namespace
