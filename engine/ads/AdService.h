#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"

namespace engine {

/// Consent status codes of the ad service.
enum class ConsentStatus {
    Unknown = 0,
    Denied = 1,
    DoNotTrack = 2,
    PotentialWhitelist = 3,
    Consented = 4
};

/// The ad-mediation service the game's ad manager talks to. Every call is recorded in order
/// (calls(), the state document's "ads" list) and then handed to the implementation. Events are
/// queued and delivered on the main thread at the start of the next frame, in the order they
/// happened, to the handlers subscribed for their kind. Banner operations also serve native
/// ads (with the native units). Position codes 0..6: top left, top centre, top right, centred,
/// bottom left, bottom centre, bottom right; size codes 0..11 as the game's BannerSize.
class AdService : public EngineSystem {
  public:
    /// A subscribed event handler.
    using Handler = std::function<void(const AdEvent&)>;

    /// Delivers the events queued before this frame.
    void frameStart() override;

    /// The current engine's ad service; throws MissingReference when none is installed.
    static AdService& current();

    /// Initialises the service with one ad unit.
    void initialize(const std::string& unit);
    /// Prepares a list of banner (and native) units.
    void prepareBannerUnits(const std::vector<std::string>& units);
    /// Prepares a list of interstitial units.
    void prepareInterstitialUnits(const std::vector<std::string>& units);
    /// Prepares a list of rewarded-video units.
    void prepareRewardedUnits(const std::vector<std::string>& units);
    /// Requests a banner (or native ad) at a position code with a maximum-size code.
    void requestBanner(const std::string& unit, int position, int maxSize,
                       const std::optional<std::string>& keywords,
                       const std::optional<std::string>& userDataKeywords);
    /// Shows (true) or hides (false) a banner.
    void showBanner(const std::string& unit, bool show);
    /// Destroys a banner.
    void destroyBanner(const std::string& unit);
    /// Requests an interstitial.
    void requestInterstitial(const std::string& unit, const std::optional<std::string>& keywords,
                             const std::optional<std::string>& userDataKeywords);
    /// Shows a loaded interstitial.
    void showInterstitial(const std::string& unit);
    /// Requests a rewarded video.
    void requestRewardedVideo(const std::string& unit,
                              const std::optional<std::string>& mediationSettings,
                              const std::optional<std::string>& keywords,
                              const std::optional<std::string>& userDataKeywords, double latitude,
                              double longitude, const std::string& customerId);
    /// Shows a loaded rewarded video.
    void showRewardedVideo(const std::string& unit,
                           const std::optional<std::string>& customData = std::nullopt);
    /// True or false when known whether the GDPR applies; no answer yet: empty.
    std::optional<bool> isGdprApplicable();
    /// The current consent status.
    ConsentStatus currentConsentStatus();
    /// Loads the consent dialog.
    void loadConsentDialog();
    /// Shows the consent dialog.
    void showConsentDialog();
    /// Grants consent.
    void grantConsent();
    /// Revokes consent.
    void revokeConsent();
    /// Makes the GDPR apply.
    void forceGdprApplicable();

    /// Subscribes a handler for one event kind; returns an id for unsubscribe.
    int subscribe(AdEventType type, Handler handler);
    /// Removes a subscription (an unknown id does nothing).
    void unsubscribe(int id);
    /// Queues an event for the next frame start.
    void post(AdEvent event);
    /// Events queued and not yet delivered.
    std::size_t pendingEvents();
    /// Every call made, in order: {"call": name, "unit": ..., other arguments}.
    const std::vector<Value>& calls() const { return calls_; }

  protected:
    /// Implementation of each operation (after the call was recorded).
    virtual void onInitialize(const std::string& unit) = 0;
    virtual void onRequestBanner(const std::string& unit, int position, int maxSize) = 0;
    virtual void onShowBanner(const std::string& unit, bool show) = 0;
    virtual void onDestroyBanner(const std::string& unit) = 0;
    virtual void onRequestInterstitial(const std::string& unit) = 0;
    virtual void onShowInterstitial(const std::string& unit) = 0;
    virtual void onRequestRewardedVideo(const std::string& unit) = 0;
    virtual void onShowRewardedVideo(const std::string& unit) = 0;
    /// GDPR and consent state, kept here for both services.
    std::optional<bool> gdprApplicable_;
    ConsentStatus consent_ = ConsentStatus::Unknown;

  private:
    struct Subscription {
        int id;
        AdEventType type;
        Handler handler;
    };
    void record(const char* call, Value::Object args = {});
    std::vector<Subscription> subscriptions_;
    std::mutex queueMutex_;  // events may be posted from a network thread
    std::vector<AdEvent> queue_;
    std::vector<Value> calls_;
    int nextSubscription_ = 1;
};

}  // namespace engine
