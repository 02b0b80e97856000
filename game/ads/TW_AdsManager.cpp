/*
 * Lets scene controls reach the live AdManager without holding a reference to it: the methods look
 * up AdManager::_Instance at call time and pass the call on. That instance has to exist before
 * Start runs, because the three opening requests go through it. ForceGDPR is the exception and
 * talks to the ad service itself. No state is kept here.
 */
#include "game/ads/TW_AdsManager.h"

#include "engine/ads/AdService.h"
#include "game/ads/AdManager.h"

namespace game {

void TW_AdsManager::Start() {
    // Comes first so that the GDPR setting is made before the requests below go out.
    ForceGDPR();
    RequestBanner();
    RequestInterstitial();
    // The native ad is left out here; it waits for RequestNative or AdManager's own
    // AutoLoadNativeOnStart.
    RequestRewarded();
}

void TW_AdsManager::RequestBanner() {
    AdManager::_Instance->RequestBanner();
}
void TW_AdsManager::ShowBanner() {
    AdManager::_Instance->ShowBanner();
}
void TW_AdsManager::HideBanner() {
    AdManager::_Instance->HideBanner();
}
void TW_AdsManager::DestroyBanner() {
    AdManager::_Instance->DestroyBanner();
}
void TW_AdsManager::RequestNative() {
    AdManager::_Instance->RequestNative();
}
void TW_AdsManager::ShowNative() {
    AdManager::_Instance->ShowNative();
}
void TW_AdsManager::HideNative() {
    AdManager::_Instance->HideNative();
}
void TW_AdsManager::DestroyNative() {
    AdManager::_Instance->DestroyNative();
}
void TW_AdsManager::RequestInterstitial() {
    AdManager::_Instance->RequestInterstitial();
}
void TW_AdsManager::ShowInterstitial() {
    AdManager::_Instance->ShowInterstitial();
}
void TW_AdsManager::RequestRewarded() {
    AdManager::_Instance->RequestRewarded();
}
void TW_AdsManager::ShowRewardedVideo() {
    AdManager::_Instance->showRewardedVideo();
}
void TW_AdsManager::LoadConsent() {
    AdManager::_Instance->LoadConsent();
}
void TW_AdsManager::RevokeConsent() {
    AdManager::_Instance->RevokeConsent();
}
void TW_AdsManager::ForceGDPR() {
    engine::AdService::current().forceGdprApplicable();
}

void TW_AdsManager::Reflect(engine::TypeBuilder<TW_AdsManager>& t) {
    // Scene bindings use these strings, so changing one breaks the bindings that name it, while
    // the C++ method behind it can be renamed.
    t.method("RequestBanner", &TW_AdsManager::RequestBanner)
        .method("ShowBanner", &TW_AdsManager::ShowBanner)
        .method("HideBanner", &TW_AdsManager::HideBanner)
        .method("DestroyBanner", &TW_AdsManager::DestroyBanner)
        .method("RequestNative", &TW_AdsManager::RequestNative)
        .method("ShowNative", &TW_AdsManager::ShowNative)
        .method("HideNative", &TW_AdsManager::HideNative)
        .method("DestroyNative", &TW_AdsManager::DestroyNative)
        .method("RequestInterstitial", &TW_AdsManager::RequestInterstitial)
        .method("ShowInterstitial", &TW_AdsManager::ShowInterstitial)
        .method("RequestRewarded", &TW_AdsManager::RequestRewarded)
        .method("ShowRewardedVideo", &TW_AdsManager::ShowRewardedVideo)
        .method("LoadConsent", &TW_AdsManager::LoadConsent)
        .method("RevokeConsent", &TW_AdsManager::RevokeConsent)
        .method("ForceGDPR", &TW_AdsManager::ForceGDPR);
}

}  // namespace game
