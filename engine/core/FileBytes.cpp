/*
 * Loads a whole file into a byte vector, replacing its old contents.
 */
#include "engine/core/FileBytes.h"

#include <fstream>
#include <iterator>

namespace engine {

bool FileBytes::read(const std::string& path, const char* what, std::vector<std::uint8_t>& bytes,
                     std::string& error) {
    // Binary mode prevents newline translation; if opening fails, bytes stays untouched.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the " + what + " file";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace engine
