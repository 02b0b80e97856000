/*
 * Turns the words of an automation script into ad events. postScripted() looks the event name up
 * in kEvents, checks the argument count that the entry's Extra calls for, fills an AdEvent and
 * hands it to post(). The unit strings recorded by the service's call handlers are what a "*"
 * resolves to, so the ad call has to come before the event line that refers to it. A line that
 * fails a check sets error and posts nothing.
 */
#include "engine/ads/ScriptedAdService.h"

#include <cstdlib>

namespace engine {
namespace {

/// What an event line carries after its unit.
enum class Extra { None, Height, Error, Reward };

struct ScriptedEvent {
    AdEventType type;
    Extra extra;
};

// Extra decides which arguments postScripted() expects and reads; an event type absent here is
// reported as unknown.
constexpr ScriptedEvent kEvents[] = {
    {AdEventType::Initialized, Extra::None},         {AdEventType::AdLoaded, Extra::Height},
    {AdEventType::AdFailed, Extra::Error},           {AdEventType::InterstitialLoaded, Extra::None},
    {AdEventType::InterstitialFailed, Extra::Error}, {AdEventType::RewardedShown, Extra::None},
    {AdEventType::RewardedReward, Extra::Reward},    {AdEventType::RewardedFailed, Extra::Error},
    {AdEventType::RewardedPlayFailed, Extra::Error}, {AdEventType::RewardedClosed, Extra::None},
};

// The end pointer must reach the end of the text, so "50px" fails although strtof reads 50 from
// it. Empty text needs its own test, because there the start is also the end.
bool parseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

}  // namespace

bool ScriptedAdService::postScripted(const std::string& name, const std::vector<std::string>& args,
                                     std::string& error) {
    const ScriptedEvent* found = nullptr;
    for (const ScriptedEvent& e : kEvents) {
        if (name == adEventName(e.type))
            found = &e;
    }
    if (!found) {
        error = "unknown ad event \"" + name + "\"";
        return false;
    }
    static const char* const kUsage[] = {"UNIT", "UNIT H", "UNIT ERR", "UNIT LABEL AMOUNT"};
    // Indexed, like kUsage, by the numeric value of Extra, so both arrays must follow the enum's
    // order: Height is 1, which gives "UNIT H" and 2 arguments.
    std::size_t wanted[] = {1, 2, 2, 3};
    auto extra = static_cast<std::size_t>(found->extra);
    // "initialized" may leave out its unit.
    bool bare = found->type == AdEventType::Initialized && args.empty();
    if (!bare && args.size() != wanted[extra]) {
        error = "ad " + name + " takes " + kUsage[extra];
        return false;
    }
    AdEvent event = AdEvent::of(found->type, bare ? "*" : args[0]);
    if (found->extra == Extra::Height && !parseNumber(args[1], event.height)) {
        error = "ad " + name + ": H must be a number, got \"" + args[1] + "\"";
        return false;
    }
    if (found->extra == Extra::Error)
        event.error = args[1];
    if (found->extra == Extra::Reward) {
        event.label = args[1];
        if (!parseNumber(args[2], event.amount)) {
            error = "ad " + name + ": AMOUNT must be a number, got \"" + args[2] + "\"";
            return false;
        }
    }
    // For example, ad_loaded with the arguments * and 50 gets height 50 and the unit in
    // bannerUnit_, which is empty until a banner call was made.
    if (event.unit == "*") {
        switch (found->type) {
            case AdEventType::Initialized:
                event.unit = initUnit_;
                break;
            case AdEventType::AdLoaded:
            case AdEventType::AdFailed:
                event.unit = bannerUnit_;
                break;
            case AdEventType::InterstitialLoaded:
            case AdEventType::InterstitialFailed:
                event.unit = interstitialUnit_;
                break;
            default:
                event.unit = rewardedUnit_;
        }
    }
    post(std::move(event));
    return true;
}

}  // namespace engine
