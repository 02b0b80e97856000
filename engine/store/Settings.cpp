/*
 * Forwards each settings call to whichever store is current at that moment, so a switch through
 * use takes effect from the next call.
 */
#include "engine/store/Settings.h"

#include <memory>

namespace engine {
namespace {

// Not owned: the caller must call use with another store or null before destroying this one.
SettingsStore* current = nullptr;

// Built on first need and kept until exit, so values written here are still there after switching
// away and back.
SettingsStore& inMemory() {
    static const std::unique_ptr<SettingsStore> store = SettingsStore::openInMemory();
    return *store;
}

}  // namespace

void Settings::use(SettingsStore* store) {
    current = store;
}

SettingsStore& Settings::store() {
    return current ? *current : inMemory();
}

int Settings::GetInt(const std::string& key, int fallback) {
    return store().getInt(key, fallback);
}

std::optional<int> Settings::FindInt(const std::string& key, int least, int most) {
    return store().findInt(key, least, most);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    return store().getString(key, fallback);
}

bool Settings::HasKey(const std::string& key) {
    return store().hasKey(key);
}

void Settings::SetInt(const std::string& key, int value) {
    store().setInt(key, value);
}

void Settings::SetString(const std::string& key, const std::string& value) {
    store().setString(key, value);
}

void Settings::DeleteKey(const std::string& key) {
    store().deleteKey(key);
}

}  // namespace engine
