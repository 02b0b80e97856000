/*
 * Tests a settings store through its public calls and, where it keeps a file, through that file's
 * bytes and mode, the files beside it and the error log. Behaviour that file and memory stores
 * share runs once for each kind; the tests after that cover foreign values, damaged files, files
 * that are not the user's, unusable directories and missing write rights. Their usual path is to
 * prepare a temporary directory, open a store inside errorsOf and compare both the store and the
 * logged errors with what is expected. The last part checks how the default directory follows the
 * environment.
 */
#include "engine/store/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "tests/support/RawSettings.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testsupport::TempDir;

// Binary mode keeps the bytes exact, which the comparisons of files before and after opening
// depend on. A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are in the file before a store opens it.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The mask drops the file type and keeps the permission bits: a regular file with st_mode 0100600
// gives 0600. A symbolic link is followed, so the mode is its target's.
unsigned modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

std::vector<std::string> filesIn(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with the prefix.
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    return names;
}

// The error log lines one action wrote.
std::vector<std::string> errorsOf(const std::function<void()>& action) {
    // Older entries are thrown away, so the result holds only what the action logged. Levels other
    // than Error are left out, which lets a test demand an exact list of errors.
    Log::clear();
    action();
    std::vector<std::string> errors;
    for (const LogEntry& entry : Log::entries()) {
        if (entry.level == LogEntry::Level::Error)
            errors.push_back(entry.text);
    }
    return errors;
}

// --- Behaviour shared by the file store and the in-memory store ---

class SettingsStoreKinds : public testing::TestWithParam<bool> {
  protected:
    // Declared before store_, so it is built first and destroyed last: the directory exists for as
    // long as the store has its file open.
    TempDir dir_;
    std::unique_ptr<SettingsStore> store_ =
        GetParam() ? SettingsStore::openInDirectory(dir_.path()) : SettingsStore::openInMemory();
};

// The parameter true stands for the file store. The generator turns it into a readable suffix, so
// failures name InFile or InMemory.
INSTANTIATE_TEST_SUITE_P(Store, SettingsStoreKinds, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "InFile" : "InMemory"; });

TEST_P(SettingsStoreKinds, PersistenceMatchesKind) {
    EXPECT_EQ(store_->isPersistent(), GetParam());
}

TEST_P(SettingsStoreKinds, AbsentKeysReadAsFallback) {
    EXPECT_FALSE(store_->hasKey("MaxLevel"));
    EXPECT_EQ(store_->getInt("MaxLevel"), 0);
    EXPECT_EQ(store_->getInt("Sound", 1), 1);
    EXPECT_EQ(store_->getString("level1Status"), "");
    EXPECT_EQ(store_->getString("level1Status", "lock"), "lock");
}

TEST_P(SettingsStoreKinds, ValuesRoundTripExactly) {
    // The length has to be given: made from the literal alone, the string would stop at the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    const struct {
        std::string key;
        SettingsStore::Value value;
    } cases[] = {
        {"zero", 0},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"empty", std::string()},
        {"unicode", std::string("h\xC3\xA9lic\xC3\xB4ptere")},
        {"nul", withNul},
        {"digits", std::string("42")},
        {"", 7},
        {"'; DROP TABLE settings; --", std::string("\"quoted\" 'x'")},
    };
    // Everything is written before anything is read, so a key that disturbed another one would be
    // noticed. The count at the end relies on the keys in the table being distinct.
    for (const auto& c : cases) {
        if (const int* number = std::get_if<int>(&c.value)) {
            store_->setInt(c.key, *number);
        } else {
            store_->setString(c.key, std::get<std::string>(c.value));
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store_->hasKey(c.key));
        if (const int* number = std::get_if<int>(&c.value)) {
            // No case holds -1, and none holds "fallback", so a lost value cannot pass for a
            // stored one.
            EXPECT_EQ(store_->getInt(c.key, -1), *number);
        } else {
            EXPECT_EQ(store_->getString(c.key, "fallback"), std::get<std::string>(c.value));
        }
    }
    EXPECT_EQ(store_->entries().size(), std::size(cases));
}

// Reading with the wrong type gives the fallback and leaves the value alone, while writing
// replaces value and type together. The single entry at the end shows that no second one is kept
// for the other type.
TEST_P(SettingsStoreKinds, AKeyHoldsOneTypeAtATime) {
    store_->setString("key", "text");
    EXPECT_EQ(store_->getInt("key", 5), 5) << "a string is no int";
    EXPECT_EQ(store_->getString("key"), "text");

    store_->setInt("key", 12);
    EXPECT_EQ(store_->getInt("key", 5), 12);
    EXPECT_EQ(store_->getString("key", "none"), "none") << "the int replaced the string";

    store_->setString("key", "again");
    EXPECT_EQ(store_->getInt("key", 5), 5);
    EXPECT_EQ(store_->getString("key"), "again");
    EXPECT_EQ(store_->entries().size(), 1u);
}

TEST_P(SettingsStoreKinds, OverwriteAndDelete) {
    store_->setInt("MaxLevel", 3);
    store_->setInt("MaxLevel", 4);
    EXPECT_EQ(store_->getInt("MaxLevel"), 4);

    store_->deleteKey("MaxLevel");
    EXPECT_FALSE(store_->hasKey("MaxLevel"));
    EXPECT_EQ(store_->getInt("MaxLevel", 9), 9);
    // Deleting an absent key is allowed and must not leave an entry behind.
    store_->deleteKey("never there");
    EXPECT_TRUE(store_->entries().empty());
}

TEST_P(SettingsStoreKinds, EntriesListEveryKeyInKeyOrderWithItsType) {
    store_->setString("level1Status", "unlock");
    store_->setInt("Sound", 0);
    store_->setInt("MaxLevel", 7);
    // The keys were written in another order. Sorting goes by character code, so capitals come
    // first and "Sound" stands before "level1Status".
    const auto entries = store_->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "MaxLevel");
    EXPECT_EQ(entries[0].value, SettingsStore::Value(7));
    EXPECT_EQ(entries[1].key, "Sound");
    EXPECT_EQ(entries[1].value, SettingsStore::Value(0));
    EXPECT_EQ(entries[2].key, "level1Status");
    EXPECT_EQ(entries[2].value, SettingsStore::Value(std::string("unlock")));
}

TEST_P(SettingsStoreKinds, EachChangeWrittenToTheFileIsAnnouncedOnceItIsStored) {
    std::vector<int> seen;
    // The callback reads from the store itself, so what it records proves that the change was in
    // place before the announcement. The three changes give 3, then 3 again as the string leaves
    // MaxLevel alone, then -1 after the delete; the read that follows adds nothing.
    store_->onWritten([&] { seen.push_back(store_->getInt("MaxLevel", -1)); });
    store_->setInt("MaxLevel", 3);
    store_->setString("level1Status", "unlock");
    store_->deleteKey("MaxLevel");
    (void)store_->getInt("MaxLevel");
    if (GetParam()) {
        EXPECT_THAT(seen, ElementsAre(3, 3, -1));
    } else {
        EXPECT_THAT(seen, IsEmpty()) << "nothing lasts to be copied on";
    }
}

// --- The file store ---

TEST(SettingsStoreFile, ValuesSurviveReopening) {
    TempDir dir;
    {
        // The inner block ends this store's life before the next one is opened, so the values
        // below can only come from the file. The deleted key checks that removals last as well.
        auto store = SettingsStore::openInDirectory(dir.path());
        store->setInt("MaxLevel", 31);
        store->setString("level3Status", "unlock");
        store->setInt("Music", 0);
        store->deleteKey("Music");
    }
    auto store = SettingsStore::openInDirectory(dir.path());
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->getInt("MaxLevel"), 31);
    EXPECT_EQ(store->getString("level3Status"), "unlock");
    EXPECT_FALSE(store->hasKey("Music"));
}

// Both stores stay open on the same file, so the write must reach it without waiting for the
// writer to close.
TEST(SettingsStoreFile, WritesAreVisibleToASecondStoreAtOnce) {
    TempDir dir;
    auto writer = SettingsStore::openInDirectory(dir.path());
    auto reader = SettingsStore::openInDirectory(dir.path());
    writer->setInt("FirstRun", 1);
    EXPECT_EQ(reader->getInt("FirstRun"), 1);
}

// A value of a type the store never writes, put into the file by another program or an older
// version: how reading it as an int goes.
struct Foreign {
    const char* name;
    const char* literal;       // the SQL value stored under "MaxLevel"
    std::optional<int> asInt;  // what it reads as; none: absent, the fallback
    const char* reportedAs;    // what the one report says it holds
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failure
// messages instead of the bytes of the struct.
void PrintTo(const Foreign& foreign, std::ostream* out) {
    *out << foreign.name;
}

class SettingsStoreForeign : public testing::TestWithParam<Foreign> {};

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreForeign,
    testing::Values(
        Foreign{"WholeReal", "7.0", 7, "the real number 7"},
        Foreign{"NegativeWholeReal", "-2.0", -2, "the real number -2"},
        Foreign{"FractionalReal", "7.5", std::nullopt, "the real number 7.5"},
        Foreign{"WholeNumberText", "'7'", 7, "the text \"7\""},
        Foreign{"NegativeNumberText", "'-12'", -12, "the text \"-12\""},
        Foreign{"Words", "'seven'", std::nullopt, "the text \"seven\""},
        Foreign{"PaddedNumberText", "' 7'", std::nullopt, "the text \" 7\""},
        Foreign{"HugeInteger", "99999999999", std::nullopt, "the whole number 99999999999"},
        Foreign{"HugeReal", "1e300", std::nullopt, "the real number 1.0000000000000001e+300"},
        Foreign{"Blob", "x'0700'", std::nullopt, "a blob of 2 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsStoreForeign, IsReadSoundlyReportedOnceAndLeftAsItIs) {
    const Foreign& c = GetParam();
    TempDir dir;
    // The store creates the file first and the foreign value is put in while it is open, so the
    // value arrives behind the store's back.
    auto store = SettingsStore::openInDirectory(dir.path());
    testsupport::RawSettings raw(dir / "settings.db");
    raw.put("MaxLevel", c.literal);
    const std::string before = raw.held("MaxLevel");

    // The key is read twice, by findInt and by getInt, yet the list expected below has one
    // element: the second read must stay silent. No case holds -99, so that result can only be the
    // fallback.
    const auto errors = errorsOf([&] {
        EXPECT_EQ(store->findInt("MaxLevel"), c.asInt);
        EXPECT_EQ(store->getInt("MaxLevel", -99), c.asInt.value_or(-99));
    });
    const std::string readAs = c.asInt ? std::to_string(*c.asInt) : "absent";
    EXPECT_THAT(errors,
                ElementsAre(AllOf(HasSubstr("\"MaxLevel\" holds " + std::string(c.reportedAs)),
                                  HasSubstr("read as " + readAs))));
    // A value that can be read as an int, such as '7', must still be the same text in the file
    // afterwards.
    EXPECT_EQ(raw.held("MaxLevel"), before) << "reading changes nothing";

    // A write through the store puts a proper int in place of the foreign value, after which
    // reading has nothing to report.
    store->setInt("MaxLevel", 5);
    EXPECT_THAT(errorsOf([&] { EXPECT_EQ(store->getInt("MaxLevel"), 5); }), IsEmpty());
}

TEST(SettingsStoreFile, ANumberWhereATextBelongsIsReportedOnceAndReadsAsAbsent) {
    TempDir dir;
    auto store = SettingsStore::openInDirectory(dir.path());
    store->setInt("level1Status", 1);
    // The same read is made twice, and only the first may log. Unlike a text of digits read as an
    // int, a number is not converted to a text.
    const auto errors = errorsOf([&] {
        EXPECT_EQ(store->getString("level1Status", "none"), "none");
        EXPECT_EQ(store->getString("level1Status", "none"), "none");
    });
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"level1Status\" holds the whole number 1 "
                                              "instead of a text")));
}

TEST(SettingsStoreFile, CreatesItsDirectoryAndFilesForTheOwnerOnly) {
    TempDir dir;
    // Two levels deep, so the store has to create the parent directory as well as its own.
    const std::string data = dir / "share/rotorfall";
    const mode_t previous = ::umask(0);  // the modes must not depend on a permissive umask
    auto store = SettingsStore::openInDirectory(data);
    store->setInt("MaxLevel", 3);
    ::umask(previous);

    ASSERT_TRUE(store->isPersistent());
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data + "/settings.db"), 0600u);
    // SQLite may keep side files next to the database while it is open, and these can hold
    // settings too. The store is still open here; if there are no such files, the loop checks
    // nothing.
    for (const std::string& journal : filesIn(data, "settings.db-")) {
        EXPECT_EQ(modeOf(data + "/" + journal), 0600u) << journal;
    }
}

TEST(SettingsStoreFile, AnExistingFileIsRestrictedToItsOwner) {
    TempDir dir;
    SettingsStore::openInDirectory(dir.path())->setInt("Sound", 0);
    // Mode 0644 lets everybody read the file. Opening has to take that right away again without
    // touching the contents, which the last check covers.
    ASSERT_EQ(::chmod((dir / "settings.db").c_str(), 0644), 0);

    auto store = SettingsStore::openInDirectory(dir.path());
    EXPECT_EQ(modeOf(dir / "settings.db"), 0600u);
    EXPECT_EQ(store->getInt("Sound", 1), 0);
}

// A store with enough keys to fill several pages, closed so everything is in the main file.
std::string realDatabaseBytes(const TempDir& dir) {
    {
        auto store = SettingsStore::openInDirectory(dir.path());
        // 300 values of 100 bytes make at least 30000 bytes, so a large part of the file lies
        // behind byte 4096, where the PagesOverwritten case begins to overwrite.
        for (int i = 0; i < 300; ++i)
            store->setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    return readFile(dir / "settings.db");
}

struct Damage {
    const char* name;
    std::function<std::string(const TempDir&)> bytes;  // what settings.db holds before opening
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class SettingsStoreDamaged : public testing::TestWithParam<Damage> {};

// The cases run from files too short to be a database to one with a genuine first part. The SQLite
// signature is 15 characters and a NUL, so it is built with the length 16; without it the NUL
// would be lost.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsStoreDamaged,
    testing::Values(Damage{"Garbage", [](const TempDir&) { return std::string(5000, '\x5a'); }},
                    Damage{"OneByte", [](const TempDir&) { return std::string("S"); }},
                    Damage{"HeaderOnly",
                           [](const TempDir&) { return std::string("SQLite format 3\0", 16); }},
                    Damage{"HeaderThenGarbage",
                           [](const TempDir&) {
                               return std::string("SQLite format 3\0", 16) +
                                      std::string(8192, '\x7f');
                           }},
                    Damage{"PagesOverwritten",
                           [](const TempDir& dir) {
                               std::string bytes = realDatabaseBytes(dir);
                               // The first 4096 bytes stay valid, so looking at the header alone
                               // would not show the damage. Each later byte is the low byte of i *
                               // 31, which gives 0, 31, 62 and so on.
                               for (std::size_t i = 4096; i < bytes.size(); ++i)
                                   bytes[i] = static_cast<char>(i * 31);
                               return bytes;
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsStoreDamaged, IsReportedSetAsideAndReplacedByAFreshStore) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    const std::string damaged = GetParam().bytes(dir);
    // For a case that built a real database in this directory, this overwrites it with the damaged
    // bytes.
    writeFile(path, damaged);

    std::unique_ptr<SettingsStore> store;
    const auto errors = errorsOf([&] { store = SettingsStore::openInDirectory(dir.path()); });

    ASSERT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->entries().empty());
    // The part of the name after the prefix is not fixed by the test, so the file is looked up by
    // prefix. Exactly one must exist, and the error has to name it so that the user can find the
    // old data.
    const auto aside = filesIn(dir.path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(dir / aside[0]), damaged) << "the damaged file is kept as it was";
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("\"" + path + "\" is damaged"),
                                          HasSubstr(dir / aside[0]))));

    store->setInt("MaxLevel", 3);
    // The old store must be gone first: the assignment below opens the new store before it would
    // release the old one.
    store.reset();
    EXPECT_THAT(errorsOf([&] { store = SettingsStore::openInDirectory(dir.path()); }), IsEmpty());
    EXPECT_EQ(store->getInt("MaxLevel"), 3);
    // Still one: opening the replacement again must not set it aside as well.
    EXPECT_EQ(filesIn(dir.path(), "settings.db.damaged-").size(), 1u);
}

// A settings.db that is no regular file of the user's: it is not followed, opened or changed, but
// set aside as a damaged one is.
struct NotTheUsers {
    const char* name;
    // Makes dir/settings.db; returns a file it must leave alone ("" for none).
    std::function<std::string(const TempDir&)> make;
};

void PrintTo(const NotTheUsers& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreNotTheUsers : public testing::TestWithParam<NotTheUsers> {};

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsStoreNotTheUsers,
    testing::Values(NotTheUsers{"LinkToAnotherFile",
                                [](const TempDir& dir) {
                                    // The file gets mode 0644, which differs from the 0600 the
                                    // store gives its own file, so a change of mode made through
                                    // the link would be noticed.
                                    writeFile(dir / "other.txt", "another program's file");
                                    ::chmod((dir / "other.txt").c_str(), 0644);
                                    fs::create_symlink(dir / "other.txt", dir / "settings.db");
                                    return dir / "other.txt";
                                }},
                    NotTheUsers{
                        "LinkToAnotherDatabase",
                        [](const TempDir& dir) {
                            fs::create_directories(dir / "elsewhere");
                            // A valid database with one key. If the link were followed, that key
                            // would turn up in a store that is expected to be empty.
                            SettingsStore::openInDirectory(dir / "elsewhere")->setInt("Theirs", 1);
                            fs::create_symlink(dir / "elsewhere/settings.db", dir / "settings.db");
                            return dir / "elsewhere/settings.db";
                        }},
                    NotTheUsers{"DanglingLink",
                                [](const TempDir& dir) {
                                    // The target does not exist, and opening through the link
                                    // could create it. The test compares its existence before and
                                    // after.
                                    fs::create_symlink(dir / "outside.db", dir / "settings.db");
                                    return dir / "outside.db";
                                }},
                    NotTheUsers{"AFifo",
                                [](const TempDir& dir) {
                                    ::mkfifo((dir / "settings.db").c_str(), 0600);
                                    // An ordinary open of a fifo for reading blocks until a writer
                                    // appears, so a store that simply opened the path could hang
                                    // here. There is no other file to compare afterwards.
                                    return std::string();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsStoreNotTheUsers, IsSetAsideUnchangedAndReplacedByAFreshStore) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    const std::string leftAlone = GetParam().make(dir);
    // State is recorded before the store is opened. For the dangling link this is false, and the
    // later comparison then demands that the target is still absent.
    const bool existed = !leftAlone.empty() && fs::exists(leftAlone);
    const std::string bytes = existed ? readFile(leftAlone) : "";
    const unsigned mode = existed ? modeOf(leftAlone) : 0;

    std::unique_ptr<SettingsStore> store;
    const auto errors = errorsOf([&] { store = SettingsStore::openInDirectory(dir.path()); });

    ASSERT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->entries().empty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"" + path + "\" is damaged")));
    EXPECT_EQ(filesIn(dir.path(), "settings.db.damaged-").size(), 1u);
    // symlink_status looks at the path itself. Plain status would follow a link and could report a
    // regular file although the link was still in place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "a fresh file of its own";
    if (!leftAlone.empty()) {
        EXPECT_EQ(fs::exists(leftAlone), existed);
        if (existed) {
            EXPECT_EQ(readFile(leftAlone), bytes);
            EXPECT_EQ(modeOf(leftAlone), mode);
        }
    }
}

TEST(SettingsStoreFile, AnotherUsersFileIsSetAsideUnchanged) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    TempDir dir;
    const std::string path = dir / "settings.db";
    SettingsStore::openInDirectory(dir.path())->setInt("Theirs", 1);
    // The test runs as user 0 here, so any other owner makes the file foreign. Its contents are a
    // valid database, which leaves ownership as the only reason to set it aside.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    const std::string bytes = readFile(path);

    std::unique_ptr<SettingsStore> store;
    const auto errors = errorsOf([&] { store = SettingsStore::openInDirectory(dir.path()); });

    EXPECT_TRUE(store->entries().empty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("not a regular file of the user's")));
    const auto aside = filesIn(dir.path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(dir / aside[0]), bytes);
    // The file had this mode from its creation, and setting it aside must not change it.
    EXPECT_EQ(modeOf(dir / aside[0]), 0600u);
}

// SQLite takes a file of zero bytes for a new database, so there is nothing to rescue and nothing
// to report.
TEST(SettingsStoreFile, AnEmptyFileIsAFreshStoreNotADamagedOne) {
    TempDir dir;
    writeFile(dir / "settings.db", "");
    std::unique_ptr<SettingsStore> store;
    EXPECT_THAT(errorsOf([&] { store = SettingsStore::openInDirectory(dir.path()); }), IsEmpty());
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(filesIn(dir.path(), "settings.db.damaged-").empty());
}

struct Unusable {
    const char* name;
    std::function<std::string(const TempDir&)> directory;  // prepares and returns the directory
};

void PrintTo(const Unusable& unusable, std::ostream* out) {
    *out << unusable.name;
}

class SettingsStoreUnusable : public testing::TestWithParam<Unusable> {};

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreUnusable,
                         testing::Values(Unusable{"ParentIsAFile",
                                                  [](const TempDir& dir) {
                                                      // The directory would have to be created below a
                                                      // regular file, which the system refuses.
                                                      writeFile(dir / "file", "x");
                                                      return dir / "file/rotorfall";
                                                  }},
                                         Unusable{"DirectoryIsAFile",
                                                  [](const TempDir& dir) {
                                                      writeFile(dir / "rotorfall", "x");
                                                      return dir / "rotorfall";
                                                  }},
                                         Unusable{"DatabaseIsADirectory",
                                                  [](const TempDir& dir) {
                                                      // Unlike a link or a fifo of that name, a directory
                                                      // in the database's place is not set aside; the
                                                      // store falls back to memory.
                                                      fs::create_directories(dir / "settings.db");
                                                      return dir.path();
                                                  }},
                                         Unusable{"NoDirectory",
                                                  [](const TempDir&) { return std::string(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsStoreUnusable, FallsBackToMemorySayingSoOnce) {
    TempDir dir;
    const std::string directory = GetParam().directory(dir);
    std::unique_ptr<SettingsStore> store;
    // The writes are part of the captured action, so a store that complained again at each write
    // would fail the single-line check.
    const auto errors = errorsOf([&] {
        store = SettingsStore::openInDirectory(directory);
        store->setInt("MaxLevel", 3);
        store->setString("level1Status", "unlock");
    });

    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("settings are kept in memory for this run")));
    EXPECT_EQ(store->getInt("MaxLevel"), 3);
    EXPECT_EQ(store->getString("level1Status"), "unlock");
    EXPECT_TRUE(filesIn(dir.path(), "settings.db.damaged-").empty()) << "nothing is set aside";
}

TEST(SettingsStoreFile, WithoutWriteRightsFallsBackToMemory) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "file modes do not bind the superuser";
    const char* const kept = "its settings are used, but changes made in this run will not be kept";
    const char* const empty = "settings are kept in memory for this run";
    // With a file present its settings can still be read and only saving is impossible; without
    // one there is nothing to read. That difference picks the expected message and, further down,
    // the value 5 or 0. The first case never uses its fileMode.
    const struct {
        const char* name;
        bool withFile;
        mode_t fileMode;
        mode_t dirMode;
        const char* said;
    } cases[] = {
        {"read-only directory, no file", false, 0, 0500, empty},
        {"read-only file", true, 0400, 0700, kept},
        {"read-only directory with a file", true, 0600, 0500, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.withFile) {
            SettingsStore::openInDirectory(dir.path())->setInt("MaxLevel", 5);
            ::chmod((dir / "settings.db").c_str(), c.fileMode);
        }
        ::chmod(dir.path().c_str(), c.dirMode);
        std::unique_ptr<SettingsStore> store;
        // The directory's rights are cut only around this opening. They are given back at once,
        // because files cannot be removed from a directory without write permission on it.
        const auto errors = errorsOf([&] { store = SettingsStore::openInDirectory(dir.path()); });
        ::chmod(dir.path().c_str(), 0700);

        EXPECT_FALSE(store->isPersistent());
        EXPECT_THAT(errors, ElementsAre(HasSubstr(c.said)));
        EXPECT_EQ(store->getInt("MaxLevel"), c.withFile ? 5 : 0);
        EXPECT_TRUE(filesIn(dir.path(), "settings.db.damaged-").empty());
    }
}

// --- The default directory ---

class SettingsStoreDefaultDirectory : public testing::Test {
  protected:
    // Environment variables belong to the whole process, so both are saved here and put back in
    // TearDown; otherwise a later test would see this test's values.
    void SetUp() override {
        save("HOME", home_);
        save("XDG_DATA_HOME", dataHome_);
    }
    void TearDown() override {
        restore("HOME", home_);
        restore("XDG_DATA_HOME", dataHome_);
    }

  private:
    static void save(const char* name, std::optional<std::string>& value) {
        // The text is copied, since a later setenv may make the returned pointer invalid. An unset
        // variable leaves the optional empty, which keeps it apart from one set to an empty
        // string.
        if (const char* set = std::getenv(name))
            value = set;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        // The 1 tells setenv to overwrite the value the test left behind. A variable that was
        // unset before is removed again.
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    std::optional<std::string> home_;
    std::optional<std::string> dataHome_;
};

// XDG_DATA_HOME counts only when it holds an absolute path; unset, empty or relative, it gives way
// to .local/share below HOME.
TEST_F(SettingsStoreDefaultDirectory, FollowsTheDataHomeElseTheHomeDirectory) {
    const struct {
        const char* dataHome;  // null: unset
        const char* expected;
    } cases[] = {
        {"/data/home", "/data/home/rotorfall"},
        {nullptr, "/home/pilot/.local/share/rotorfall"},
        {"", "/home/pilot/.local/share/rotorfall"},
        {"relative/dir", "/home/pilot/.local/share/rotorfall"},
    };
    ::setenv("HOME", "/home/pilot", 1);
    for (const auto& c : cases) {
        c.dataHome ? ::setenv("XDG_DATA_HOME", c.dataHome, 1) : ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(SettingsStore::defaultDirectory(), c.expected)
            << (c.dataHome ? c.dataHome : "unset");
    }
}

}  // namespace
}  // namespace engine
