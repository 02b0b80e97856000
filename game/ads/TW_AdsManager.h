#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Forwards scene-bound ad controls to the live AdManager; at start it forces the GDPR to apply
/// and requests a banner, an interstitial and a rewarded video.
class TW_AdsManager : public engine::Component {
  public:
    void Start() override;

    /// Banner operations of the live AdManager.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Native-ad operations of the live AdManager.
    void RequestNative();
    void ShowNative();
    void HideNative();
    void DestroyNative();
    /// Interstitial operations of the live AdManager.
    void RequestInterstitial();
    void ShowInterstitial();
    /// Rewarded-video operations of the live AdManager.
    void RequestRewarded();
    void ShowRewardedVideo();
    /// Consent operations of the live AdManager.
    void LoadConsent();
    void RevokeConsent();
    /// Makes the GDPR apply, on the ad service directly.
    void ForceGDPR();

    /// Registers the methods for scene bindings.
    static void Reflect(engine::TypeBuilder<TW_AdsManager>& t);
};

}  // namespace game
