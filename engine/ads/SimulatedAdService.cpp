/*
 * Plays the part of an ad network with timers on the engine's real-time clock. The request calls
 * put a due time into a slot per unit; advance(), run from frameStart(), turns due slots into
 * loaded ads, posts the load events and ends a full-screen ad whose time is up. Showing an
 * interstitial or rewarded video uses up its loaded slot and sets fullScreenUnit_, which, while
 * not empty, suspends the game and holds back event delivery. guiEnd() only draws this state.
 */
#include "engine/ads/SimulatedAdService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextMetrics.h"

namespace engine {
namespace {

constexpr Vec2 kFixedSizes[] = {{300, 50}, {300, 250}, {320, 50}, {336, 280},
                                {468, 60}, {728, 90},  {970, 90}, {970, 250}};
constexpr float kScreenWideHeights[] = {50, 90, 250, 280};

}  // namespace

double SimulatedAdService::now() {
    return Engine::current().clock().realTime;
}

void SimulatedAdService::frameStart() {
    // Events of a frame the game is suspended for wait until it runs again.
    bool suspendedFrame = suspendsGame();
    // May close the full-screen ad, which is why suspendsGame() is read before it: the closing
    // frame still counts as suspended, and the events go out one frameStart() later.
    advance();
    if (!suspendedFrame)
        AdService::frameStart();
}

void SimulatedAdService::advance() {
    double t = now();
    struct Due {
        double at;
        long long order;
        AdEvent event;
    };
    std::vector<Due> due;  // posted in the order they happened
    if (initAt_ >= 0 && t >= initAt_) {
        // Order 0 precedes every request, as nextOrder_ starts at 1: a request at 10.0 s and an
        // initialisation at 10.5 s both fall due at 11.0 s, and Initialized is posted first.
        due.push_back({initAt_, 0, AdEvent::of(AdEventType::Initialized, initUnit_)});
        initAt_ = -1;
        if (!gdprApplicable_)
            gdprApplicable_ = false;
    }
    auto load = [&](std::map<std::string, Slot>& slots, std::optional<AdEventType> type) {
        for (auto& [unit, slot] : slots) {
            if (slot.loadsAt < 0 || t < slot.loadsAt)
                continue;
            if (type) {
                AdEvent event = AdEvent::of(*type, unit);
                if (*type == AdEventType::AdLoaded)
                    event.height = bannerSize(slot.size, Engine::current().screenWidth()).y;
                due.push_back({slot.loadsAt, slot.order, event});
            }
            slot.loaded = true;
            // Loading also turns showing on, so a banner needs no show call to appear.
            slot.shown = true;
            slot.loadsAt = -1;
        }
    };
    load(banners_, AdEventType::AdLoaded);
    load(interstitials_, AdEventType::InterstitialLoaded);
    load(rewarded_, std::nullopt);  // a loaded rewarded video has no event of its own
    // The maps iterate by unit name and one ad kind after another, so the events are put back into
    // the order of their due times; this matters when one long frame covers several loads.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    for (Due& entry : due)
        post(std::move(entry.event));
    if (!fullScreenUnit_.empty() && t >= fullScreenEnds_)
        closeFullScreen();
}

// An interstitial closes without an event. The unit is cleared last because the reward events
// still need it.
void SimulatedAdService::closeFullScreen() {
    if (fullScreenRewarded_) {
        AdEvent reward = AdEvent::of(AdEventType::RewardedReward, fullScreenUnit_);
        reward.label = "Reward";
        reward.amount = 1;
        post(reward);
        post(AdEvent::of(AdEventType::RewardedClosed, fullScreenUnit_));
    }
    fullScreenUnit_.clear();
}

// Clamped because the end time can pass before the next advance() closes the ad.
double SimulatedAdService::countdown() const {
    return fullScreenUnit_.empty() ? 0.0 : std::max(0.0, fullScreenEnds_ - now());
}

bool SimulatedAdService::bannerVisible(const std::string& unit) const {
    auto it = banners_.find(unit);
    return it != banners_.end() && it->second.loaded && it->second.shown;
}

// Codes 0 to 7 are fixed sizes; 8 to 11 span the screen with a height from the second table, so 9
// at width 1080 gives 1080 x 90. Other codes fall back to 320 x 50.
Vec2 SimulatedAdService::bannerSize(int sizeCode, int screenWidth) {
    if (sizeCode >= 0 && sizeCode < 8)
        return kFixedSizes[sizeCode];
    if (sizeCode >= 8 && sizeCode < 12)
        return {static_cast<float>(screenWidth), kScreenWideHeights[sizeCode - 8]};
    return kFixedSizes[2];
}

Vec2 SimulatedAdService::bannerCorner(int positionCode, Vec2 size, int screenWidth,
                                      int screenHeight) {
    // right and bottom put the box flush with the far edges, and half of them centres it: 320 x 50
    // on a 1280 x 720 screen gives 960 and 670, so code 5 sits at (480, 670).
    float right = static_cast<float>(screenWidth) - size.x;
    float bottom = static_cast<float>(screenHeight) - size.y;
    switch (positionCode) {
        case 0:
            return {0, 0};
        case 2:
            return {right, 0};
        case 3:
            return {right / 2, bottom / 2};
        case 4:
            return {0, bottom};
        case 5:
            return {right / 2, bottom};
        case 6:
            return {right, bottom};
        default:  // 1, top centre
            return {right / 2, 0};
    }
}

void SimulatedAdService::guiEnd() {
    GuiSystem* gui = GuiSystem::current();
    if (!gui || !gui->recording())
        return;
    gui->resetState();
    gui->setDrawer({nullptr, "SimulatedAdService", DrawCommand::Role::Plain});
    int width = Engine::current().screenWidth(), height = Engine::current().screenHeight();
    for (const auto& [unit, slot] : banners_) {
        if (!slot.loaded || !slot.shown)
            continue;
        Vec2 size = bannerSize(slot.size, width);
        Vec2 corner = bannerCorner(slot.position, size, width, height);
        GUI::Box({corner.x, corner.y, size.x, size.y}, "Ad " + unit);
    }
    if (fullScreenUnit_.empty())
        return;
    std::string kind = fullScreenRewarded_ ? "Rewarded video" : "Interstitial";
    // Rounded up, so 4.2 s left reads 5, and 0 appears only once the time is over.
    int seconds = static_cast<int>(std::ceil(countdown()));
    GUI::setColor({0, 0, 0, 1});
    GUI::Box({0, 0, static_cast<float>(width), static_cast<float>(height)}, "");
    GUI::setColor({1, 1, 1, 1});
    std::string text = kind + " ad " + fullScreenUnit_ + " - closes in " + std::to_string(seconds);
    // The largest size up to 32 pixels at which the line fits the screen.
    int size = 32;
    // Stops at 8 even if the line is still too wide.
    while (size > 8 && textExtent(text, size).x > 0.95f * static_cast<float>(width))
        --size;
    GUI::Label({0, 0, static_cast<float>(width), static_cast<float>(height)}, text, size,
               TextAnchor::MiddleCenter);
}

void SimulatedAdService::onInitialize(const std::string& unit) {
    initUnit_ = unit;
    initAt_ = now() + kInitializeDelay;
}

// A repeated request for a unit reuses its slot and restarts the delay; an ad already loaded there
// stays loaded and can be shown meanwhile.
SimulatedAdService::Slot& SimulatedAdService::requested(std::map<std::string, Slot>& slots,
                                                        const std::string& unit) {
    Slot& slot = slots[unit];
    slot.loadsAt = now() + kLoadDelay;
    slot.order = nextOrder_++;
    return slot;
}

void SimulatedAdService::onRequestBanner(const std::string& unit, int position, int maxSize) {
    Slot& slot = requested(banners_, unit);
    slot.position = position;
    slot.size = maxSize;
}

void SimulatedAdService::onShowBanner(const std::string& unit, bool show) {
    auto it = banners_.find(unit);
    if (it != banners_.end())
        it->second.shown = show;
}

// Erasing the slot also drops a pending load, so no AdLoaded follows for it.
void SimulatedAdService::onDestroyBanner(const std::string& unit) {
    banners_.erase(unit);
}

void SimulatedAdService::onRequestInterstitial(const std::string& unit) {
    requested(interstitials_, unit);
}

void SimulatedAdService::onShowInterstitial(const std::string& unit) {
    auto it = interstitials_.find(unit);
    if (!fullScreenUnit_.empty() || it == interstitials_.end() || !it->second.loaded) {
        Log::debug("Simulated ads: no interstitial ready for " + unit);
        return;
    }
    // Used up: the unit needs another load before it can be shown again.
    it->second.loaded = false;
    fullScreenUnit_ = unit;
    fullScreenRewarded_ = false;
    fullScreenEnds_ = now() + kShowDuration;
}

void SimulatedAdService::onRequestRewardedVideo(const std::string& unit) {
    requested(rewarded_, unit);
}

void SimulatedAdService::onShowRewardedVideo(const std::string& unit) {
    auto it = rewarded_.find(unit);
    if (!fullScreenUnit_.empty() || it == rewarded_.end() || !it->second.loaded) {
        AdEvent failed = AdEvent::of(AdEventType::RewardedPlayFailed, unit);
        failed.error = "no rewarded video loaded";
        post(failed);
        return;
    }
    it->second.loaded = false;
    // Posted as the ad goes up, so it is queued ahead of the reward and closed events of
    // closeFullScreen().
    post(AdEvent::of(AdEventType::RewardedShown, unit));
    fullScreenUnit_ = unit;
    fullScreenRewarded_ = true;
    fullScreenEnds_ = now() + kShowDuration;
}

}  // namespace engine
