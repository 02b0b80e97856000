/*
 * Loads a tiny binary glTF model and checks its nodes, mirrored geometry, materials and animation,
 * then checks that damaged files are refused with a fitting error. Most damaged files are the good
 * one with a piece of its JSON swapped and the sizes repaired, so that the loader gets past the
 * file's framing and meets the intended fault. The last test covers ModelLibrary, which shares its
 * named models across the process and is therefore cleared before and after use.
 */
#include "engine/render/ModelFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/ModelLibrary.h"
#include "tests/support/BadFileCase.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

namespace {

using Bad = testsupport::BadFileCase;

const std::string kTiny = std::string(RF_FIXTURE_DIR) + "/assets/models/tiny.glb";

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and cannot be used in a
// function that returns one. After a failed load the callers still get a model.
engine::ModelData loadTiny() {
    engine::ModelData model;
    std::string error;
    EXPECT_TRUE(engine::ModelFile::load(kTiny, "tiny", model, error)) << error;
    return model;
}

TEST(ModelFileTest, ReadsTheNodeHierarchyWithItsNames) {
    const engine::ModelData model = loadTiny();
    EXPECT_EQ(model.name, "tiny");
    // Stops here on a wrong count, before the nodes are indexed.
    ASSERT_EQ(model.nodes.size(), 2u);
    EXPECT_EQ(model.nodes[0].name, "Body");
    EXPECT_EQ(model.nodes[0].parent, -1);
    // Returns an index into nodes, or -1 for an unknown name; -1 also marks a node without a
    // parent.
    EXPECT_EQ(model.findNode("Rotor"), 1);
    EXPECT_EQ(model.nodes[1].parent, 0);
    EXPECT_EQ(model.findNode("Tail"), -1);
    // The rotor node sits one unit above the body.
    EXPECT_FLOAT_EQ(model.nodes[1].local[3].y, 1.0f);
    // Counts the whole model: 24 triangles is two boxes' worth at 12 a box.
    EXPECT_EQ(model.triangleCount(), 24u);
}

TEST(ModelFileTest, MirrorsXIntoTheEnginesFrameKeepingFacesOutward) {
    const engine::ModelData model = loadTiny();
    const engine::Mesh& body = *model.nodes[0].parts.at(0).mesh;
    // The body box spans glTF x 0..1 (the model's left), which is the engine's -1..0.
    float minX = 1e9f, maxX = -1e9f;
    for (const engine::Vec3& p : body.positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_FLOAT_EQ(minX, -1.0f);
    EXPECT_FLOAT_EQ(maxX, 0.0f);
    ASSERT_EQ(body.normals.size(), body.positions.size());
    ASSERT_EQ(body.uvs.size(), body.positions.size());
    for (std::size_t t = 0; t + 2 < body.indices.size(); t += 3) {
        const engine::Vec3 a = body.positions[body.indices[t]];
        const engine::Vec3 b = body.positions[body.indices[t + 1]];
        const engine::Vec3 c = body.positions[body.indices[t + 2]];
        // Mirroring one axis reverses the winding of a triangle, so the loader has to swap its
        // index order as well as negate x. With one done and not the other, this product would be
        // negative.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), body.normals[body.indices[t]]), 0.0f)
            << "triangle " << t / 3;
    }
}

TEST(ModelFileTest, ReadsMaterialsWithColourPictureAndEmission) {
    const engine::ModelData model = loadTiny();
    ASSERT_EQ(model.materials.size(), 2u);
    const engine::ModelMaterial& red = model.materials[0];
    EXPECT_EQ(red.baseColor, (engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(red.baseTexture);
    EXPECT_EQ(red.baseTexture->width, 2);
    // 2 x 2 pixels at four bytes each.
    EXPECT_EQ(red.baseTexture->rgba.size(), 16u);
    EXPECT_EQ(red.emissive, engine::Vec3(0));
    const engine::ModelMaterial& glow = model.materials[1];
    // A material without a picture has an empty texture pointer, so it must be tested before use.
    EXPECT_FALSE(glow.baseTexture);
    EXPECT_EQ(glow.emissive, engine::Vec3(1, 0.5f, 0));
    // A part refers to its material by index into the model's list.
    EXPECT_EQ(model.nodes[0].parts[0].material, 0);
    EXPECT_EQ(model.nodes[1].parts[0].material, 1);
}

TEST(ModelFileTest, ReadsAnimationsAsNodeRotationsInTheEnginesFrame) {
    const engine::ModelData model = loadTiny();
    ASSERT_EQ(model.animations.size(), 1u);
    const engine::ModelAnimation* spin = model.findAnimation("spin");
    ASSERT_TRUE(spin);
    EXPECT_EQ(model.findAnimation("walk"), nullptr);
    EXPECT_FLOAT_EQ(spin->length, 1.0f);
    ASSERT_EQ(spin->tracks.size(), 1u);
    const engine::ModelTrack& track = spin->tracks[0];
    EXPECT_EQ(track.node, model.findNode("Rotor"));
    // The same one-unit offset as in the node's own matrix, so turning leaves the rotor in its
    // place.
    EXPECT_EQ(track.translation, engine::Vec3(0, 1, 0));
    // Two keys, at 0 and 1 s, so rotations[1] below is the pose at the end of the clip.
    ASSERT_EQ(track.times, (std::vector<float>{0, 1}));
    // A quarter turn taking glTF's +z to its +x (the engine's -x): mirrored, it turns about -y.
    const engine::Vec3 ahead = track.rotations[1] * engine::Vec3(0, 0, 1);
    EXPECT_NEAR(ahead.x, -1.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, 0.0f, 1e-5f);
}

std::string tinyBytes() {
    std::ifstream in(kTiny, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t word(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Copies the bytes because the offset may not be aligned for a 32-bit read. The word is taken
    // in the host's byte order, which must be little-endian to match glTF; at + 4 must not pass
    // the end.
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

std::string wordBytes(std::uint32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}

// The tiny model with a piece of its JSON chunk replaced, the chunk and file sizes made good.
std::string tinyEdited(const std::string& from, const std::string& to) {
    const std::string bytes = tinyBytes();
    // A binary glTF file starts with 12 bytes of magic, version and total size. The JSON chunk
    // follows, with its length at 12, its type at 16 and its text from 20.
    const std::uint32_t jsonLength = word(bytes, 12);
    std::string json = bytes.substr(20, jsonLength);
    // Finds the first match, so that one alone is replaced. If the piece is missing, the result is
    // empty, since returning the unedited bytes would give a model that loads.
    const std::size_t at = json.find(from);
    if (at == std::string::npos)
        return "";
    json.replace(at, from.size(), to);
    // Chunks must end on a multiple of four bytes, and JSON is padded with spaces. 101 bytes get 3
    // spaces; the outer % 4 makes that 0, not 4, for 100 bytes.
    json.append((4 - json.size() % 4) % 4, ' ');
    const std::string rest = bytes.substr(20 + jsonLength);
    // File header, JSON chunk header, the new text, and the remaining chunks with their own
    // headers.
    const auto total = std::uint32_t(12 + 8 + json.size() + rest.size());
    // Keeps the magic, version and chunk type as they were and writes the two sizes anew.
    return bytes.substr(0, 8) + wordBytes(total) + wordBytes(std::uint32_t(json.size())) +
           bytes.substr(16, 4) + json + rest;
}

class BadModelTest : public ::testing::TestWithParam<testsupport::BadFileCase> {};

TEST_P(BadModelTest, IsAnErrorNamingTheFile) {
    testsupport::TempDir dir;
    const std::string path = GetParam().writeInto(dir);
    engine::ModelData model;
    std::string error;
    EXPECT_FALSE(engine::ModelFile::load(path, "model", model, error));
    GetParam().expectNamed(error, path);
    // The check without loading must report the same text as the load.
    EXPECT_EQ(engine::ModelFile::check(path), error);
}

// The huge count is 2^62: multiplied by a 4-byte element size it wraps to 0 in 64 bits, so a
// bounds test that multiplies first would let it through. The node loop makes node 0 its own
// child. The file cut to 200 bytes still states its full size in the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadModelTest,
    ::testing::Values(
        Bad{"missing", "gone.glb", "", "cannot open"},
        Bad{"not glTF", "zip.glb", "PK\x03\x04 a zip file", "not a binary glTF file"},
        Bad{"cut short", "cut.glb", tinyBytes().substr(0, 200), "Invalid glTF binary"},
        Bad{"outside buffer", "outside.glb",
            tinyEdited("\"buffers\":[{", "\"buffers\":[{\"uri\":\"../secret.bin\","),
            "refers to the outside file \"../secret.bin\""},
        Bad{"index past its vertices", "count.glb", tinyEdited("\"count\":36", "\"count\":99"),
            "reaches past its buffer"},
        Bad{"huge count", "huge.glb", tinyEdited("\"count\":36", "\"count\":4611686018427387904"),
            "reaches past its buffer"},
        Bad{"node loop", "loop.glb", tinyEdited("\"children\":[1]", "\"children\":[0]"),
            "appears twice"},
        Bad{"stepped animation", "step.glb",
            tinyEdited("\"interpolation\":\"LINEAR\"", "\"interpolation\":\"STEP\""),
            "animation \"spin\": STEP interpolation is not supported"},
        Bad{"animated node missing", "animated.glb",
            tinyEdited("\"node\":1,\"path\"", "\"node\":7,\"path\""),
            "animation \"spin\" turns a node that is not in the scene"},
        Bad{"fewer rotations than keys", "keys.glb", tinyEdited("\"count\":2,", "\"count\":1,"),
            "needs as many rotations as rising key times"}),
    testsupport::CaseLabel());

TEST(ModelLibraryTest, ReadsAModelOnceAndReportsABadFileOnce) {
    engine::Log::setPrinting(false);
    engine::Log::clear();
    testsupport::TempDir dir;
    const std::string bad = dir.path() + "/bad.glb";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library reads it.
    std::ofstream(bad) << "glTF but nothing else";
    engine::ModelLibrary::clear();
    engine::ModelLibrary::add("tiny", kTiny);
    engine::ModelLibrary::add("bad", bad);
    EXPECT_TRUE(engine::ModelLibrary::has("tiny"));
    EXPECT_FALSE(engine::ModelLibrary::has("../tiny"));
    auto first = engine::ModelLibrary::get("tiny");
    ASSERT_TRUE(first);
    // The same pointer means that the model is shared and not read a second time.
    EXPECT_EQ(engine::ModelLibrary::get("tiny"), first);
    EXPECT_FALSE(engine::ModelLibrary::get("bad"));
    // Asked for again on purpose: a failure is remembered too, so the counts below stay at one
    // message for two requests.
    EXPECT_FALSE(engine::ModelLibrary::get("bad"));
    EXPECT_FALSE(engine::ModelLibrary::get("nobody"));
    EXPECT_FALSE(engine::ModelLibrary::get("nobody"));
    EXPECT_EQ(engine::Log::count(bad + ": "), 1);
    EXPECT_EQ(engine::Log::count("model \"nobody\""), 1);
    // Leaves no names behind for later tests in this process.
    engine::ModelLibrary::clear();
    engine::Log::setPrinting(true);
}

}  // namespace
