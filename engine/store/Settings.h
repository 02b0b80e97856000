#pragma once

#include <optional>
#include <string>

#include "engine/store/SettingsStore.h"

namespace engine {

/// The settings store as the game reaches it: class-wide calls on the store in use.
struct Settings {
    /// Makes store (owned by the caller) the one in use; null goes back to an in-memory store.
    static void use(SettingsStore* store);
    /// The store in use; an in-memory store when none was set.
    static SettingsStore& store();
    /// The int stored under key, or fallback.
    static int GetInt(const std::string& key, int fallback = 0);
    /// The int stored under key, kept within least..most (a value outside is reported once).
    static std::optional<int> FindInt(const std::string& key, int least, int most);
    /// The string stored under key, or fallback.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    /// True when key holds a value.
    static bool HasKey(const std::string& key);
    /// Stores an int under key.
    static void SetInt(const std::string& key, int value);
    /// Stores a string under key.
    static void SetString(const std::string& key, const std::string& value);
    /// Removes key.
    static void DeleteKey(const std::string& key);
};

}  // namespace engine
