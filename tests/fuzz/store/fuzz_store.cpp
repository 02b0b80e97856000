// Stores arbitrary bytes as a settings key and value (split at the first NUL byte), reads the
// store back and writes it as the state document does: the text must be UTF-8 JSON that reads
// back to one member per key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/StateDocument.h"
#include "engine/core/TextChecks.h"
#include "engine/store/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string key = input.substr(0, split);
    const std::string value = split == std::string::npos ? "" : input.substr(split + 1);

    auto store = engine::SettingsStore::openInMemory();
    store->setString(key, value);
    nlohmann::json members = nlohmann::json::object();
    for (const auto& entry : store->entries())
        members[entry.key] = store->getString(entry.key);
    const std::string text = app::jsonText(members, 2);
    if (engine::invalidUtf8At(text) != std::string::npos)
        std::abort();
    if (nlohmann::json::parse(text).size() != members.size())
        std::abort();
    return 0;
}
