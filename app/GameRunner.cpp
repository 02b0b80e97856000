/*
 * Carries a run from its options to its exit status. The constructor fills the registries, start()
 * builds store, data, window, engine systems and scene in that order, and run() then hands control
 * to a script or loops over frame(). Scripts, runFrames() and runSeconds() rely on frame() as the
 * one step that advances the engine, counts frames and collects tags. The engine holds raw
 * pointers to the input and the data library, which this object owns, so they must outlive it.
 */
#include "app/GameRunner.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include "app/Autopilot.h"
#include "app/DataRoot.h"
#include "app/FrontendAutomation.h"
#include "app/GameplayAutomation.h"
#include "app/OverlaySection.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "app/StateDocument.h"
#include "app/UiAutomation.h"
#include "app/WindowedSession.h"
#include "engine/ads/registerAds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextChecks.h"
#include "engine/data/AssetFiles.h"
#include "engine/installEngine.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/ProgramHost.h"
#include "engine/platform/registerPlatform.h"
#include "engine/platform/sdl/WindowedHost.h"
#include "engine/registerEngine.h"
#include "engine/render/TextureSynthesizer.h"
#include "engine/store/Settings.h"
#include "game/register.h"

namespace app {

// The frame time is read from options_, since the parameter has already been moved from. This
// works because options_ is declared before frameTime_ and so is initialized first.
GameRunner::GameRunner(RunOptions options) : options_(std::move(options)), frameTime_(options_.dt) {
    if (options_.dataRoot.empty())
        options_.dataRoot = defaultDataRoot();
    engine::registerEngineTypes();
    game::registerGameTypes();
    addFrameCommands();
    addObjectCommands();
    addStateCommands();
    addCoreSections();
    addOverlaySection();
    addFlightCommands();
    addUiCommands();
    addGameStateSections();
    addFrontendAutomation();
    addAutopilotCommand();
}

GameRunner::~GameRunner() {
    // The scene's last hooks may still reach the store and the templates.
    engine_.reset();
    // The window goes after the engine, which may hold audio and platform backends made by the
    // window's host. Member order alone would destroy the window first, hence the explicit resets.
    windowed_.reset();
    // A runner that never started has put no store in use, so it leaves the current one alone.
    // Otherwise the global pointer is withdrawn before store_ is freed.
    if (store_)
        engine::Settings::use(nullptr);
}

int GameRunner::run() {
    // The constructor has already tried the default folder, so an empty root here means that none
    // was found.
    if (options_.dataRoot.empty()) {
        std::cerr << "rotorfall: " << missingDataMessage() << "\n";
        return 1;
    }
    if (options_.checkData)
        return checkData();
    Script script;
    std::string error;
    const bool scripted = !options_.script.empty();
    // The script is parsed in full before anything starts, so a typing error in its last line is
    // reported without playing a frame.
    if (scripted && !Script::load(options_.script, script, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    int status = 0;
    if (!start(error, status)) {
        std::cerr << "rotorfall: " << engine::cutForMessage(error) << "\n";
        return status;
    }
    if (scripted) {
        status = script.run(*this);
    } else {
        // A headless run without a frame count goes on until the game quits or the user stops it.
        if (!windowed_ && !options_.frames)
            std::cerr
                << "rotorfall: running headless with no end; press Ctrl+C to stop it (--frames N "
                   "or --script FILE end a run by themselves)\n";
        while (frame()) {
        }
    }
    // The window is finished after a failed script too. A failure here turns status 0 into 2 but
    // keeps an earlier one: a script that ended with 1 still returns 1.
    if (windowed_ && !windowed_->finish(error)) {
        std::cerr << "rotorfall: " << error << "\n";
        status = status == 0 ? 2 : status;
    }
    // The dump is also written when the script failed, and then shows the state at the point of
    // failure.
    if (!options_.dump.empty() && !writeState(options_.dump, error)) {
        std::cerr << "rotorfall: " << error << "\n";
        return status == 0 ? 2 : status;
    }
    return status;
}

// Works on a library of its own and needs no start(): no store, engine or window is created.
int GameRunner::checkData() {
    engine::DataLibrary library(options_.dataRoot);
    std::vector<std::string> errors = library.validateAll();
    for (const std::string& e : errors)
        std::cerr << engine::cutForMessage(e) << "\n";
    if (!errors.empty()) {
        std::cerr << "rotorfall: " << errors.size() << " data error(s) in " << options_.dataRoot
                  << "\n";
        return 1;
    }
    std::cout << "rotorfall: the data in " << options_.dataRoot << " is valid ("
              << library.scenes().size() << " scenes)\n";
    return 0;
}

bool GameRunner::start(std::string& error, int& status) {
    engine::Log::clear();
    engine::Log::setVerbose(options_.verbose);

    // A given seed wins; otherwise a headless run uses 1, so that it repeats, and a windowed run
    // takes the clock. The choice rests on the headless option, so a run that falls back to
    // headless later keeps its clock seed.
    seed_ = 1;
    if (options_.seed)
        seed_ = *options_.seed;
    else if (!options_.headless)
        seed_ =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Random::seed(seed_);

    store_ = options_.memoryStore
                 ? engine::SettingsStore::openInMemory()
                 : engine::SettingsStore::openInDirectory(
                       options_.dataDir.empty() ? engine::SettingsStore::defaultDirectory()
                                                : options_.dataDir);
    // Where the program's files do not last by themselves (a page's), its host keeps the store.
    store_->onWritten([] { engine::ProgramHost::current().storeWritten(); });
    // The store is put in use before any engine system or scene exists, so code they run can
    // already reach the settings.
    engine::Settings::use(store_.get());

    data_ = std::make_unique<engine::DataLibrary>(options_.dataRoot);
    // From here on a failure counts as bad data unless a branch sets 2 itself. Success must
    // therefore set 0 at the end.
    status = 1;
    if (!data_->readSceneList(error))
        return false;
    if (data_->scenes().empty()) {
        error = options_.dataRoot + "/scenes/list.json: the scene list is empty";
        return false;
    }
    engine_ = std::make_unique<engine::Engine>();
    if (!options_.headless) {
        windowed_ = std::make_unique<WindowedSession>(*this);
        // A window that cannot open is no failure: the pointer is reset, and each later test of
        // windowed_ takes the headless path. A recording that cannot start does end the run, with
        // status 2.
        if (!windowed_->open(error)) {
            // No display here (a server, CI): the run still happens, headless.
            std::cerr << "rotorfall: " << error << "; running headless\n";
            windowed_.reset();
            error.clear();
        } else if (!windowed_->startRecording(error)) {
            status = 2;
            return false;
        }
    }
    if (!windowed_ && !options_.record.empty())
        std::cerr << "rotorfall: --record records a windowed run; this run is not recorded\n";
    if (!windowed_ && !options_.screenshot.empty())
        std::cerr << "rotorfall: --screenshot needs the windowed mode; no screenshot is saved\n";
    engine::TextureSynthesizer::provideAll();
    // Asset files replace generated assets of their name; a headless run reads no pixels or
    // samples of them.
    engine::AssetFiles(options_.dataRoot).provide(windowed_ != nullptr);
    engine::installEngineSystems(*engine_,
                                 windowed_ ? windowed_->host().createAudioBackend() : nullptr);
    // The ad service the run asked for (scripts drive the scripted one), then the platform.
    engine::installAds(*engine_, options_.ads == "scripted" ? engine::AdServiceKind::Scripted
                                                            : engine::AdServiceKind::Simulated);
    engine::installPlatform(*engine_,
                            windowed_ ? windowed_->host().createPlatformBackend() : nullptr);
    engine_->setInputBackend(&input_);
    engine_->setSceneDrawn(windowed_ != nullptr);
    if (!windowed_)
        engine_->setScreenSize(options_.width, options_.height);
    engine_->setSceneList(data_->sceneNames());
    engine_->setSceneSource(data_.get());
    engine_->setTemplateSource(data_.get());

    const std::string scene =
        options_.scene.empty() ? data_->scenes().front().name : options_.scene;
    // The name is looked up before loading so that a mistyped --scene gives status 2, while a
    // listed scene that fails to load keeps status 1.
    if (engine_->sceneIndex(scene) < 0) {
        error = "--scene: no scene \"" + scene + "\" in the scene list of " + options_.dataRoot;
        status = 2;
        return false;
    }
    std::string why;
    if (!engine_->loadSceneNow(scene, &why)) {
        error = "the start scene \"" + scene + "\" cannot be loaded";
        return false;
    }
    // Tags of the start scene are noted now, since an object could lose its tag or go inactive
    // during the first frame.
    noteTags();
    status = 0;
    return true;
}

bool GameRunner::ended() const {
    // A limit of 0 is a real limit and ends the run before its first frame; only an unset one
    // means no limit. The engine is dereferenced here, so start() must have come first.
    return (options_.frames && framesRun_ >= *options_.frames) || engine_->quitRequested();
}

bool GameRunner::frame() {
    // The end is tested before the window begins a frame, so each frame begun with success also
    // reaches endFrame().
    if (ended() || (windowed_ && !windowed_->beginFrame()))
        return false;
    engine_->frame(frameTime_);
    ++framesRun_;
    if (windowed_)
        windowed_->endFrame();
    noteTags();
    return true;
}

bool GameRunner::runFrames(long long n) {
    // With n of zero or less no frame runs and the result is true, even if the run is already
    // over.
    for (long long i = 0; i < n; ++i) {
        if (!frame())
            return false;
    }
    return true;
}

bool GameRunner::runSeconds(double seconds) {
    const double until = engine_->clock().realTime + seconds;
    // The small tolerance absorbs rounding in the summed clock. Ten double steps of 0.1, for
    // instance, add up to 0.9999999999999999, and a plain comparison with 1.0 would run an
    // eleventh frame.
    while (engine_->clock().realTime < until - 1e-9) {
        if (!frame())
            return false;
    }
    return true;
}

void GameRunner::noteTags() {
    for (std::string_view tag : engine_->world().activeTags()) {
        // The set compares string views directly, so a string is allocated only for a tag not seen
        // before.
        if (!seenTags_.contains(tag))
            seenTags_.emplace(tag);
    }
}

nlohmann::json GameRunner::state() const {
    return StateDocument::build(*this);
}

bool GameRunner::writeState(const std::string& file, std::string& error) const {
    const std::string text = jsonText(state(), 2) + "\n";
    if (file == "-") {
        std::cout << text << std::flush;
        return true;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the stream test below.
    out.close();
    if (!out) {
        error = "cannot write the state to \"" + file + "\"";
        return false;
    }
    return true;
}

}  // namespace app
