/*
 * Reads and writes settings entries through small key descriptors. Both integer get overloads go
 * through find, so the least and most limits apply to each read, while set passes its value on
 * without them.
 */
#include "game/state/StoreKeys.h"

#include "engine/platform/ProgramHost.h"
#include "engine/store/Settings.h"

namespace game {

int StoreInt::get() const {
    return find().value_or(fallback);
}

int StoreInt::get(int otherFallback) const {
    return find().value_or(otherFallback);
}

std::optional<int> StoreInt::find() const {
    return engine::Settings::FindInt(key, least, most);
}

void StoreInt::set(int value) const {
    engine::Settings::SetInt(key, value);
}

std::string StoreString::get() const {
    return engine::Settings::GetString(key, "");
}

StoreInt StoreKeys::GraphicsQuality() {
    // Built at call time because the fallback comes from the running program host.
    return {"GraphicsQuality",
            static_cast<int>(engine::ProgramHost::current().defaultRenderQuality()), 0, 2};
}

StoreString StoreKeys::levelStatus(int i) {
    // For i = 3 the key is "level3Status".
    return {"level" + std::to_string(i) + "Status"};
}

}  // namespace game
