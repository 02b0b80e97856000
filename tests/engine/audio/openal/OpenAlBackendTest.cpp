/*
 * Listens to what the OpenAL backend really mixes, by rendering its loopback device and measuring
 * the RMS of the result. The fixture supplies a listener at the origin and a looping hum 2 units
 * away. A test changes a source, the listener or a volume, then calls loudness(), which runs one
 * engine frame to pass the change on and skips a twentieth of a second before it measures. Tests
 * of other sounds stop the hum first, or move the listener out of its reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/engine/audio/openal/OpenAlLoopback.h"

namespace engine::loopbacktest {
namespace {

TEST_F(OpenAlLoopback, APositionedSourceIsHeardNearAndSilentFarAway) {
    EXPECT_GT(loudness(), kAudible);
    listener->transform().setPosition({10000, 0, 0});
    EXPECT_LT(loudness(), kSilent);
    listener->transform().setPosition({0, 0, 0});
    EXPECT_GT(loudness(), kAudible);
}

TEST_F(OpenAlLoopback, MusicTravellingWithTheListenerStaysAudibleFarAway) {
    struct Case {
        const char* name;
        float spatialBlend;
    };
    for (const Case& c : {Case{"a 2D source", 0.0f}, Case{"a 3D child of the listener", 1.0f}}) {
        SCOPED_TRACE(c.name);
        GameObject* music = engine.world().create("Music Audio");
        music->transform().SetParent(&listener->transform());
        addSource(music, tone(440), c.spatialBlend);
        // The hum stays behind near the origin, so at this distance only the music can be what is
        // heard.
        listener->transform().setPosition({10000, 0, 0});
        EXPECT_GT(loudness(), kAudible);
        Destroy(music);
        // The next case parents its source to a listener at the origin again, and the frame
        // carries out the Destroy, so this case's music cannot be heard in the next.
        listener->transform().setPosition({0, 0, 0});
        engine.frame(1.0f / 60);
    }
}

TEST_F(OpenAlLoopback, StoppedMutedAndPausedSourcesAreSilent) {
    ASSERT_GT(loudness(), kAudible);
    hum->mute = true;
    EXPECT_LT(loudness(), kSilent);
    hum->mute = false;
    hum->Pause();
    EXPECT_LT(loudness(), kSilent);
    hum->UnPause();
    EXPECT_GT(loudness(), kAudible);
    backend->setPaused(true);
    // settled() runs no engine frame, so the pause has to reach the mixer without a sync.
    EXPECT_LT(settled(), kSilent);
    backend->setPaused(false);
    EXPECT_GT(loudness(), kAudible);
    hum->Stop();
    EXPECT_LT(loudness(), kSilent);
}

TEST_F(OpenAlLoopback, MusicAndEffectsFollowTheirGroupVolumes) {
    hum->spatialBlend = 0;
    ASSERT_GT(loudness(), kAudible);
    // Levels are compared as ratios to this one, which cancels the fixed gain of the tone and the
    // mix.
    const float full = loudness();
    AudioSystem& audio = *AudioSystem::current();
    audio.setEffectsVolume(0.5f);
    EXPECT_NEAR(loudness() / full, 0.5f, 0.05f);
    audio.setMusicVolume(0);  // the hum is an effect
    EXPECT_NEAR(loudness() / full, 0.5f, 0.05f);
    // The hum changes group while the music volume is still 0, so it falls silent; below, with
    // music at 1 and effects at 0, it is back at full level.
    hum->music = true;
    EXPECT_LT(loudness(), kSilent);
    audio.setMusicVolume(1);
    audio.setEffectsVolume(0);
    EXPECT_NEAR(loudness() / full, 1.0f, 0.05f);
}

TEST_F(OpenAlLoopback, AOneShotSoundsAtItsSourcesVolumeTimesItsScale) {
    hum->Stop();
    hum->spatialBlend = 0;
    ASSERT_LT(loudness(), kSilent);
    auto heard = [&](float sourceVolume, float scale) {
        hum->volume = sourceVolume;
        engine.frame(1.0f / 60);
        hum->PlayOneShot(tone(330), scale);
        // Skips the onset, so the level is taken from the steady part of the one second tone.
        backend->render(kRate / 20);
        const float level = rms(backend->render(kRate / 10));
        backend->render(kRate * 2);  // let it finish
        return level;
    };
    const float full = heard(1, 1);
    ASSERT_GT(full, kAudible);
    EXPECT_NEAR(heard(0.5f, 1) / full, 0.5f, 0.05f);
    // Both factors apply: 0.5 times 0.5 gives a quarter of the full level.
    EXPECT_NEAR(heard(0.5f, 0.5f) / full, 0.25f, 0.05f);
}

// Every sound file the game ships is heard when played (none is silent).
TEST_F(OpenAlLoopback, EveryShippedSoundIsAudible) {
    hum->Stop();
    ASSERT_LT(loudness(), kSilent);
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(RF_DATA_DIR) + "/sounds"))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    // Without this, an empty folder would pass the loop with nothing checked.
    ASSERT_GE(files.size(), 16u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ClipData decoded;
        std::string error;
        ASSERT_TRUE(SoundFile::load(file, "sound", decoded, error)) << error;
        ASSERT_GT(decoded.length(), 0.03f);
        hum->PlayOneShot(std::make_shared<const ClipData>(std::move(decoded)));
        // Only the first twentieth of a second is measured, so a sound that begins with a long
        // silence fails as well.
        EXPECT_GT(rms(backend->render(kRate / 20)), 0.005f);
        backend->render(kRate * 3);  // let it finish
    }
}

TEST_F(OpenAlLoopback, AClipOfASoundFileIsDecodedWhenPlayed) {
    hum->Stop();
    ASSERT_LT(loudness(), kSilent);
    const std::string tone = std::string(RF_FIXTURE_DIR) + "/assets/sounds/tone.ogg";
    // Silence of the file's length, as a run provides a sound file.
    auto clip = std::make_shared<const ClipData>(ClipData{"tone", 22050, std::vector<float>(2205)});
    // The clip's own samples are all zero, so whatever is heard must have come from this file. The
    // registration outlives the engine's frame, which is why it is cleared at the end.
    ClipFiles::add(clip, tone);
    hum->PlayOneShot(clip);
    EXPECT_GT(rms(backend->render(kRate / 20)), 0.05f);
    ClipFiles::clear();
}

}  // namespace
}  // namespace engine::loopbacktest
