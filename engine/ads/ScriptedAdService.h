#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"

namespace engine {

/// The ad service of tests and automation scripts: records every call and does nothing else;
/// events arrive only when asked for (the script's `ad` lines), at the next frame start.
class ScriptedAdService : public AdService {
  public:
    /// Queues an event from script words: name ("ad_loaded", ...) and its arguments; a unit
    /// "*" stands for the unit of the last call of that ad kind. False with error set when the
    /// name or the arguments are wrong.
    bool postScripted(const std::string& name, const std::vector<std::string>& args,
                      std::string& error);
    /// Answer of isGdprApplicable.
    void setGdprApplicable(std::optional<bool> applicable) { gdprApplicable_ = applicable; }
    /// Answer of currentConsentStatus.
    void setConsentStatus(ConsentStatus status) { consent_ = status; }

  protected:
    void onInitialize(const std::string& unit) override { initUnit_ = unit; }
    void onRequestBanner(const std::string& unit, int, int) override { bannerUnit_ = unit; }
    void onShowBanner(const std::string& unit, bool) override { bannerUnit_ = unit; }
    void onDestroyBanner(const std::string& unit) override { bannerUnit_ = unit; }
    void onRequestInterstitial(const std::string& unit) override { interstitialUnit_ = unit; }
    void onShowInterstitial(const std::string& unit) override { interstitialUnit_ = unit; }
    void onRequestRewardedVideo(const std::string& unit) override { rewardedUnit_ = unit; }
    void onShowRewardedVideo(const std::string& unit) override { rewardedUnit_ = unit; }

  private:
    std::string initUnit_, bannerUnit_, interstitialUnit_, rewardedUnit_;
};

}  // namespace engine
