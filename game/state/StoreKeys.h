#pragma once

#include <climits>
#include <optional>
#include <string>

namespace game {

/// An integer entry of the settings store and the value its readers get while it is absent.
struct StoreInt {
    /// The store key.
    const char* key;
    /// What a read gives while the key is absent.
    int fallback;
    /// The values a read gives: a stored value outside is reported and read as the nearer end.
    int least = INT_MIN;
    int most = INT_MAX;

    /// The stored value, or fallback.
    int get() const;
    /// The stored value, or otherFallback (readers that name their own default).
    int get(int otherFallback) const;
    /// The stored value; none while absent or unusable.
    std::optional<int> find() const;
    /// Stores value.
    void set(int value) const;
};

/// A string entry of the settings store; absent reads as empty.
struct StoreString {
    /// The store key.
    std::string key;

    /// The stored text, or "".
    std::string get() const;
};

/// The number of the last map.
inline constexpr int kHighestMap = 30;

/// Every settings-store entry the game reads or writes.
namespace StoreKeys {
/// Stored progress level: 3 on a fresh install, raised by mission clears up to one past the last
/// map. A value of 0 or less is reset when the menu starts.
inline constexpr StoreInt MaxLevel{"MaxLevel", 0, INT_MIN, kHighestMap + 1};
/// 1 once the first-run guide has been tapped through.
inline constexpr StoreInt FirstRun{"FirstRun", 0};
/// Sound switch: 1 on, 0 off.
inline constexpr StoreInt Sound{"Sound", 1};
/// Music switch: 1 on, 0 off; absent reads as on.
inline constexpr StoreInt Music{"Music", 1};
/// 1 makes the level buttons click.
inline constexpr StoreInt soundfx{"soundfx", 0};
/// Level number of the last level button pressed.
inline constexpr StoreInt currentLevel{"currentLevel", 0};
/// Highest level the lock screen found unlocked (1 to 10).
inline constexpr StoreInt level{"level", 0};
/// Rewarded-video outcome still to be reported: 1 rewarded, 2 failed to play, 0 nothing.
inline constexpr StoreInt reward{"reward", 0};
/// Ad-service-ready flag: 1 once the ad service has initialised.
inline constexpr StoreInt OrvikInitialized{"OrvikInitialized", 0};
/// Music loudness in percent.
inline constexpr StoreInt MusicVolume{"MusicVolume", 100, 0, 100};
/// Loudness of every other sound in percent.
inline constexpr StoreInt EffectsVolume{"EffectsVolume", 100, 0, 100};
/// Graphics quality: 0 low, 1 medium, 2 high; the program host's default until the player
/// chooses.
StoreInt GraphicsQuality();
/// How strongly the gunship answers the device's tilt, in percent.
inline constexpr StoreInt TiltSensitivity{"TiltSensitivity", 100, 50, 200};
/// 1 inverts the forward-backward tilt (the nose goes down when the device tilts back).
inline constexpr StoreInt TiltInvert{"TiltInvert", 0, 0, 1};
/// Lock status of level i (1 to 9): "unlock" marks it unlocked.
StoreString levelStatus(int i);
/// The status text that marks a level unlocked.
inline constexpr const char* kUnlocked = "unlock";
}  // namespace StoreKeys

}  // namespace game
