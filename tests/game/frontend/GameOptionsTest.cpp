/*
 * These tests check the options component between a settings store and the things it controls:
 * audio volumes, render quality, tilt values and the texts on the panel. Stored values go in
 * before the first frame, that frame applies and shows them, and the step and toggle calls then
 * change a value, write it back and update its effect. Two rules run through the tests: reading a
 * default writes nothing, and a value written by a step lies within its range. The settings, the
 * render quality and the program host are shared by the whole process, so the fixtures put them
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/registerAudio.h"
#include "engine/gui/UISlider.h"
#include "engine/gui/UIText.h"
#include "engine/gui/registerGui.h"
#include "engine/platform/ProgramHost.h"
#include "engine/render/RenderQuality.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "game/frontend/GameOptions.h"
#include "tests/support/CaseName.h"
#include "tests/support/StateFixture.h"

namespace {

using game::GameOptions;

/// The options component on a panel with a display for each value, over a fresh store.
class GameOptionsTest : public testsupport::StateFixture {
  protected:
    // The store is put in use before the component is created, and the displays are attached
    // before any frame runs, so the first frame finds both ready. Tests can still write settings
    // in between.
    GameOptionsTest() : store(engine::SettingsStore::openInMemory()) {
        engine::Settings::use(store.get());
        engine::installGui(engine);
        engine::installAudio(engine);
        options = object("Options").AddComponent<GameOptions>();
        options->musicSlider = object("Music").AddComponent<engine::UISlider>();
        options->musicText = object("Music Value").AddComponent<engine::UIText>();
        options->qualityText = object("Quality").AddComponent<engine::UIText>();
        options->sensitivityText = object("Tilt").AddComponent<engine::UIText>();
        options->invertText = object("Invert").AddComponent<engine::UIText>();
    }
    // The render quality would otherwise leak into the next test. The settings let go of the store
    // here because the member that owns it is destroyed right after this body.
    ~GameOptionsTest() override {
        engine::setRenderQuality(engine::RenderQuality::Medium);
        engine::Settings::use(nullptr);
    }

    // None of the options writes -1, so after a step or toggle this result can only mean that the
    // key is missing.
    int stored(const std::string& key) { return engine::Settings::GetInt(key, -1); }

    std::unique_ptr<engine::SettingsStore> store;
    GameOptions* options = nullptr;
};

// A tilt sensitivity of 100 % is a factor of 1, which leaves the steering unchanged. The keys are
// checked after the frame to show that displaying a default does not turn it into a stored choice;
// otherwise a later change of default could not reach the player.
TEST_F(GameOptionsTest, AFreshInstallShowsTheDefaultsAndStoresNothing) {
    frames(1);
    EXPECT_EQ(options->musicText->text, "100 %");
    EXPECT_FLOAT_EQ(options->musicSlider->normalizedValue(), 1);
    EXPECT_EQ(options->qualityText->text, "Medium");
    EXPECT_EQ(options->sensitivityText->text, "100 %");
    EXPECT_EQ(options->invertText->text, "Off");
    for (const char* key :
         {"MusicVolume", "EffectsVolume", "GraphicsQuality", "TiltSensitivity", "TiltInvert"})
        EXPECT_FALSE(engine::Settings::HasKey(key)) << key;
    EXPECT_FLOAT_EQ(GameOptions::tiltFactor(), 1);
    EXPECT_FALSE(GameOptions::tiltInverted());
}

// With no stored choice the renderer runs at the program host's default (Medium on the desktop,
// Low in the browser), and a step goes on from it.
TEST_F(GameOptionsTest, AFreshInstallRunsAtTheDevicesDefaultQuality) {
    // The expectations below rest on the host in use here starting at Medium.
    EXPECT_EQ(engine::ProgramHost::current().defaultRenderQuality(), engine::RenderQuality::Medium);
    // The quality is moved away from the default first. Medium after the frame then proves that
    // the component set it, and that it did not just keep what it found.
    engine::setRenderQuality(engine::RenderQuality::High);
    frames(1);
    EXPECT_EQ(engine::renderQuality(), engine::RenderQuality::Medium);
    // Medium is 1, so one step down stores 0, which is Low.
    options->StepGraphicsQuality(-1);
    EXPECT_EQ(stored("GraphicsQuality"), 0);
    EXPECT_EQ(engine::renderQuality(), engine::RenderQuality::Low);
    EXPECT_EQ(options->qualityText->text, "Low");
}

/// A program host whose device starts at a given quality (as the browser page's starts at Low),
/// installed for the test's length.
class QualityHost : public engine::ProgramHost {
  public:
    // The current host is remembered in the initializer list, before the body installs this one.
    // Taken later, it would be this object itself and the destructor could not restore anything.
    explicit QualityHost(engine::RenderQuality quality) : quality_(quality), before_(current()) {
        install(*this);
    }
    // The earlier host is held by reference, so it has to outlive this object.
    ~QualityHost() override { install(before_); }
    engine::RenderQuality defaultRenderQuality() const override { return quality_; }

  private:
    engine::RenderQuality quality_;
    engine::ProgramHost& before_;
};

/// The host's default quality applies while none is stored; a stored choice wins over it.
struct HostQualityCase {
    const char* label;
    engine::RenderQuality hostDefault;
    // Empty means that the key is not written at all, which is different from storing the
    // default's own number.
    std::optional<int> stored;
    engine::RenderQuality runs;
    const char* shown;
};

class HostQuality : public GameOptionsTest,
                    public ::testing::WithParamInterface<HostQualityCase> {};

// The new host must be in place before the first frame, since that is when the default is asked
// for. With a Low host and 1 stored, the game runs at Medium, and a step down then stores 1 - 1 =
// 0.
TEST_P(HostQuality, IsTheStartingQualityUntilThePlayerChooses) {
    const HostQualityCase& c = GetParam();
    QualityHost host(c.hostDefault);
    if (c.stored)
        engine::Settings::SetInt("GraphicsQuality", *c.stored);
    frames(1);
    EXPECT_EQ(engine::renderQuality(), c.runs);
    EXPECT_EQ(options->qualityText->text, c.shown);
    EXPECT_EQ(stored("GraphicsQuality"), c.stored.value_or(-1)) << "the default is not stored";
    options->StepGraphicsQuality(-1);
    // Low cannot go lower, so the expected value stops at 0. When nothing was stored, even this
    // step without effect writes the 0 and makes it the player's own choice.
    EXPECT_EQ(stored("GraphicsQuality"), std::max(static_cast<int>(c.runs) - 1, 0))
        << "a step goes on from the quality in use";
}

// The stored numbers are 0 for Low, 1 for Medium and 2 for High. Each stored choice differs from
// its host's default, so a mix-up of the two would show.
const HostQualityCase kHostQualityCases[] = {
    {"browser, nothing stored", engine::RenderQuality::Low, std::nullopt,
     engine::RenderQuality::Low, "Low"},
    {"high host, nothing stored", engine::RenderQuality::High, std::nullopt,
     engine::RenderQuality::High, "High"},
    {"browser, medium stored", engine::RenderQuality::Low, 1, engine::RenderQuality::Medium,
     "Medium"},
    {"browser, high stored", engine::RenderQuality::Low, 2, engine::RenderQuality::High, "High"},
    {"high host, low stored", engine::RenderQuality::High, 0, engine::RenderQuality::Low, "Low"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostQuality, ::testing::ValuesIn(kHostQualityCases),
                         testsupport::CaseLabel());

// Volumes are stored as whole percentages and handed to the audio system as fractions, so 40
// becomes 0.4.
TEST_F(GameOptionsTest, StoredValuesAreAppliedAtStart) {
    engine::Settings::SetInt("MusicVolume", 40);
    engine::Settings::SetInt("EffectsVolume", 70);
    engine::Settings::SetInt("GraphicsQuality", 0);
    frames(1);
    engine::AudioSystem* audio = engine::AudioSystem::current();
    // The checks below use the pointer, so the test stops here if there is no audio system.
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.7f);
    EXPECT_EQ(engine::renderQuality(), engine::RenderQuality::Low);
    EXPECT_EQ(options->musicText->text, "40 %");
    EXPECT_EQ(options->qualityText->text, "Low");
}

/// A stored value outside its range reads as the nearer end (a step goes on from there).
struct ClampCase {
    const char* name;
    const char* key;
    int stored, reads;
};

class StoredOutOfRange : public GameOptionsTest, public ::testing::WithParamInterface<ClampCase> {};

// Each setting shows its value in a different place, so the key decides where to look. A stored
// music volume of 250 shows as "100 %", and a step of 0 then writes 100 over the 250: it moves
// nothing but still stores the value after limiting.
TEST_P(StoredOutOfRange, ReadsAsTheNearerEnd) {
    const ClampCase& c = GetParam();
    engine::Settings::SetInt(c.key, c.stored);
    frames(1);
    const std::string key = c.key;
    if (key == "MusicVolume") {
        EXPECT_EQ(options->musicText->text, std::to_string(c.reads) + " %");
        options->StepMusicVolume(0);
    } else if (key == "GraphicsQuality") {
        EXPECT_EQ(static_cast<int>(engine::renderQuality()), c.reads);
        options->StepGraphicsQuality(0);
    } else if (key == "TiltSensitivity") {
        EXPECT_FLOAT_EQ(GameOptions::tiltFactor(), static_cast<float>(c.reads) / 100);
        options->StepTiltSensitivity(0);
    } else {
        // Inversion has a toggle and no step, so nothing could write the limited value back
        // unchanged. The test ends before the common check of the store.
        EXPECT_EQ(GameOptions::tiltInverted(), c.reads == 1);
        return;
    }
    EXPECT_EQ(stored(c.key), c.reads) << "a step stores the value in range";
}

// The ranges behind these cases are 0 to 100 for music, 0 to 2 for quality, 50 to 200 for tilt and
// 0 or 1 for inversion.
const ClampCase kClampCases[] = {
    {"LoudMusic", "MusicVolume", 250, 100},
    {"NegativeMusic", "MusicVolume", -5, 0},
    {"QualityAboveHigh", "GraphicsQuality", 7, 2},
    {"QualityBelowLow", "GraphicsQuality", -1, 0},
    {"TiltTooWeak", "TiltSensitivity", 10, 50},
    {"TiltTooStrong", "TiltSensitivity", 900, 200},
    {"InvertTwo", "TiltInvert", 2, 1},
};

// The names are made of letters alone, as GoogleTest requires of parameter names, so they can be
// used as they are.
INSTANTIATE_TEST_SUITE_P(Cases, StoredOutOfRange, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing stored, steps count from the defaults. Each loop after the first takes more steps
// than its range has room for, so it has to run into the end.
TEST_F(GameOptionsTest, StepsStopAtTheEndsOfTheirRanges) {
    frames(1);
    for (int i = 0; i < 3; ++i)
        options->StepMusicVolume(-10);
    EXPECT_EQ(stored("MusicVolume"), 70);
    EXPECT_FLOAT_EQ(engine::AudioSystem::current()->musicVolume(), 0.7f);
    // Five steps up from 70 would reach 120 and stop at 100.
    for (int i = 0; i < 5; ++i)
        options->StepMusicVolume(10);
    EXPECT_EQ(stored("MusicVolume"), 100);
    // Twelve steps down from 100 would reach -20 and stop at 0.
    for (int i = 0; i < 12; ++i)
        options->StepEffectsVolume(-10);
    EXPECT_EQ(stored("EffectsVolume"), 0);
    // One large step is limited like many small ones: Medium is 1, and 1 + 5 stops at 2.
    options->StepGraphicsQuality(5);
    EXPECT_EQ(stored("GraphicsQuality"), 2);
    EXPECT_EQ(engine::renderQuality(), engine::RenderQuality::High);
    EXPECT_EQ(options->qualityText->text, "High");
    // Ten steps down from 100 would reach 0, but tilt stops at 50 so that steering never goes
    // dead.
    for (int i = 0; i < 10; ++i)
        options->StepTiltSensitivity(-10);
    EXPECT_EQ(stored("TiltSensitivity"), 50);
    EXPECT_EQ(options->sensitivityText->text, "50 %");
    options->ToggleTiltInvert();
    EXPECT_EQ(stored("TiltInvert"), 1);
    EXPECT_EQ(options->invertText->text, "On");
    options->ToggleTiltInvert();
    EXPECT_EQ(stored("TiltInvert"), 0);
}

}  // namespace
