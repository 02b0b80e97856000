/*
 * Maps each ad event kind to a fixed lower-case name, which AdService uses when it logs a failing
 * handler. The names are string literals, so callers may keep the pointer and need not free it.
 */
#include "engine/ads/AdEvent.h"

namespace engine {

const char* adEventName(AdEventType type) {
    switch (type) {
        case AdEventType::Initialized:
            return "initialized";
        case AdEventType::AdLoaded:
            return "ad_loaded";
        case AdEventType::AdFailed:
            return "ad_failed";
        case AdEventType::InterstitialLoaded:
            return "interstitial_loaded";
        case AdEventType::InterstitialFailed:
            return "interstitial_failed";
        case AdEventType::RewardedShown:
            return "rewarded_shown";
        case AdEventType::RewardedReward:
            return "rewarded_reward";
        case AdEventType::RewardedFailed:
            return "rewarded_failed";
        case AdEventType::RewardedPlayFailed:
            return "rewarded_play_failed";
        case AdEventType::RewardedClosed:
            return "rewarded_closed";
    }
    // Reached only by a value outside the listed kinds, such as a cast integer.
    return "unknown";
}

}  // namespace engine
