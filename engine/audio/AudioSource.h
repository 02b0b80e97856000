#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// A sound source at its object's position. Playback runs in real time (the time scale does
/// not slow it); a full-screen ad silences every source while it is up. Switching the source
/// off stops it. The audio backend
/// plays what this state says.
class AudioSource : public Component {
  public:
    /// The clip played by Play().
    AudioClip clip;
    /// Starts again at the clip's end.
    bool loop = false;
    /// Silenced (keeps playing).
    bool mute = false;
    /// Loudness 0..1.
    float volume = 1;
    /// Playback speed factor.
    float pitch = 1;
    /// 0: heard the same everywhere (2D); 1: positioned, fading with distance (3D).
    float spatialBlend = 0;
    /// Distance up to which a 3D sound is heard at full volume.
    float minDistance = 1;
    /// Distance beyond which a 3D sound no longer fades.
    float maxDistance = 500;
    /// Starts playing each time the source becomes active and enabled.
    bool playOnAwake = true;
    /// Belongs to the music group (its loudness also follows the music volume); otherwise to
    /// the effects group.
    bool music = false;

    /// Joins the audio service (and plays when playOnAwake).
    void OnEnable() override;
    /// Stops and leaves the audio service.
    void OnDisable() override;

    /// Plays the clip from its start (a paused source resumes instead).
    void Play();
    /// Pauses; Play or UnPause resumes.
    void Pause();
    /// Resumes a paused source where it stood.
    void UnPause();
    /// Stops and rewinds.
    void Stop();
    /// Plays a clip once over whatever this source plays, at volumeScale times its volume.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    /// True while the clip plays (not paused, not ended; a looping clip plays until stopped).
    bool isPlaying() const { return playing_ && !paused_; }
    /// True while paused.
    bool isPaused() const { return paused_; }
    /// Seconds into the clip.
    float time() const { return time_; }
    /// Counts Play() calls: the backend restarts its voice when it changes.
    int playCount() const { return playCount_; }
    /// Advances playback by dt seconds of real time (the audio service does it every frame).
    void advance(float dt);

    /// Spawns a temporary object "One shot audio" at position that plays clip once in 3D and
    /// removes itself at the clip's end; returns its source.
    static AudioSource* PlayClipAtPoint(const AudioClip& clip, const Vec3& position,
                                        float volume = 1);

    /// Registers the fields and methods for scene data.
    static void Reflect(TypeBuilder<AudioSource>& t);

  private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int playCount_ = 0;
    bool removeWhenDone_ = false;  // a PlayClipAtPoint object
};

}  // namespace engine
