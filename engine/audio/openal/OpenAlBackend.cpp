/*
 * Plays the engine's sources and one-shots through OpenAL, either on the default sound device or
 * on a loopback device whose mix the caller fetches with render. Each sync sets the listener,
 * brings one OpenAL voice per source into line with that source, moves the one-shots, and then
 * frees what has finished. Clips become buffers on first use and are shared between voices, except
 * Ogg Vorbis files, which are streamed per voice. Suspension and pause share one list of held
 * voices. Sources are known by address, so sourceRemoved has to be called before a source is
 * destroyed.
 */
#include "engine/audio/openal/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFiles.h"
#include "engine/audio/openal/OpenAlStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// OpenAL is right-handed; the engine's frame is left-handed with +z forward.
void toAl(const Vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

bool isOggFile(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
}

// The blend acts as a switch, not a mix: 0.5 and above places the sound in the world, anything
// below plays it at the listener.
bool positioned(const AudioSource& source) {
    return source.spatialBlend >= 0.5f;
}

Vec3 positionOf(const AudioSource& source) {
    return source.gameObject().transform().position();
}

}  // namespace

/// The OpenAL device, context and everything made on them.
struct OpenAlBackend::Device {
    /// A source's main voice.
    struct Voice {
        ALuint id = 0;
        // Serves only to notice that the source's clip has changed.
        const ClipData* clip = nullptr;
        // The source's play count last acted on; a different count on the source means a start or
        // stop still to be applied.
        int playCount = 0;
        std::unique_ptr<OpenAlStream> stream;  // an Ogg Vorbis clip, decoded as it plays
    };
    /// A one-shot voice and the source it plays over.
    struct OneShot {
        ALuint id = 0;
        // setGroupVolumes reads through this pointer without a check, so a shot must not outlive
        // its source.
        const AudioSource* owner = nullptr;
        float volume = 1;
    };
    struct Buffer {
        std::weak_ptr<const ClipData> clip;
        ALuint id = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device; while it is null, render returns silence.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::map<const AudioSource*, Voice> voices;
    std::vector<OneShot> oneShots;
    std::map<const ClipData*, Buffer> buffers;
    std::vector<ALuint> held;  // voices paused by a pause or suspension
    Vec3 listenerPosition{0};
    float musicVolume = 1;
    float effectsVolume = 1;

    // Voices go before buffers because OpenAL refuses to delete a buffer that a source still uses.
    // The context is released before it is destroyed, and the device closes last. The null checks
    // let this also clean up after a start that failed halfway.
    ~Device() {
        for (auto& [source, voice] : voices)
            alDeleteSources(1, &voice.id);
        voices.clear();  // a stream's buffers go while the context is current
        for (OneShot& shot : oneShots)
            alDeleteSources(1, &shot.id);
        for (auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    bool start(const ALCint* attributes, std::string& why) {
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) {
            why = "the sound device gives no OpenAL context";
            return false;
        }
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        return true;
    }

    // The buffer of a clip, uploaded on first use as 16-bit mono.
    ALuint buffer(const AudioClip& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end() && it->second.clip.lock() == clip)
            return it->second.id;
        // An entry that gets this far belongs to a dead clip whose address the new clip now has,
        // so its buffer holds the wrong sound.
        if (it != buffers.end()) {
            alDeleteBuffers(1, &it->second.id);
            buffers.erase(it);
        }
        // A clip of a sound file holds silence of its length; its file is decoded now.
        const std::vector<float> decoded = ClipFiles::decode(clip);
        const std::vector<float>& samples = decoded.empty() ? clip->samples : decoded;
        std::vector<std::int16_t> pcm(samples.size());
        // Clamping first keeps loud samples from overflowing 16 bits: 1.5 becomes 32767 and -1
        // becomes -32767.
        for (std::size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = std::int16_t(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
        ALuint id = 0;
        alGenBuffers(1, &id);
        alBufferData(id, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)),
                     std::max(1, clip->sampleRate));
        buffers[clip.get()] = Buffer{clip, id};
        return id;
    }

    // A stream for a clip of an Ogg Vorbis file (music), or null: other clips play from one
    // buffer decoded whole.
    std::unique_ptr<OpenAlStream> stream(const AudioClip& clip) {
        const std::string path = ClipFiles::fileOf(clip);
        if (!isOggFile(path))
            return nullptr;
        std::string error;
        std::unique_ptr<SoundStream> decoder = SoundStream::openFile(path, error);
        if (!decoder) {
            Log::error(error);
            // With null the caller falls back to buffer(), which ends up with the clip's own
            // samples if the file cannot be decoded either.
            return nullptr;
        }
        return std::make_unique<OpenAlStream>(std::move(decoder));
    }

    // Position, fading and loudness of a voice from its source (silent out of hearing range).
    void place(ALuint id, const AudioSource& source, float volume) {
        ALfloat at[3] = {0, 0, 0};
        const float group = source.music ? musicVolume : effectsVolume;
        // A volume of 0.8 in a group at 0.5 gives a gain of 0.4; negative volumes count as 0,
        // since OpenAL accepts no negative gain.
        float gain = source.mute ? 0.0f : std::max(0.0f, volume) * group;
        if (positioned(source)) {
            toAl(positionOf(source), at);
            // The clamped distance model stops fading at the maximum distance but does not reach
            // zero there, so the cut to silence is made here.
            if (glm::distance(positionOf(source), listenerPosition) > source.maxDistance)
                gain = 0;
        }
        // A sound without a place sits at the origin relative to the listener with no rolloff, so
        // it keeps its gain wherever the listener goes.
        alSourcei(id, AL_SOURCE_RELATIVE, positioned(source) ? AL_FALSE : AL_TRUE);
        alSourcefv(id, AL_POSITION, at);
        // Up to this distance the sound has its full gain, and beyond it the gain is minimum over
        // distance: with a minimum of 2, a source 8 away plays at 0.25.
        alSourcef(id, AL_REFERENCE_DISTANCE, std::max(0.01f, source.minDistance));
        alSourcef(id, AL_MAX_DISTANCE, std::max(source.minDistance, source.maxDistance));
        alSourcef(id, AL_ROLLOFF_FACTOR, positioned(source) ? 1.0f : 0.0f);
        alSourcef(id, AL_GAIN, gain);
        // OpenAL needs a pitch above zero, so the sign is dropped: -2 plays forwards at double
        // speed, and 0 becomes 0.01.
        alSourcef(id, AL_PITCH, std::clamp(std::abs(source.pitch), 0.01f, 4.0f));
    }

    // Works from the difference between the source and what the voice last did: first a changed
    // clip, then place and loudness, then a new play count, and only with an unchanged count
    // pausing, resuming or stopping.
    void syncVoice(const AudioSource& source) {
        Voice& voice = voices[&source];
        if (!voice.id)
            alGenSources(1, &voice.id);
        const ClipData* clip = source.clip.get();
        if (clip != voice.clip) {
            // OpenAL rejects a new buffer on a playing voice. Stopping it and setting buffer 0
            // also releases queued stream buffers before the old stream is replaced.
            alSourceStop(voice.id);
            alSourcei(voice.id, AL_BUFFER, 0);
            voice.stream = clip ? stream(source.clip) : nullptr;
            if (clip && !voice.stream)
                alSourcei(voice.id, AL_BUFFER, ALint(buffer(source.clip)));
            voice.clip = clip;
        }
        place(voice.id, source, source.volume);
        // A stream loops by reading on from its start; OpenAL would loop its queue.
        alSourcei(voice.id, AL_LOOPING, source.loop && !voice.stream ? AL_TRUE : AL_FALSE);
        ALint state = AL_INITIAL;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (!clip) {
            // Taking the count over keeps plays made without a clip from looking like a new start
            // once a clip is set.
            voice.playCount = source.playCount();
            return;
        }
        if (source.playCount() != voice.playCount && voice.stream) {
            voice.playCount = source.playCount();
            if (source.isPlaying())
                voice.stream->start(voice.id, source.time(), source.loop);
            else
                voice.stream->detach(voice.id);
        } else if (source.playCount() != voice.playCount) {
            voice.playCount = source.playCount();
            // Rewinding makes a voice that is still playing begin again, and one whose source has
            // stopped fall silent. The offset is set before playing, so a source at 1.5 seconds
            // starts there.
            alSourceRewind(voice.id);
            if (source.isPlaying()) {
                alSourcef(voice.id, AL_SEC_OFFSET, source.time());
                alSourcePlay(voice.id);
            }
        } else if (source.isPaused() && state == AL_PLAYING) {
            alSourcePause(voice.id);
        } else if (source.isPlaying() && state == AL_PAUSED) {
            alSourcePlay(voice.id);
        } else if (!source.isPlaying() && !source.isPaused() && state == AL_PLAYING) {
            // Reached when the source stopped playing without a change of its play count.
            alSourceStop(voice.id);
        }
        // The stream is decoded as it plays, so it needs this call on every sync while its source
        // plays.
        if (voice.stream && source.isPlaying())
            voice.stream->update(voice.id, source.loop);
    }

    void dropFinishedOneShots() {
        std::erase_if(oneShots, [](OneShot& shot) {
            ALint state = AL_STOPPED;
            alGetSourcei(shot.id, AL_SOURCE_STATE, &state);
            // Only stopped voices go. Shots paused by a suspension, and shots created during one
            // that have not started yet, are in other states and stay.
            if (state != AL_STOPPED)
                return false;
            alDeleteSources(1, &shot.id);
            return true;
        });
    }

    void releaseUnusedBuffers() {
        // Clears any earlier error, so the check after each deletion reports on that deletion
        // alone.
        alGetError();
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (!it->second.clip.expired()) {
                ++it;
                continue;
            }
            // A clip still queued on a voice stays until that voice lets go of it.
            alDeleteBuffers(1, &it->second.id);
            if (alGetError() == AL_NO_ERROR)
                it = buffers.erase(it);
            else
                ++it;
        }
    }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::openDefault(std::string& why) {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        why = "no sound device";
        return nullptr;
    }
    // On failure the Device's destructor closes what was opened, and start has already filled in
    // why.
    if (!device->start(nullptr, why))
        return nullptr;
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int sampleRate, std::string& why) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        why = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    // The loopback functions belong to an extension, so they are looked up by name at run time;
    // either may come back null, which is checked below.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto device = std::make_unique<Device>();
    device->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device->device = open ? open(nullptr) : nullptr;
    if (!device->device || !device->renderSamples) {
        why = "the OpenAL loopback device does not open";
        return nullptr;
    }
    // Stereo floats match render, which hands over two floats per frame. The list is pairs of name
    // and value ended by 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    if (!device->start(attributes, why))
        return nullptr;
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlBackend::~OpenAlBackend() = default;

void OpenAlBackend::sync(const std::vector<const AudioSource*>& sources,
                         const AudioListener* listener) {
    // The current context is shared by the whole process, so OpenAL calls would otherwise go to
    // whichever context was made current last.
    alcMakeContextCurrent(device_->context);
    // Without a listener nothing is heard.
    ALfloat position[3] = {0, 0, 0};
    // Three numbers for forward, then three for up; the default is the engine's +z forward with z
    // flipped, and +y up.
    ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
    if (listener) {
        const Transform& at = listener->gameObject().transform();
        // Stored before the voices are synced because place measures each source's distance from
        // it.
        device_->listenerPosition = at.position();
        toAl(at.position(), position);
        toAl(at.forward(), orientation);
        toAl(at.up(), orientation + 3);
    }
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, listener ? std::max(0.0f, listener->volume) : 0.0f);
    for (const AudioSource* source : sources)
        device_->syncVoice(*source);
    for (const Device::OneShot& shot : device_->oneShots) {
        // The owner is looked up among this frame's sources before it is read. Only the position
        // follows it here; gain and pitch keep the values from the last place call.
        if (std::find(sources.begin(), sources.end(), shot.owner) != sources.end() &&
            positioned(*shot.owner)) {
            ALfloat at[3];
            toAl(positionOf(*shot.owner), at);
            alSourcefv(shot.id, AL_POSITION, at);
        }
    }
    // Finished shots go first, so the buffers they were using can be freed in the same sync.
    device_->dropFinishedOneShots();
    device_->releaseUnusedBuffers();
}

void OpenAlBackend::playOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    if (!clip || clip->samples.empty())
        return;
    alcMakeContextCurrent(device_->context);
    Device::OneShot shot{0, &source, volume};
    alGenSources(1, &shot.id);
    alSourcei(shot.id, AL_BUFFER, ALint(device_->buffer(clip)));
    device_->place(shot.id, source, volume);
    // A shot asked for during silence is prepared but not started; updateSilence plays it along
    // with the held voices when the silence ends.
    if (suspended_ || paused_)
        device_->held.push_back(shot.id);
    else
        alSourcePlay(shot.id);
    device_->oneShots.push_back(shot);
}

void OpenAlBackend::sourceRemoved(const AudioSource& source) {
    alcMakeContextCurrent(device_->context);
    auto it = device_->voices.find(&source);
    if (it != device_->voices.end()) {
        // The id leaves the held list before it is deleted, because OpenAL may give the same
        // number to a later voice, which would then be started on resume.
        std::erase(device_->held, it->second.id);
        alDeleteSources(1, &it->second.id);
        // Erasing the entry also destroys its stream, by which time the voice that used the
        // stream's buffers is gone.
        device_->voices.erase(it);
    }
    std::erase_if(device_->oneShots, [&](Device::OneShot& shot) {
        if (shot.owner != &source)
            return false;
        std::erase(device_->held, shot.id);
        alDeleteSources(1, &shot.id);
        return true;
    });
}

void OpenAlBackend::setGroupVolumes(float music, float effects) {
    alcMakeContextCurrent(device_->context);
    device_->musicVolume = music;
    device_->effectsVolume = effects;
    // Voices follow at the next sync; one-shots playing now follow at once.
    for (const Device::OneShot& shot : device_->oneShots)
        device_->place(shot.id, *shot.owner, shot.volume);
}

// Suspension and pause are separate reasons for silence, and sound returns only when both are off:
// a game paused while suspended stays silent after the suspension ends.
void OpenAlBackend::setSuspended(bool suspended) {
    suspended_ = suspended;
    updateSilence();
}

void OpenAlBackend::setPaused(bool paused) {
    paused_ = paused;
    updateSilence();
}

void OpenAlBackend::updateSilence() {
    alcMakeContextCurrent(device_->context);
    const bool silent = suspended_ || paused_;
    // When a second reason for silence arrives, a filled list shows that the voices are already
    // held and is left alone.
    if (silent && device_->held.empty()) {
        auto hold = [this](ALuint id) {
            ALint state = AL_STOPPED;
            alGetSourcei(id, AL_SOURCE_STATE, &state);
            // Only voices that are playing are held, so one paused by its own source is not
            // started when the silence ends.
            if (state == AL_PLAYING) {
                alSourcePause(id);
                device_->held.push_back(id);
            }
        };
        for (auto& [source, voice] : device_->voices)
            hold(voice.id);
        for (const Device::OneShot& shot : device_->oneShots)
            hold(shot.id);
    } else if (!silent) {
        for (ALuint id : device_->held)
            alSourcePlay(id);
        device_->held.clear();
    }
}

std::vector<float> OpenAlBackend::render(int frames) {
    // Two floats per frame, so 512 frames give 1024 zeros to be overwritten by the mix; zero or
    // negative counts give an empty result.
    std::vector<float> samples(std::size_t(std::max(frames, 0)) * 2);
    if (device_->renderSamples && frames > 0) {
        alcMakeContextCurrent(device_->context);
        device_->renderSamples(device_->device, samples.data(), frames);
    }
    return samples;
}

}  // namespace engine
