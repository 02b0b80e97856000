/*
 * Keeps a single ad manager alive and drives banner, native, interstitial and rewarded ads through
 * AdService. Awake claims the singleton and fills the working unit lists, OnEnable subscribes the
 * event handlers, and Start initializes the service, whose Initialized event schedules the first
 * requests. After that, showing an ad also asks for the next one, and failure events schedule
 * retries. Interstitials take a detour: ShowInterstitial puts up an overlay and sets a flag, and
 * Update counts out the delay before the ad is shown. The outcome of a rewarded video is stored in
 * StoreKeys::reward.
 */
#include "game/ads/AdManager.h"

#include "engine/ads/AdService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/player/PlayerControl.h"
#include "game/state/StoreKeys.h"

namespace game {

namespace {

using engine::AdEvent;
using engine::AdEventType;
using engine::AdService;
using engine::Log;

// The four delays are handed to Invoke: one for the first requests after initialization, the
// others for retries after a failure. Native ads share the banner's retry delay.
constexpr float kFirstRequestDelay = 3;
constexpr float kBannerRetryDelay = 20;
constexpr float kInterstitialRetryDelay = 10;
constexpr float kRewardedRetryDelay = 20;
// Position of the overlay among this object's children; reordering them in the scene changes which
// object is switched on and off.
constexpr int kAdBreakOverlayChild = 1;
constexpr const char* kRewardedKeywords = "rewarded, video, orvik";
constexpr double kRewardedLatitude = 37.7833;
constexpr double kRewardedLongitude = 122.4167;
constexpr const char* kRewardedCustomerId = "customer101";

// Entry 0 of a unit list; a missing entry stops the handler like any missing reference.
const std::string& firstUnit(const AdManager::UnitList& list, const char* listName) {
    // front() on an empty vector is undefined behavior, so the empty case has to leave through the
    // exception, which names the list.
    if (list.empty())
        throw engine::MissingReference(std::string("MissingReference: entry 0 of ") + listName);
    return list.front();
}

constexpr const char* kNoBannerUnits = "No banner AdUnits available";
constexpr const char* kNoInterstitialUnits = "No Interstitial AdUnits available";

// A unit the scene left blank (the " " placeholder) names no ad unit.
bool isBlankUnit(const std::string& unit) {
    // An empty string counts as blank too, since the search finds nothing in it. " " gives npos
    // and is blank, while " a" gives 1 and is kept with its leading space.
    return unit.find_first_not_of(" \t") == std::string::npos;
}

// The units of a list that name one, in order.
AdManager::UnitList namedUnits(const AdManager::UnitList& list) {
    // Works on a copy, so the scene's lists keep their blank entries and their first entry stays
    // the one isFirstUnit compares with.
    AdManager::UnitList named;
    for (const std::string& unit : list) {
        if (!isBlankUnit(unit))
            named.push_back(unit);
    }
    return named;
}

// Logs text + unit and runs operation for every named unit of the list in order; a list without
// one only logs emptyText (when given). False when there is none.
template <class Operation>
bool forEachUnit(const AdManager::UnitList& list, const char* emptyText, const char* text,
                 Operation operation) {
    // The result tells only whether a named unit exists, not whether the operation achieved
    // anything. For {"a", " ", "b"} the operation runs for a, then b, and the result is true; for
    // {" "} it never runs and the result is false.
    const AdManager::UnitList named = namedUnits(list);
    if (AdManager::IsAdUnitArrayNullOrEmpty(&named)) {
        if (emptyText)
            Log::debug(emptyText);
        return false;
    }
    for (const std::string& unit : named) {
        Log::debug(text + unit);
        operation(unit);
    }
    return true;
}

// Compares with the raw first entry, blank or not, so events for units further down the list do
// not match.
bool isFirstUnit(const AdManager::UnitList& list, const std::string& unit) {
    return !list.empty() && list.front() == unit;
}

void copyFirstUnit(const AdManager::UnitList& from, const char* fromName, AdManager::UnitList& to,
                   const char* toName) {
    // Both lists are checked before anything is written. The second call is made only for its
    // exception: it ensures that to has an entry to overwrite. Entries after the first stay as
    // they are in both lists.
    const std::string& unit = firstUnit(from, fromName);
    firstUnit(to, toName);
    to.front() = unit;
}

}  // namespace

void AdManager::Awake() {
    MakeSingleton();
    // The units and placements are taken before anything can show an ad: a native-ad panel
    // shows its ad from its enable hook, before this manager's start hook.
    if (_Instance.get() == this) {
        // An empty list throws here, and then takePlacements does not run either.
        value2();
        takePlacements();
    }
}

void AdManager::MakeSingleton() {
    // Calling this again on the current instance passes the check and simply claims the place once
    // more; only a different, later manager destroys its object. Awake tests _Instance afterwards
    // because this method returns normally in both cases.
    if (_Instance && _Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    _Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdManager::OnEnable() {
    // A second manager that is removing itself must not answer the service's events.
    if (_Instance.get() == this)
        subscribe(initializedSubscription_ == 0);
}

void AdManager::OnDisable() {
    unsubscribe(false);
}

void AdManager::OnDestroy() {
    // The initialised handler stays subscribed while disabled, but not past the component.
    unsubscribe(true);
}

void AdManager::subscribe(bool withInitialized) {
    AdService& service = AdService::current();
    // The callbacks hold this reference rather than a bare pointer, and get() is tested at each
    // event, so an event that arrives after the manager is gone does nothing.
    const engine::Ref<AdManager> self(this);
    // The helper captures locals by reference and must not outlive this call. The callback it
    // hands to the service copies self and the function pointer instead, which is why the handlers
    // below are lambdas without captures.
    auto on = [&](AdEventType type, void (*handle)(AdManager&, const AdEvent&)) {
        return service.subscribe(type, [self, handle](const AdEvent& event) {
            if (AdManager* manager = self.get())
                handle(*manager, event);
        });
    };
    if (withInitialized) {
        initializedSubscription_ = on(AdEventType::Initialized, [](AdManager& m, const AdEvent& e) {
            m.OnSdkInitializedEvent(e.unit);
        });
    }
    // Assigning replaces the earlier ids without unsubscribing them, so unsubscribe has to run
    // between two calls. The OnEnable and OnDisable pair sees to that.
    subscriptions_ = {
        on(AdEventType::AdLoaded,
           [](AdManager& m, const AdEvent& e) { m.OnAdLoadedEvent(e.unit, e.height); }),
        on(AdEventType::AdFailed,
           [](AdManager& m, const AdEvent& e) { m.OnAdFailedEvent(e.unit, e.error); }),
        on(AdEventType::RewardedShown,
           [](AdManager& m, const AdEvent& e) { m.RewardedVideoCompleted(e.unit); }),
        on(AdEventType::RewardedReward,
           [](AdManager& m, const AdEvent& e) {
               m.OnRewardedVideoReceivedRewardEvent(e.unit, e.label, e.amount);
           }),
        on(AdEventType::InterstitialLoaded,
           [](AdManager& m, const AdEvent& e) { m.OnInterstitialLoadedEvent(e.unit); }),
        on(AdEventType::InterstitialFailed,
           [](AdManager& m, const AdEvent& e) { m.OnInterstitialFailedEvent(e.unit, e.error); }),
        on(AdEventType::RewardedFailed,
           [](AdManager& m, const AdEvent& e) { m.OnRewardedVideoFailedEvent(e.unit, e.error); }),
        on(AdEventType::RewardedPlayFailed,
           [](AdManager& m, const AdEvent& e) {
               m.OnRewardedVideoFailedToPlayEvent(e.unit, e.error);
           }),
        on(AdEventType::RewardedClosed,
           [](AdManager& m, const AdEvent& e) { m.OnRewardedVideoClosedEvent(e.unit); }),
    };
}

void AdManager::unsubscribe(bool withInitialized) {
    // During shutdown the engine or its ad service may already be gone, and then there is nothing
    // left to unsubscribe from.
    if (!engine::Engine::exists() || !engine::Engine::current().system<AdService>())
        return;
    AdService& service = AdService::current();
    for (int id : subscriptions_)
        service.unsubscribe(id);
    // Clearing the ids keeps a second call, such as OnDestroy after OnDisable, from unsubscribing
    // them again. The id reset below does the same for the Initialized handler.
    subscriptions_.clear();
    if (withInitialized && initializedSubscription_ != 0) {
        service.unsubscribe(initializedSubscription_);
        initializedSubscription_ = 0;
    }
}

void AdManager::Start() {
    if (_Instance.get() != this)
        return;
    // The handlers need to be subscribed by now, since the Initialized event is what prepares the
    // units and schedules the first requests. The unit passed is the one value2 copied into the
    // banner list.
    AdService::current().initialize(firstUnit(_bannerAdUnits, "_bannerAdUnits"));
}

void AdManager::Update() {
    if (!ShowIntestetial)
        return;
    // Unscaled time keeps the break running while the game's time scale is 0. With a delay of 1,
    // frames of 0.4 add up to 0.4, 0.8 and 1.2, so the third frame ends the break.
    timecounter += engine::Time::unscaledDeltaTime();
    if (timecounter >= IntestetailAdbreakDelay) {
        // Flag and counter are reset before the ad is shown, so the next break starts from 0 and
        // this one cannot fire twice.
        ShowIntestetial = false;
        timecounter = 0;
        ShowIntestetialafterdelay();
    }
}

bool AdManager::IsAdUnitArrayNullOrEmpty(const UnitList* list) {
    return !list || list->empty();
}

// The iOS counterpart of value2, which is the one Awake calls. The copies run in order, so an
// empty list throws and leaves the later kinds uncopied.
void AdManager::value1() {
    copyFirstUnit(_bannerAdUnitsIOS, "_bannerAdUnitsIOS", _bannerAdUnits, "_bannerAdUnits");
    copyFirstUnit(_nativeAdUnitsIOS, "_nativeAdUnitsIOS", _nativeAdUnits, "_nativeAdUnits");
    copyFirstUnit(_interstitialAdUnitsIOS, "_interstitialAdUnitsIOS", _interstitialAdUnits,
                  "_interstitialAdUnits");
    copyFirstUnit(_rewardedVideoAdUnitsIOS, "_rewardedVideoAdUnitsIOS", _rewardedVideoAdUnits,
                  "_rewardedVideoAdUnits");
}

// Overwrites entry 0 of each working list with the Android unit. The request, show, hide and
// destroy methods read only the working lists, so this has to come before them.
void AdManager::value2() {
    copyFirstUnit(_bannerAdUnitsAndroid, "_bannerAdUnitsAndroid", _bannerAdUnits, "_bannerAdUnits");
    copyFirstUnit(_nativeAdUnitsAndroid, "_nativeAdUnitsAndroid", _nativeAdUnits, "_nativeAdUnits");
    copyFirstUnit(_interstitialAdUnitsAndroid, "_interstitialAdUnitsAndroid", _interstitialAdUnits,
                  "_interstitialAdUnits");
    copyFirstUnit(_rewardedVideoAdUnitsAndroid, "_rewardedVideoAdUnitsAndroid",
                  _rewardedVideoAdUnits, "_rewardedVideoAdUnits");
}

void AdManager::OnSdkInitializedEvent(const std::string&) {
    StoreKeys::OrvikInitialized.set(1);
    AdService& service = AdService::current();
    // Banner and native units are both prepared as banners. A native ad is requested, shown and
    // destroyed through the same banner calls and differs in its unit list, position and size.
    service.prepareBannerUnits(namedUnits(_bannerAdUnits));
    service.prepareBannerUnits(namedUnits(_nativeAdUnits));
    service.prepareInterstitialUnits(namedUnits(_interstitialAdUnits));
    service.prepareRewardedUnits(namedUnits(_rewardedVideoAdUnits));
    // Taken again so that placement fields changed since Awake apply to the requests scheduled
    // below.
    takePlacements();
    // The two switches hold back only the automatic first request: ShowBanner and ShowNative still
    // make their own. Interstitial and rewarded ads are requested in any case.
    if (AutoLoadBannerOnStart)
        Invoke("RequestBanner", kFirstRequestDelay);
    if (AutoLoadNativeOnStart)
        Invoke("RequestNative", kFirstRequestDelay);
    Invoke("RequestInterstitial", kFirstRequestDelay);
    Invoke("RequestRewarded", kFirstRequestDelay);
}

void AdManager::RequestBanner() {
    forEachUnit(_bannerAdUnits, kNoBannerUnits,
                "requesting banner with AdUnit: ", [&](const std::string& unit) {
                    // Uses the position and size last copied by takePlacements; a change to the
                    // orvik fields has no effect until that runs again.
                    AdService::current().requestBanner(unit, position, size, "", "");
                });
}

void AdManager::ShowBanner() {
    forEachUnit(_bannerAdUnits, kNoBannerUnits, "showing banner with AdUnit: ",
                [](const std::string& unit) { AdService::current().showBanner(unit, true); });
    // Runs even when no unit is named; the notice is then logged by both passes.
    RequestBanner();
}

void AdManager::HideBanner() {
    forEachUnit(_bannerAdUnits, kNoBannerUnits, "hiding banner with AdUnit: ",
                [](const std::string& unit) { AdService::current().showBanner(unit, false); });
}

void AdManager::DestroyBanner() {
    forEachUnit(_bannerAdUnits, kNoBannerUnits, "destroying banner with AdUnit: ",
                [](const std::string& unit) { AdService::current().destroyBanner(unit); });
}

void AdManager::RequestNative() {
    forEachUnit(_nativeAdUnits, "No native AdUnits available",
                "requesting native with AdUnit: ", [&](const std::string& unit) {
                    AdService::current().requestBanner(unit, nativeposition, nativesize, "", "");
                });
}

void AdManager::ShowNative() {
    // The flag has to be set before the new request. When a native ad loads while isshownative is
    // false, OnAdLoadedEvent schedules HideNative, which would hide the ad just shown. With no
    // named unit the flag keeps its value.
    if (forEachUnit(_nativeAdUnits, kNoBannerUnits, "showing banner with AdUnit: ",
                    [](const std::string& unit) { AdService::current().showBanner(unit, true); }))
        isshownative = true;
    RequestNative();
}

void AdManager::HideNative() {
    if (forEachUnit(_nativeAdUnits, kNoBannerUnits, "hiding banner with AdUnit: ",
                    [](const std::string& unit) { AdService::current().showBanner(unit, false); }))
        isshownative = false;
}

void AdManager::DestroyNative() {
    if (forEachUnit(_nativeAdUnits, kNoBannerUnits, "destroying banner with AdUnit: ",
                    [](const std::string& unit) { AdService::current().destroyBanner(unit); }))
        isshownative = false;
}

void AdManager::RequestInterstitial() {
    forEachUnit(_interstitialAdUnits, kNoInterstitialUnits,
                "requesting interstitial with AdUnit: ", [](const std::string& unit) {
                    AdService::current().requestInterstitial(unit, "", "");
                });
}

void AdManager::ShowInterstitial() {
    // Starts the ad break rather than the ad itself. The first unit uses up the loaded flag, so
    // with two units and an ad ready both are logged but only the first starts the break. If
    // nothing is loaded, no break starts; and since the result only says that units exist, no
    // request is made here either.
    const bool any = forEachUnit(_interstitialAdUnits, kNoInterstitialUnits,
                                 "showing interstitial with AdUnit: ", [&](const std::string&) {
                                     if (!intestetialloaded)
                                         return;
                                     intestetialloaded = false;
                                     adBreakOverlay().SetActive(true);
                                     // From here Update counts until IntestetailAdbreakDelay is
                                     // reached and then calls ShowIntestetialafterdelay.
                                     ShowIntestetial = true;
                                 });
    if (!any)
        RequestInterstitial();
}

void AdManager::ShowIntestetialafterdelay() {
    // The overlay goes away before the ad is shown. The service is asked to show every named unit,
    // because the loaded flag does not record which of them is ready; the request afterwards
    // fetches the next ad.
    adBreakOverlay().SetActive(false);
    for (const std::string& unit : namedUnits(_interstitialAdUnits))
        AdService::current().showInterstitial(unit);
    RequestInterstitial();
}

// Turns the scene's placement enums into the ints that requestBanner is given.
void AdManager::takePlacements() {
    position = static_cast<int>(orvikBannerPosition);
    size = static_cast<int>(orvikBannerSize);
    nativeposition = static_cast<int>(orvikNativePosition);
    nativesize = static_cast<int>(orvikNativeSize);
}

engine::GameObject& AdManager::adBreakOverlay() const {
    // Looked up at each call, so no reference to the overlay is kept between showing and hiding
    // it.
    return engine::require(transform().GetChild(kAdBreakOverlayChild),
                           "ad-break overlay (child 1 of \"" + name() + "\")")
        ->gameObject();
}

void AdManager::RequestRewarded() {
    // With null as the empty text, a list without named units is passed over silently, unlike the
    // banner and interstitial lists.
    forEachUnit(_rewardedVideoAdUnits, nullptr,
                "requesting rewarded video with AdUnit: ", [](const std::string& unit) {
                    AdService::current().requestRewardedVideo(
                        unit, std::nullopt, kRewardedKeywords, std::nullopt, kRewardedLatitude,
                        kRewardedLongitude, kRewardedCustomerId);
                });
}

void AdManager::showRewardedVideo() {
    forEachUnit(_rewardedVideoAdUnits, nullptr, "showing rewarded video with AdUnit: ",
                [](const std::string& unit) { AdService::current().showRewardedVideo(unit); });
    // Asks for the next video right after showing this one. The reward is not settled here but in
    // the event handlers below.
    RequestRewarded();
}

void AdManager::LoadConsent() {
    AdService& service = AdService::current();
    // Comparing with true means that anything short of a definite yes loads no dialog. ShowConsent
    // applies the same test.
    if (service.isGdprApplicable() == true)
        service.loadConsentDialog();
}

void AdManager::ShowConsent() {
    AdService& service = AdService::current();
    if (service.isGdprApplicable() != true)
        return;
    const engine::ConsentStatus status = service.currentConsentStatus();
    // Asks when no choice is known and also again after a refusal; with any other status the
    // dialog stays closed.
    if (status == engine::ConsentStatus::Unknown || status == engine::ConsentStatus::Denied)
        service.showConsentDialog();
}

void AdManager::GrantConsent() {
    AdService::current().grantConsent();
}

void AdManager::RevokeConsent() {
    AdService::current().revokeConsent();
}

void AdManager::OnAdLoadedEvent(const std::string& unit, float) {
    // A native ad that loads while none is meant to be on screen is hidden again, so requesting
    // one in advance does not make it appear.
    if (!isshownative && isFirstUnit(_nativeAdUnits, unit))
        Invoke("HideNative", 0);
}

void AdManager::OnAdFailedEvent(const std::string& unit, const std::string&) {
    // Two separate tests, so a unit that heads both lists gets both retries. Each retry requests
    // all named units of its list, not just the one that failed.
    if (isFirstUnit(_bannerAdUnits, unit))
        Invoke("RequestBanner", kBannerRetryDelay);
    if (isFirstUnit(_nativeAdUnits, unit))
        Invoke("RequestNative", kBannerRetryDelay);
}

void AdManager::RewardedVideoCompleted(const std::string&) {
    // A reward of 1 is stored here and in OnRewardedVideoReceivedRewardEvent, while a failed
    // playback stores 2. Only this handler can also continue the run, through SaveMeNow.
    StoreKeys::reward.set(1);
    // Only a continue on offer is granted: a video reported shown in flight, paused or outside a
    // map (no gunship) changes nothing.
    PlayerControl* gunship = PlayerControl::_Instance.get();
    if (gunship && gunship->continueOffered())
        gunship->SaveMeNow();
    RequestRewarded();
}

void AdManager::OnRewardedVideoReceivedRewardEvent(const std::string&, const std::string&, float) {
    StoreKeys::reward.set(1);
    RequestRewarded();
}

void AdManager::OnInterstitialLoadedEvent(const std::string&) {
    // One flag stands for all interstitial units: a load of any of them sets it, and a failure of
    // any of them or the start of an ad break clears it.
    intestetialloaded = true;
}

void AdManager::OnInterstitialFailedEvent(const std::string&, const std::string&) {
    intestetialloaded = false;
    Invoke("RequestInterstitial", kInterstitialRetryDelay);
}

void AdManager::OnRewardedVideoFailedEvent(const std::string&, const std::string&) {
    // A failed load leaves the reward value alone and only schedules a new request; a failure to
    // play, below, also stores 2.
    Invoke("RequestRewarded", kRewardedRetryDelay);
}

void AdManager::OnRewardedVideoFailedToPlayEvent(const std::string&, const std::string&) {
    StoreKeys::reward.set(2);
    Invoke("RequestRewarded", kRewardedRetryDelay);
}

void AdManager::OnRewardedVideoClosedEvent(const std::string&) {}

// The methods named in the Invoke calls above are all registered here, so a rename has to change
// the string in both places.
void AdManager::Reflect(engine::TypeBuilder<AdManager>& t) {
    t.field("AutoLoadBannerOnStart", &AdManager::AutoLoadBannerOnStart)
        .field("AutoLoadNativeOnStart", &AdManager::AutoLoadNativeOnStart)
        .field("orvikBannerPosition", &AdManager::orvikBannerPosition)
        .field("orvikBannerSize", &AdManager::orvikBannerSize)
        .field("orvikNativePosition", &AdManager::orvikNativePosition)
        .field("orvikNativeSize", &AdManager::orvikNativeSize)
        .field("_bannerAdUnitsIOS", &AdManager::_bannerAdUnitsIOS)
        .field("_nativeAdUnitsIOS", &AdManager::_nativeAdUnitsIOS)
        .field("_interstitialAdUnitsIOS", &AdManager::_interstitialAdUnitsIOS)
        .field("_rewardedVideoAdUnitsIOS", &AdManager::_rewardedVideoAdUnitsIOS)
        .field("_bannerAdUnitsAndroid", &AdManager::_bannerAdUnitsAndroid)
        .field("_nativeAdUnitsAndroid", &AdManager::_nativeAdUnitsAndroid)
        .field("_interstitialAdUnitsAndroid", &AdManager::_interstitialAdUnitsAndroid)
        .field("_rewardedVideoAdUnitsAndroid", &AdManager::_rewardedVideoAdUnitsAndroid)
        .field("_bannerAdUnits", &AdManager::_bannerAdUnits)
        .field("_nativeAdUnits", &AdManager::_nativeAdUnits)
        .field("_interstitialAdUnits", &AdManager::_interstitialAdUnits)
        .field("_rewardedVideoAdUnits", &AdManager::_rewardedVideoAdUnits)
        .field("IntestetailAdbreakDelay", &AdManager::IntestetailAdbreakDelay)
        .field("intestetialloaded", &AdManager::intestetialloaded)
        .method("value1", &AdManager::value1)
        .method("value2", &AdManager::value2)
        .method("MakeSingleton", &AdManager::MakeSingleton)
        .method("RequestBanner", &AdManager::RequestBanner)
        .method("ShowBanner", &AdManager::ShowBanner)
        .method("HideBanner", &AdManager::HideBanner)
        .method("DestroyBanner", &AdManager::DestroyBanner)
        .method("RequestNative", &AdManager::RequestNative)
        .method("ShowNative", &AdManager::ShowNative)
        .method("HideNative", &AdManager::HideNative)
        .method("DestroyNative", &AdManager::DestroyNative)
        .method("RequestInterstitial", &AdManager::RequestInterstitial)
        .method("ShowInterstitial", &AdManager::ShowInterstitial)
        .method("ShowIntestetialafterdelay", &AdManager::ShowIntestetialafterdelay)
        .method("RequestRewarded", &AdManager::RequestRewarded)
        .method("showRewardedVideo", &AdManager::showRewardedVideo)
        .method("LoadConsent", &AdManager::LoadConsent)
        .method("ShowConsent", &AdManager::ShowConsent)
        .method("GrantConsent", &AdManager::GrantConsent)
        .method("RevokeConsent", &AdManager::RevokeConsent);
}

}  // namespace game
