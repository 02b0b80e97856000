/*
 * Ties the native ad to this component's enable and disable callbacks, both of which need a live
 * AdManager behind AdManager::_Instance.
 */
#include "game/ads/OrvikNativeBannerEnableDisable.h"

#include "game/ads/AdManager.h"

namespace game {

void OrvikNativeBannerEnableDisable::OnEnable() {
    AdManager::_Instance->ShowNative();
}

void OrvikNativeBannerEnableDisable::OnDisable() {
    AdManager::_Instance->HideNative();
}

void OrvikNativeBannerEnableDisable::Reflect(engine::TypeBuilder<OrvikNativeBannerEnableDisable>&) {
}

}  // namespace game
