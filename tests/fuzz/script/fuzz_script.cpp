// Parses arbitrary bytes as an automation script: every command the game registers checks its
// lines, as before the first frame of a --script run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/GameRunner.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    app::RunOptions options;
    options.dataRoot = RF_DATA_DIR;
    static app::GameRunner runner(options);  // registers the commands
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::Script script;
    std::string error;
    app::Script::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", script,
                       error);
    return 0;
}
