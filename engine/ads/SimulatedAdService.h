#pragma once

#include <map>
#include <string>

#include "engine/ads/AdService.h"

namespace engine {

/// The default ad service; nothing leaves the machine. In real time: initialisation completes
/// after 0.5 s, each request loads after 1 s; a shown interstitial or rewarded video is a
/// full-screen overlay with a countdown for 5 s that suspends the game (its events follow in
/// order at the first frame after it closes: rewarded shown, then reward and closed). Loaded
/// banners and native ads draw a labelled box at their position and size while shown.
class SimulatedAdService : public AdService {
  public:
    /// Seconds of real time of each step.
    static constexpr double kInitializeDelay = 0.5;
    static constexpr double kLoadDelay = 1.0;
    static constexpr double kShowDuration = 5.0;

    /// Advances the timers, then delivers (unless an ad is up).
    void frameStart() override;
    /// Draws banners and the full-screen ad.
    void guiEnd() override;
    /// True while a full-screen ad is up.
    bool suspendsGame() const override { return !fullScreenUnit_.empty(); }

    /// Seconds left on the full-screen ad (0 when none).
    double countdown() const;
    /// True when a banner of that unit is loaded and shown.
    bool bannerVisible(const std::string& unit) const;
    /// Size in pixels of a size code for a screen width.
    static Vec2 bannerSize(int sizeCode, int screenWidth);
    /// Top-left overlay corner of a banner of a size at a position code.
    static Vec2 bannerCorner(int positionCode, Vec2 size, int screenWidth, int screenHeight);

  protected:
    void onInitialize(const std::string& unit) override;
    void onRequestBanner(const std::string& unit, int position, int maxSize) override;
    void onShowBanner(const std::string& unit, bool show) override;
    void onDestroyBanner(const std::string& unit) override;
    void onRequestInterstitial(const std::string& unit) override;
    void onShowInterstitial(const std::string& unit) override;
    void onRequestRewardedVideo(const std::string& unit) override;
    void onShowRewardedVideo(const std::string& unit) override;

  private:
    /// A unit's ad: when it is loaded (or loads), and for banners where it sits.
    struct Slot {
        double loadsAt = -1;
        long long order = 0;  // request order, for loads due at the same time
        bool loaded = false;
        bool shown = false;
        int position = 0;
        int size = 0;
    };
    static double now();
    Slot& requested(std::map<std::string, Slot>& slots, const std::string& unit);
    void advance();
    void closeFullScreen();
    std::map<std::string, Slot> banners_, interstitials_, rewarded_;
    std::string initUnit_;
    double initAt_ = -1;
    long long nextOrder_ = 1;
    std::string fullScreenUnit_;
    bool fullScreenRewarded_ = false;
    double fullScreenEnds_ = 0;
};

}  // namespace engine
