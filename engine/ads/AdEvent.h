#pragma once

#include <string>
#include <utility>

namespace engine {

/// Kinds of ad-service events.
enum class AdEventType {
    Initialized,         ///< service initialised (unit)
    AdLoaded,            ///< banner or native ad loaded (unit, height)
    AdFailed,            ///< banner or native ad failed (unit, error)
    InterstitialLoaded,  ///< interstitial loaded (unit)
    InterstitialFailed,  ///< interstitial failed (unit, error)
    RewardedShown,       ///< rewarded video shown (unit)
    RewardedReward,      ///< rewarded video reward received (unit, label, amount)
    RewardedFailed,      ///< rewarded video failed to load (unit, error)
    RewardedPlayFailed,  ///< rewarded video failed to play (unit, error)
    RewardedClosed,      ///< rewarded video closed (unit)
};

/// One ad-service event; fields beyond unit are set by the kinds that carry them.
struct AdEvent {
    AdEventType type = AdEventType::Initialized;
    /// The ad unit.
    std::string unit;
    /// Height in pixels of a loaded banner or native ad.
    float height = 0;
    /// Why a load or a playback failed.
    std::string error;
    /// Reward label.
    std::string label;
    /// Reward amount.
    float amount = 0;

    /// An event of a kind for a unit.
    static AdEvent of(AdEventType type, std::string unit) {
        AdEvent e;
        e.type = type;
        e.unit = std::move(unit);
        return e;
    }
};

/// Script name of an event kind ("initialized", "ad_loaded", ... "rewarded_closed").
const char* adEventName(AdEventType type);

}  // namespace engine
