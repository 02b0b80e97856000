#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Banner placement; the values are the ad service's position codes.
enum class BannerPosition : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
};
/// Banner size; the values are the ad service's maximum-size codes.
enum class BannerSize : int {
    Width300Height50 = 0,
    Width300Height250 = 1,
    Width320Height50 = 2,
    Width336Height280 = 3,
    Width468Height60 = 4,
    Width728Height90 = 5,
    Width970Height90 = 6,
    Width970Height250 = 7,
    ScreenWidthHeight50 = 8,
    ScreenWidthHeight90 = 9,
    ScreenWidthHeight250 = 10,
    ScreenWidthHeight280 = 11,
};
/// Native ads take the banner placements and sizes.
using NativePosition = BannerPosition;
/// See NativePosition.
using NativeSize = BannerSize;

/// The game's one wrapper over the ad service: owns the ad units of the four slots, initialises
/// the service, requests, shows and retries ads, puts an ad break (child 1 of its object) on
/// screen before each interstitial, and turns the rewarded video into the player's continue.
/// The first one survives scene loads; a later one removes itself.
class AdManager : public engine::Component {
  public:
    /// A list of ad unit identifiers.
    using UnitList = std::vector<std::string>;

    /// The live instance.
    static inline engine::Ref<AdManager> _Instance;
    /// Request the banner 3 s after the service is initialised.
    bool AutoLoadBannerOnStart = false;
    /// Request the native ad 3 s after the service is initialised.
    bool AutoLoadNativeOnStart = false;
    /// Banner placement.
    BannerPosition orvikBannerPosition = BannerPosition::TopCenter;
    /// Banner size.
    BannerSize orvikBannerSize = BannerSize::Width336Height280;
    /// Native-ad placement.
    NativePosition orvikNativePosition = NativePosition::TopCenter;
    /// Native-ad size.
    NativeSize orvikNativeSize = NativeSize::Width336Height280;
    /// Unit identifiers of the iOS build.
    UnitList _bannerAdUnitsIOS{"5d8c1e2f9a7b4c63e0f1a2b3c4d5e6f7"};
    UnitList _nativeAdUnitsIOS{"a94f2c7e1b3d4058b6e7c8d9f0a1b2c3"};
    UnitList _interstitialAdUnitsIOS{"3e7b9d1f5a2c4e6081b3d5f7a9c2e4f6"};
    UnitList _rewardedVideoAdUnitsIOS{"c2d4e6f80a1b3c5d7e9f1a2b4c6d8e0f"};
    /// Unit identifiers of the Android build.
    UnitList _bannerAdUnitsAndroid{"8b1f3d5e7a9c4b2d6f0e1a3c5b7d9f2e"};
    UnitList _nativeAdUnitsAndroid{"f4a6c8e0b2d44f6a8c0e2b4d6f8a0c2e"};
    UnitList _interstitialAdUnitsAndroid{"1c3e5a7b9d2f4e6a8b0c1d3f5e7a9b2d"};
    UnitList _rewardedVideoAdUnitsAndroid{"6e8a0c2d4f5b47d9e1a3c5f7b9d0e2a4"};
    /// The units in use; every ad operation works on these.
    UnitList _bannerAdUnits{" "};
    UnitList _nativeAdUnits{" "};
    UnitList _interstitialAdUnits{" "};
    UnitList _rewardedVideoAdUnits{" "};
    /// Seconds of real time the ad break stays up before the interstitial.
    float IntestetailAdbreakDelay = 0;
    /// An interstitial has loaded and not yet been used.
    bool intestetialloaded = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// True when the list is missing or empty.
    static bool IsAdUnitArrayNullOrEmpty(const UnitList* list);
    /// Makes entry 0 of each iOS list current.
    void value1();
    /// Makes entry 0 of each Android list current.
    void value2();
    /// Becomes the live instance that survives scene loads, or removes its object when one
    /// is alive already.
    void MakeSingleton();

    /// Banner operations.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Native-ad operations (banner calls with the native units).
    void RequestNative();
    void ShowNative();
    void HideNative();
    void DestroyNative();
    /// Requests an interstitial for every unit.
    void RequestInterstitial();
    /// Starts the ad break when an interstitial has loaded.
    void ShowInterstitial();
    /// Ends the ad break: shows the interstitial and requests the next one.
    void ShowIntestetialafterdelay();
    /// Requests a rewarded video for every unit.
    void RequestRewarded();
    /// Shows the rewarded video and requests the next one.
    void showRewardedVideo();
    /// Consent operations.
    void LoadConsent();
    void ShowConsent();
    void GrantConsent();
    void RevokeConsent();

    /// Ad-service event handlers.
    void OnSdkInitializedEvent(const std::string& unit);
    void OnAdLoadedEvent(const std::string& unit, float height);
    void OnAdFailedEvent(const std::string& unit, const std::string& error);
    void RewardedVideoCompleted(const std::string& unit);
    void OnRewardedVideoReceivedRewardEvent(const std::string& unit, const std::string& label,
                                            float amount);
    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialFailedEvent(const std::string& unit, const std::string& error);
    void OnRewardedVideoFailedEvent(const std::string& unit, const std::string& error);
    void OnRewardedVideoFailedToPlayEvent(const std::string& unit, const std::string& error);
    void OnRewardedVideoClosedEvent(const std::string& unit);

    /// True while the ad-break countdown runs.
    bool adBreakRunning() const { return ShowIntestetial; }
    /// True while a native ad is wanted on screen.
    bool nativeWanted() const { return isshownative; }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<AdManager>& t);

  private:
    void subscribe(bool withInitialized);
    void unsubscribe(bool withInitialized);
    void takePlacements();
    engine::GameObject& adBreakOverlay() const;

    int position = 0;
    int size = 0;
    int nativeposition = 0;
    int nativesize = 0;
    bool ShowIntestetial = false;
    float timecounter = 0;
    bool isshownative = false;
    int initializedSubscription_ = 0;
    std::vector<int> subscriptions_;
};

}  // namespace game
