#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

/// Picture files (PNG, and what else stb_image reads) turned into pictures for Assets.
class ImageFile {
  public:
    /// Reads and decodes a picture file into RGBA8 rows bottom-up; false with an error naming
    /// the file.
    static bool load(const std::string& path, const std::string& name, TextureData& out,
                     std::string& error);
    /// Decodes an encoded picture held in memory; what names it in errors.
    static bool decode(const std::vector<std::uint8_t>& bytes, const std::string& what,
                       const std::string& name, TextureData& out, std::string& error);
    /// Checks a picture file by its header only (no pixels decoded); "" when it is fine.
    static std::string check(const std::string& path);
    /// Checks an encoded picture in memory by its header only; "" when it is fine.
    static std::string checkBytes(const std::uint8_t* bytes, std::size_t size,
                                  const std::string& what);
};

}  // namespace engine
