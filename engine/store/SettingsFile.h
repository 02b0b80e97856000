#pragma once

#include <string>

namespace engine {

/// The file-system side of the settings store: its directory, its file and its permissions.
class SettingsFile {
  public:
    /// The database file inside dir; empty for no dir.
    static std::string pathIn(const std::string& dir);
    /// Creates dir (mode 0700) when missing and the database file (mode 0600); returns what
    /// failed, or an empty string. Links are not followed: a settings.db that is no regular file
    /// of the user's (a symbolic link, another user's file, a device) or that is too short or
    /// headed wrong for a database sets damaged, and is neither opened nor changed.
    static std::string prepare(const std::string& dir, bool& damaged);
    /// Renames a damaged database (and its journal) to path + ".damaged-<UTC time>" and stores
    /// that name in aside; returns what failed, or an empty string.
    static std::string setAside(const std::string& path, std::string& aside);
    /// $XDG_DATA_HOME/rotorfall when that is an absolute path, else ~/.local/share/rotorfall;
    /// empty when there is no home directory.
    static std::string defaultDirectory();
};

}  // namespace engine
