/*
 * Checks how asset files under a data root are validated and how they take the place of generated
 * assets. A test first fills the root with copied fixtures or hand-written bytes, then either
 * compares the error strings from library.validateAll() or calls AssetFiles::provide and looks at
 * what Assets, ModelLibrary and ClipFiles hold afterwards. Those registries are static and shared
 * by the whole process, so the tests that call provide clear the model library before they end.
 */
#include "engine/data/AssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/ClipFiles.h"
#include "engine/core/Assets.h"
#include "engine/render/Model.h"
#include "engine/render/ModelLibrary.h"
#include "tests/support/DataTest.h"

namespace {

using testsupport::DataTest;

/// Carries a model reference, as a mesh renderer does.
class ModelProbe : public engine::Component {
  public:
    engine::Model model;
    static void Reflect(engine::TypeBuilder<ModelProbe>& t) {
        t.field("model", &ModelProbe::model);
    }
};

class AssetFilesTest : public DataTest {
  protected:
    // The registry is global while the constructor runs once per test, so the same type is added
    // under the same name again and again.
    AssetFilesTest() { engine::TypeRegistry::global().add<ModelProbe>("AssetModelProbe"); }

    /// Copies a fixture asset file into the data root.
    void copyFixture(const std::string& relative, const std::string& as = "") {
        // The second argument can rename the copy: "sounds/tone.ogg" stored as "sounds/rotor.ogg"
        // becomes the clip "rotor", since the file name without its extension is the asset's name.
        const std::filesystem::path to =
            std::filesystem::path(root.path()) / (as.empty() ? relative : as);
        // copy_file creates no folders, and without options it throws when the target exists, so a
        // test can copy to each destination once.
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::string(RF_FIXTURE_DIR) + "/assets/" + relative, to);
    }
    /// A scene whose objects refer to the models named.
    void writeSceneWithModels(const std::vector<std::string>& models) {
        std::string objects;
        // Objects are named after their models, and the comma is put only before the second and
        // later ones, so an empty list still gives valid JSON.
        for (const std::string& m : models)
            objects += std::string(objects.empty() ? "" : ", ") + R"({"name": ")" + m +
                       R"(", "components": [{"type": "AssetModelProbe", "model": {"model": ")" + m +
                       R"("}}]})";
        writeScenes({{"One", R"({"objects": [)" + objects + "]}"}});
    }
    // Counts the messages that contain the part, not its occurrences, so 1 means that exactly one
    // message speaks of it.
    std::size_t mentions(const std::vector<std::string>& errors, const std::string& part) {
        return std::size_t(std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(part) != std::string::npos;
        }));
    }
};

TEST_F(AssetFilesTest, GoodAssetFilesAndTheirReferencesPass) {
    writeSceneWithModels({"tiny"});
    copyFixture("models/tiny.glb");
    copyFixture("textures/corners.png");
    copyFixture("sounds/tone.ogg");
    copyFixture("sounds/stereo16.wav");
    // Comparing with an empty vector, instead of testing for emptiness, prints the unexpected
    // messages on failure.
    EXPECT_EQ(library.validateAll(), std::vector<std::string>{});
}

TEST_F(AssetFilesTest, AModelWithoutItsFileIsAnErrorNamingTheSceneAndTheFile) {
    // Only "tiny" gets its file below, so the single error has to come from "gunship".
    writeSceneWithModels({"tiny", "gunship"});
    copyFixture("models/tiny.glb");
    const std::vector<std::string> errors = library.validateAll();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], root.path() + "/scenes/One.json: the model \"gunship\" has no file " +
                             root.path() + "/models/gunship.glb");
}

TEST_F(AssetFilesTest, EveryBadAssetFileIsReportedByName) {
    // An empty but valid scene keeps the scene checks quiet, so the count at the end covers asset
    // files alone.
    writeScenes({{"One", R"({"objects": []})"}});
    // The glb, wav and ogg files begin with their formats' real signatures, so a check of the
    // leading bytes alone would not reject them.
    write("models/broken.glb", "glTF and then nothing");
    write("textures/broken.png", "not a picture");
    write("sounds/broken.wav", "RIFF....WAVE");
    write("sounds/broken.ogg", "OggS");
    write("sounds/notes.txt", "hello");
    // Its contents are no picture either, yet the file may add just one message.
    write("textures/bad:name.png", "x");
    // Two extensions with one stem claim the same asset name; the ogg keeps it and the wav is
    // reported as the second file.
    copyFixture("sounds/tone.ogg", "sounds/twice.ogg");
    copyFixture("sounds/mono8.wav", "sounds/twice.wav");
    const std::vector<std::string> errors = library.validateAll();
    for (const char* file :
         {"/models/broken.glb: ", "/textures/broken.png: ", "/sounds/broken.wav: ",
          "/sounds/broken.ogg: ", "/sounds/notes.txt: not an asset file",
          "/textures/bad:name.png: ", "/sounds/twice.wav: a second file for the asset \"twice\""})
        EXPECT_EQ(mentions(errors, root.path() + file), 1u) << file;
    // One message for each name in the list above, so twice.ogg itself must not be reported.
    EXPECT_EQ(errors.size(), 7u);
}

TEST_F(AssetFilesTest, FilesReplaceGeneratedAssetsAndSoundsAreDecodedOnlyWhenPlayed) {
    copyFixture("models/tiny.glb");
    copyFixture("textures/corners.png");
    copyFixture("sounds/tone.ogg", "sounds/rotor.ogg");
    // Both clips are added before provide runs: "rotor" has a file that must replace it, "gun" has
    // none and must survive.
    engine::Assets::addClip({"rotor", 22050, std::vector<float>(100, 0.5f)});
    engine::Assets::addClip({"gun", 22050, std::vector<float>(100, 0.5f)});
    engine::AssetFiles(root.path()).provide(true);
    EXPECT_TRUE(engine::ModelLibrary::has("tiny"));
    EXPECT_EQ(engine::ModelLibrary::names(), std::vector<std::string>{"tiny"});
    EXPECT_EQ(engine::Assets::texture("corners")->width, 2);
    const engine::AudioClip rotor = engine::Assets::clip("rotor");
    // The generated clip would last 100 / 22050, about 0.005 s, so a length near 0.1 s can only
    // come from the file.
    EXPECT_NEAR(rotor->length(), 0.1f, 0.005f);
    // Until it is decoded, the clip holds zeros for the full length of the file.
    EXPECT_EQ(*std::max_element(rotor->samples.begin(), rotor->samples.end()), 0.0f);
    EXPECT_EQ(engine::ClipFiles::fileOf(rotor), root.path() + "/sounds/rotor.ogg");
    const std::vector<float> played = engine::ClipFiles::decode(rotor);
    EXPECT_EQ(played.size(), rotor->samples.size());
    EXPECT_GT(*std::max_element(played.begin(), played.end()), 0.3f);
    // A generated clip decodes nothing: its samples are its own.
    EXPECT_EQ(engine::ClipFiles::decode(engine::Assets::clip("gun")), std::vector<float>{});
    // Adding a clip under the same name again cuts its tie to the file.
    engine::Assets::addClip({"rotor", 22050, std::vector<float>(100, 0.5f)});
    EXPECT_EQ(engine::ClipFiles::fileOf(engine::Assets::clip("rotor")), "");
    // A model left in the static library would show up in later tests of the same process.
    engine::ModelLibrary::clear();
}

TEST_F(AssetFilesTest, WithoutPicturesSoundsAreSilentAtTheirFilesLengthAndPicturesAreNotRead) {
    copyFixture("sounds/tone.ogg", "sounds/tone.ogg");
    copyFixture("sounds/stereo16.wav", "sounds/beep.wav");
    copyFixture("textures/corners.png", "textures/unread.png");
    engine::AssetFiles(root.path()).provide(false);
    // The second length is 100 / 11025, about 0.009 s, and the tolerance of 0.002 s still tells it
    // from an empty clip.
    for (const auto& [name, length] : {std::pair{"tone", 0.1f}, {"beep", 100.0f / 11025.0f}}) {
        const engine::AudioClip clip = engine::Assets::clip(name);
        EXPECT_NEAR(clip->length(), length, 0.002f) << name;
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) {
            return s == 0.0f;
        })) << name;
    }
    EXPECT_FALSE(engine::Assets::hasTexture("unread"));
    engine::ModelLibrary::clear();
}

}  // namespace
