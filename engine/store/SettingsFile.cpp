/*
 * Prepares the settings database on disk before SQLite opens it, and moves a broken one out of the
 * way. prepare checks the path, opens the file without following links, checks the open descriptor
 * and then tightens its mode. Problems are returned as text, with an empty string for success, and
 * the damaged flag tells the caller that setAside is the next step.
 */
#include "engine/store/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Journal files that belong to the database and travel with it; the shared-memory index is
// rebuilt from them and is simply removed.
constexpr const char* kJournalSuffixes[] = {"-wal", "-journal"};
constexpr const char* kIndexSuffix = "-shm";

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Why the file open as fd cannot be the user's database, or "".
std::string unfitDatabase(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    if (status.st_uid != ::geteuid())
        return "another user's file";
    // An SQLite database is empty or at least one 512-byte page that starts with its header.
    constexpr char kHeader[] = "SQLite format 3";
    // The array is 16 bytes, 15 characters and the closing zero, which is also part of the header
    // on disk.
    char start[sizeof kHeader] = {};
    // An empty file passes because prepare itself creates one, and SQLite takes it as a new
    // database.
    if (status.st_size == 0)
        return "";
    if (status.st_size < 512 || ::pread(fd, start, sizeof start, 0) != sizeof start ||
        std::memcmp(start, kHeader, sizeof kHeader) != 0)
        return "not an SQLite database (" + std::to_string(status.st_size) + " bytes)";
    return "";
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    // With HOME unset or empty, the user database supplies the directory.
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

std::string SettingsFile::pathIn(const std::string& dir) {
    return dir.empty() ? "" : dir + "/settings.db";
}

std::string SettingsFile::prepare(const std::string& dir, bool& damaged) {
    damaged = false;
    if (dir.empty())
        return "no directory given";
    std::error_code error;
    // create_directories returns true only when it made something, so an existing directory keeps
    // its permissions.
    if (fs::create_directories(dir, error))
        fs::permissions(dir, fs::perms::owner_all, error);
    if (error)
        return "cannot create the directory: " + error.message();
    if (!fs::is_directory(dir, error))
        return "not a directory";

    const std::string path = pathIn(dir);
    struct stat link {};
    // Looks before opening, since merely opening a device or pipe can block or have effects. A
    // directory is let through here so that the open below fails and reports it without setting
    // damaged.
    if (::lstat(path.c_str(), &link) == 0 && !S_ISDIR(link.st_mode) &&
        (!S_ISREG(link.st_mode) || link.st_uid != ::geteuid())) {
        damaged = true;
        return S_ISLNK(link.st_mode) ? "a symbolic link" : "not a regular file of the user's";
    }
    // O_NOFOLLOW still refuses a link that appears after the lstat above, and shows up as ELOOP.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        damaged = errno == ELOOP;
        return damaged ? "a symbolic link" : std::strerror(errno);
    }
    // Checks the descriptor rather than the path, so the file examined is the one that was opened.
    if (const std::string unfit = unfitDatabase(fd); !unfit.empty()) {
        ::close(fd);
        damaged = true;
        return unfit;
    }
    const int modeResult = ::fchmod(fd, 0600);
    // Kept now because close may overwrite errno.
    const int modeError = errno;
    ::close(fd);
    if (modeResult != 0)
        return std::string("cannot restrict it to its owner: ") + std::strerror(modeError);
    return "";
}

std::string SettingsFile::setAside(const std::string& path, std::string& aside) {
    const std::string base = path + ".damaged-" + utcStamp();
    aside = base;
    std::error_code error;
    // Two files set aside within the same second share a stamp, so later ones get -2, -3 and so
    // on.
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = base + "-" + std::to_string(n);

    fs::rename(path, aside, error);
    if (error)
        return error.message();
    // SQLite finds a journal by the database's name, so it must take the new name too or its
    // unmerged changes would be lost to the kept copy.
    for (const char* suffix : kJournalSuffixes) {
        if (!fs::exists(path + suffix, error))
            continue;
        fs::rename(path + suffix, aside + suffix, error);
        if (error)
            return "cannot move its journal: " + error.message();
    }
    // The result is ignored: failing to remove the index does not undo the rename.
    fs::remove(path + kIndexSuffix, error);
    return "";
}

std::string SettingsFile::defaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/rotorfall";
    const std::string home = homeDirectory();
    return home.empty() ? "" : home + "/.local/share/rotorfall";
}

}  // namespace engine
