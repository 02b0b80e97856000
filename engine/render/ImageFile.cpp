/*
 * Decodes picture files into RGBA8 pixels with the bottom row first, and checks pictures by their
 * header alone. Loading reads the bytes and hands them to decode; decode and the file check both
 * go through checkBytes, so the same size limits hold for each. An empty error string stands for
 * success there.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <fstream>

#include "engine/core/FileBytes.h"

namespace engine {
namespace {

// The pictures the game takes: not empty and small enough for one texture.
constexpr int kMaxImageSide = 8192;

}  // namespace

bool ImageFile::load(const std::string& path, const std::string& name, TextureData& out,
                     std::string& error) {
    std::vector<std::uint8_t> bytes;
    return FileBytes::read(path, "picture", bytes, error) && decode(bytes, path, name, out, error);
}

bool ImageFile::decode(const std::vector<std::uint8_t>& bytes, const std::string& what,
                       const std::string& name, TextureData& out, std::string& error) {
    // Must come before decoding: it refuses oversized pictures before their pixels are unpacked
    // and guarantees that the byte count fits the int passed below. On failure, here or in the
    // decoder, out stays unchanged.
    error = checkBytes(bytes.data(), bytes.size(), what);
    if (!error.empty())
        return false;
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds; channels receives the
    // file's own count.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = what + ": not a readable picture (" + stbi_failure_reason() + ")";
        return false;
    }
    out.name = name;
    out.width = width;
    out.height = height;
    out.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    // Files store the top row first; pictures here start at the bottom row.
    const std::size_t row = std::size_t(width) * 4;
    // With height 3, file row 0 goes to row 2 and row 2 to row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.rgba.data() + std::size_t(height - 1 - y) * row,
                    pixels + std::size_t(y) * row, row);
    stbi_image_free(pixels);
    return true;
}

std::string ImageFile::check(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return path + ": cannot open the picture file";
    // The headers stb_image reads for the size sit within the first kilobytes.
    std::vector<char> head(64 * 1024);
    in.read(head.data(), std::streamsize(head.size()));
    // A file shorter than the buffer ends the read early, so only the bytes that arrived are kept.
    // An empty file reaches checkBytes with size 0.
    head.resize(std::size_t(in.gcount()));
    return checkBytes(reinterpret_cast<const std::uint8_t*>(head.data()), head.size(), path);
}

std::string ImageFile::checkBytes(const std::uint8_t* bytes, std::size_t size,
                                  const std::string& what) {
    if (size == 0)
        return what + ": the picture is empty";
    if (size > std::size_t(INT_MAX))
        return what + ": the picture is too large";
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, int(size), &width, &height, &channels))
        return what + ": not a picture stb_image reads (" + stbi_failure_reason() + ")";
    // A side of 8192 passes and 8193 is refused.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return what + ": the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels (1 to " + std::to_string(kMaxImageSide) + " on each side)";
    return "";
}

}  // namespace engine
