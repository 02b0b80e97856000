#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// A named animation clip of a legacy Animation: its length and whether it loops.
struct AnimationClip {
    std::string name;
    /// Length in seconds.
    float length = 1;
    /// Starts again at its end instead of stopping.
    bool loop = false;
    bool operator==(const AnimationClip&) const = default;
};

/// Scene data of a clip: {"name": ..., "length": seconds, "loop": bool}.
template <>
struct FieldCodec<AnimationClip> {
    static std::string check(const Value& v, FieldContext& ctx);
    static void assign(AnimationClip& m, const Value& v, FieldContext& ctx);
    static Value read(const AnimationClip& m);
};

/// Legacy animation state: clips by name, one playing at a time, advanced in game time; the
/// backend poses the model from the clip name and time.
class Animation : public Component {
  public:
    /// The clips.
    std::vector<AnimationClip> clips;
    /// Name of the default clip (Play() without a name).
    std::string clip;
    /// Plays the default clip when the object awakes.
    bool playAutomatically = true;

    void Awake() override;
    void Update() override;

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays the named clip from its start; false (logged) when no clip has that name.
    bool Play(const std::string& name);
    /// Stops playing.
    void Stop();
    /// True while the named clip plays.
    bool IsPlaying(const std::string& name) const;
    /// True while any clip plays.
    bool isPlaying() const { return !playing_.empty(); }
    /// Name of the playing clip ("" when none).
    const std::string& playingClip() const { return playing_; }
    /// Seconds into the playing clip.
    float time() const { return time_; }

    /// Registers the fields and methods for scene data.
    static void Reflect(TypeBuilder<Animation>& t);

  private:
    const AnimationClip* find(const std::string& name) const;
    std::string playing_;
    float time_ = 0;
};

}  // namespace engine
