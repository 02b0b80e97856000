#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
    std::string path_;

  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rotorfall-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error(
                "mkdtemp", std::error_code(errno, std::generic_category()));
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The directory.
    const std::string& path() const { return path_; }
    /// A path inside the directory.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
};

}  // namespace testsupport
