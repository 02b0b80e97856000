/*
 * Records ad calls and delivers ad events to subscribers. A public operation first appends its
 * name and arguments to calls_, then either passes a reduced set of arguments to a virtual hook,
 * reads or changes the consent state held here, or does nothing more. Events travel the other way:
 * post() queues them from whichever thread it is called on, and frameStart() takes the whole queue
 * and runs the matching handlers. The mutex guards only the queue; subscriptions and the call
 * record have no lock.
 */
#include "engine/ads/AdService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Keeps absent text distinct from empty text: nullopt becomes a default Value, while "" becomes a
// Value holding an empty string.
Value optionalText(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

Value unitList(const std::vector<std::string>& units) {
    Value::Array out(units.begin(), units.end());
    return out;
}

}  // namespace

AdService& AdService::current() {
    // Looked up anew on each call, so the result follows whichever engine is current.
    AdService* service = Engine::current().system<AdService>();
    if (!service)
        throw MissingReference("MissingReference: no ad service is installed");
    return *service;
}

void AdService::frameStart() {
    std::vector<AdEvent> due;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping empties the queue while the lock is held only briefly. Handlers then run
        // unlocked, so one may call post() without deadlocking, and its event waits for the next
        // frameStart().
        due.swap(queue_);
    }
    for (const AdEvent& event : due) {
        // A handler may unsubscribe others: look each one up again before calling it.
        std::vector<int> ids;
        // The ids are fixed before any handler runs. A handler subscribed during this event misses
        // it, but can receive later events of the same batch.
        for (const Subscription& s : subscriptions_) {
            if (s.type == event.type)
                ids.push_back(s.id);
        }
        for (int id : ids) {
            auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                   [&](const Subscription& s) { return s.id == id; });
            if (it == subscriptions_.end())
                continue;
            // Calls a copy, because the handler may unsubscribe itself or add subscriptions, which
            // can destroy or move the stored one while it runs.
            Handler handler = it->handler;
            try {
                handler(event);
            } catch (const std::exception& e) {
                // A handler that throws a standard exception is logged, and the remaining handlers
                // and events still get their turn.
                Log::error(std::string(e.what()) + " (in the ad event handler of " +
                           adEventName(event.type) + ")");
            }
        }
    }
}

void AdService::initialize(const std::string& unit) {
    record("initialize", {{"unit", unit}});
    onInitialize(unit);
}

void AdService::prepareBannerUnits(const std::vector<std::string>& units) {
    // Only recorded, as are the other two prepare calls: no hook receives the unit lists.
    record("prepareBannerUnits", {{"units", unitList(units)}});
}

void AdService::prepareInterstitialUnits(const std::vector<std::string>& units) {
    record("prepareInterstitialUnits", {{"units", unitList(units)}});
}

void AdService::prepareRewardedUnits(const std::vector<std::string>& units) {
    record("prepareRewardedUnits", {{"units", unitList(units)}});
}

void AdService::requestBanner(const std::string& unit, int position, int maxSize,
                              const std::optional<std::string>& keywords,
                              const std::optional<std::string>& userDataKeywords) {
    record("requestBanner", {{"unit", unit},
                             {"position", position},
                             {"maxSize", maxSize},
                             {"keywords", optionalText(keywords)},
                             {"userDataKeywords", optionalText(userDataKeywords)}});
    // The hook gets no keywords; those can be seen only in the call record.
    onRequestBanner(unit, position, maxSize);
}

void AdService::showBanner(const std::string& unit, bool show) {
    record("showBanner", {{"unit", unit}, {"show", show}});
    onShowBanner(unit, show);
}

void AdService::destroyBanner(const std::string& unit) {
    record("destroyBanner", {{"unit", unit}});
    onDestroyBanner(unit);
}

void AdService::requestInterstitial(const std::string& unit,
                                    const std::optional<std::string>& keywords,
                                    const std::optional<std::string>& userDataKeywords) {
    record("requestInterstitial", {{"unit", unit},
                                   {"keywords", optionalText(keywords)},
                                   {"userDataKeywords", optionalText(userDataKeywords)}});
    onRequestInterstitial(unit);
}

void AdService::showInterstitial(const std::string& unit) {
    record("showInterstitial", {{"unit", unit}});
    onShowInterstitial(unit);
}

void AdService::requestRewardedVideo(const std::string& unit,
                                     const std::optional<std::string>& mediationSettings,
                                     const std::optional<std::string>& keywords,
                                     const std::optional<std::string>& userDataKeywords,
                                     double latitude, double longitude,
                                     const std::string& customerId) {
    record("requestRewardedVideo", {{"unit", unit},
                                    {"mediationSettings", optionalText(mediationSettings)},
                                    {"keywords", optionalText(keywords)},
                                    {"userDataKeywords", optionalText(userDataKeywords)},
                                    {"latitude", latitude},
                                    {"longitude", longitude},
                                    {"customerId", customerId}});
    // Only the unit reaches the hook; location, customer id and the optional texts stay in the
    // record.
    onRequestRewardedVideo(unit);
}

void AdService::showRewardedVideo(const std::string& unit,
                                  const std::optional<std::string>& customData) {
    record("showRewardedVideo", {{"unit", unit}, {"customData", optionalText(customData)}});
    onShowRewardedVideo(unit);
}

std::optional<bool> AdService::isGdprApplicable() {
    record("isGdprApplicable");
    // Stays empty until forceGdprApplicable() or a derived class sets it.
    return gdprApplicable_;
}

ConsentStatus AdService::currentConsentStatus() {
    record("currentConsentStatus");
    return consent_;
}

void AdService::loadConsentDialog() {
    record("loadConsentDialog");
}

void AdService::showConsentDialog() {
    record("showConsentDialog");
}

void AdService::grantConsent() {
    record("grantConsent");
    // Takes effect at once, so the next currentConsentStatus() returns Consented; whether the GDPR
    // applies is left unchanged.
    consent_ = ConsentStatus::Consented;
}

void AdService::revokeConsent() {
    record("revokeConsent");
    consent_ = ConsentStatus::Denied;
}

void AdService::forceGdprApplicable() {
    record("forceGdprApplicable");
    gdprApplicable_ = true;
}

int AdService::subscribe(AdEventType type, Handler handler) {
    // Ids count up and are not handed out again after an unsubscribe, so an old id cannot remove a
    // newer subscription.
    int id = nextSubscription_++;
    subscriptions_.push_back({id, type, std::move(handler)});
    return id;
}

void AdService::unsubscribe(int id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void AdService::post(AdEvent event) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(event));
}

std::size_t AdService::pendingEvents() {
    std::lock_guard lock(queueMutex_);
    // Events that frameStart() has already taken are not counted, even while their handlers are
    // still running.
    return queue_.size();
}

void AdService::record(const char* call, Value::Object args) {
    // Adds the name to the arguments, so showBanner("a", true) is stored as unit "a", show true,
    // call "showBanner". An argument must not itself be named "call", since it would be
    // overwritten.
    args["call"] = call;
    calls_.push_back(std::move(args));
}

}  // namespace engine
