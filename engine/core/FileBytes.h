#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Whole files read into memory, for the loaders of asset files.
class FileBytes {
  public:
    /// Reads the file at path; false with "PATH: cannot open the WHAT file" when it cannot.
    static bool read(const std::string& path, const char* what, std::vector<std::uint8_t>& bytes,
                     std::string& error);
};

}  // namespace engine
