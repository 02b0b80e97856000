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

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

std::string SettingsFile::pathIn(const std::string& dir) {
    return dir.empty() ? "" : dir + "/settings.db";
}

std::string SettingsFile::prepare(const std::string& dir) {
    if (dir.empty())
        return "no directory given";
    std::error_code error;
    if (fs::create_directories(dir, error))
        fs::permissions(dir, fs::perms::owner_all, error);
    if (error)
        return "cannot create the directory: " + error.message();
    if (!fs::is_directory(dir, error))
        return "not a directory";

    const std::string path = pathIn(dir);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    const int modeResult = ::fchmod(fd, 0600);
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
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = base + "-" + std::to_string(n);

    fs::rename(path, aside, error);
    if (error)
        return error.message();
    for (const char* suffix : kJournalSuffixes) {
        if (!fs::exists(path + suffix, error))
            continue;
        fs::rename(path + suffix, aside + suffix, error);
        if (error)
            return "cannot move its journal: " + error.message();
    }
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
