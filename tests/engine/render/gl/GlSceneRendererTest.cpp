#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlScreenshot.h"
#include "tests/support/XvfbDisplay.h"

namespace engine::gl {
namespace {

constexpr int kSize = 96;

std::array<int, 3> pixel(const std::vector<std::uint8_t>& rgba, int x, int y) {
    const std::size_t i = (std::size_t(y) * kSize + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

// A GL window on the tests' X server and a scene of a camera looking along +z at a green sky.
class GlSceneRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RF_REQUIRE_DISPLAY();
        testsupport::XvfbDisplay::shared().useInThisProcess();
        Log::setPrinting(false);
        std::string error;
        ASSERT_TRUE(window.open(WindowOptions{"test", kSize, kSize, false, false, false}, error))
            << error;
        ASSERT_TRUE(renderer.init(ShaderDialect::Desktop330, error)) << error;
        engine.setScreenSize(kSize, kSize);
        GameObject* camera = engine.world().create("Main Camera");
        camera->setTag("MainCamera");
        camera->AddComponent<Camera>();
        look = engine.world().create("Look")->AddComponent<RenderSettings>();
        look->skyColor = Color{0.1f, 0.8f, 0.2f, 1};
        // A haze of the sky's own colour (and no fog to thicken it): one colour all over.
        look->fog = true;
        look->fogDensity = 0;
        look->fogColor = look->skyColor;
        look->ambientLight = Color{1, 1, 1, 1};  // full ambient: meshes show their colour
    }
    void TearDown() override {
        setRenderQuality(RenderQuality::Medium);
        Log::setPrinting(true);
    }

    MeshRenderer* add(PrimitiveType mesh, Vec3 position, Color color, float scale = 1) {
        GameObject* object = engine.world().create("Thing");
        object->transform().setPosition(position);
        object->transform().setLocalScale(Vec3(scale));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material.color = color;
        return renderer;
    }
    std::vector<std::uint8_t> draw() {
        renderer.draw(engine.world(), kSize, kSize, 0);
        return readFramebuffer(kSize, kSize);
    }

    // A sun shining straight down (along +y turned by pitch degrees about x) with no ambient.
    void sunFromAbove(float pitch = 90) {
        GameObject* sun = engine.world().create("Sun");
        sun->transform().setEulerAngles({pitch, 0, 0});
        sun->AddComponent<Light>()->color = Color{1, 1, 1, 1};
        look->ambientLight = Color{0, 0, 0, 1};
    }
    void aimCamera(Vec3 position, Vec3 eulerDegrees) {
        Transform& view = engine.world().find("Main Camera")->transform();
        view.setPosition(position);
        view.setEulerAngles(eulerDegrees);
    }
    static int brightness(const std::array<int, 3>& rgb) { return rgb[0] + rgb[1] + rgb[2]; }
    // The pixel a world point shows in.
    static std::array<int, 3> pixelAt(const std::vector<std::uint8_t>& frame, Vec3 world) {
        const Vec3 at = Camera::main()->WorldToViewportPoint(world);
        return pixel(frame, std::clamp(int(at.x * kSize), 0, kSize - 1),
                     std::clamp(int((1 - at.y) * kSize), 0, kSize - 1));
    }

    Engine engine;
    SdlWindow window;
    GlSceneRenderer renderer;
    RenderSettings* look = nullptr;
};

TEST_F(GlSceneRendererTest, DrawsMeshesInTheirColourOverTheSky) {
    add(PrimitiveType::Box, {0, 0, 10}, Color{1, 0, 0, 1}, 3);
    const auto frame = draw();
    const auto middle = pixel(frame, kSize / 2, kSize / 2);
    EXPECT_GT(middle[0], 200);
    EXPECT_LT(middle[1], 60);
    const auto corner = pixel(frame, 2, 2);
    EXPECT_NEAR(corner[0], 26, 2);
    EXPECT_NEAR(corner[1], 204, 2);
    EXPECT_NEAR(corner[2], 51, 2);
}

TEST_F(GlSceneRendererTest, BatchesEveryPrimitiveIntoOneDrawCall) {
    for (int i = 0; i < 150; ++i) {
        add(PrimitiveType::Box, {float(i % 15) - 7, float(i / 15) - 5, 30}, Color{1, 0, 0, 1});
        add(PrimitiveType::Sphere, {float(i % 15) - 7, float(i / 15) - 5, 40}, Color{0, 0, 1, 1});
    }
    add(PrimitiveType::Box, {0, 0, 20}, Color{1, 1, 1, 0.5f});  // see-through: its own batch
    draw();
    EXPECT_EQ(renderer.stats().drawCalls, 3);
    EXPECT_EQ(renderer.stats().meshInstances, 301);
}

TEST_F(GlSceneRendererTest, SeaAndParticlesTakeOneDrawCallEach) {
    GameObject* sea = engine.world().create("Sea");
    sea->setTag("water");
    sea->transform().setPosition({0, -5, 50});
    sea->transform().setLocalScale({20, 1, 20});
    sea->AddComponent<MeshRenderer>()->material.color = Color{0, 0.3f, 0.5f, 1};
    GameObject* smoke = engine.world().create("Smoke");
    smoke->transform().setPosition({0, 0, 20});
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->Emit(40);
    const auto frame = draw();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_EQ(renderer.stats().particles, 40);
    const auto water = pixel(frame, kSize / 2, kSize - 4);  // below the horizon
    EXPECT_GT(water[2], water[0] + 30);
}

TEST_F(GlSceneRendererTest, TheSkyFadesFromTheHazeAtTheHorizonToItsColourOverhead) {
    look->fogColor = Color{0.9f, 0.6f, 0.3f, 1};
    aimCamera({0, 0, 0}, {-28, 0, 0});  // looking up, the horizon just above the bottom
    const auto frame = draw();
    const auto high = pixel(frame, kSize / 2, 2);
    const auto low = pixel(frame, kSize / 2, kSize - 2);
    // Overhead green sky; at the horizon the orange haze.
    EXPECT_GT(high[1], high[0] + 60);
    EXPECT_GT(low[0], low[2] + 60);
    EXPECT_GT(low[0], high[0] + 60);
}

TEST_F(GlSceneRendererTest, TerrainShowsItsReliefInTheSunlight) {
    // A ridge along z: its two flanks face the low sun from the left and turn from it.
    GameObject* ground = engine.world().create("Ground");
    auto* terrain = ground->AddComponent<TerrainCollider>();
    terrain->resolution = 9;
    terrain->size = {80, 30, 80};
    terrain->heights.assign(81, 0);
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 9; ++x)
            terrain->heights[std::size_t(z * 9 + x)] = 1 - std::abs(float(x) - 4) / 4;
    ground->transform().setPosition({-40, -20, 10});
    ground->AddComponent<MeshRenderer>()->mesh = PrimitiveType::Heightfield;
    sunFromAbove(30);
    GameObject* sun = engine.world().find("Sun");
    sun->transform().setEulerAngles({30, 90, 0});  // travelling towards +x: lights the left flank
    aimCamera({0, 30, -20}, {45, 0, 0});
    const auto frame = draw();
    // Both flanks 15 units from the crest, 18.75 units up the ridge.
    const auto litFlank = pixelAt(frame, {-15, -1.25f, 40});
    const auto darkFlank = pixelAt(frame, {15, -1.25f, 40});
    EXPECT_GT(brightness(litFlank), brightness(darkFlank) + 120);
}

TEST_F(GlSceneRendererTest, SunShadowsFallAtMediumQualityAndNotAtLow) {
    add(PrimitiveType::Plane, {0, -10, 30}, Color{1, 1, 1, 1}, 10);
    add(PrimitiveType::Box, {0, 0, 30}, Color{1, 0, 0, 1}, 4)
        ->gameObject()
        .transform()
        .setPosition({6, 0, 30});
    sunFromAbove();
    aimCamera({0, 20, 10}, {45, 0, 0});
    // The ground under the box (in view past its near edge), and as far to the other side.
    const auto shadowed = [&] { return brightness(pixelAt(draw(), {6, -10, 29})); };
    const auto open = [&] { return brightness(pixelAt(draw(), {-6, -10, 29})); };
    setRenderQuality(RenderQuality::Medium);
    EXPECT_LT(shadowed(), open() - 200);
    EXPECT_GT(renderer.stats().shadowMapSize, 1);
    setRenderQuality(RenderQuality::Low);
    EXPECT_NEAR(shadowed(), open(), 30);
    EXPECT_EQ(renderer.stats().shadowMapSize, 0);
}

TEST_F(GlSceneRendererTest, FireGlowsOverTheSkyAndLowQualityDrawsFewerParticles) {
    GameObject* fire = engine.world().create("Fire");
    fire->transform().setPosition({0, 0, 20});
    auto* flames = fire->AddComponent<ParticleSystem>();
    flames->additive = true;
    flames->startSpeed = 0;
    flames->startSize = 12;
    flames->startColor = Color{0.6f, 0.2f, 0.0f, 1};
    flames->Emit(40);
    const auto middle = pixel(draw(), kSize / 2, kSize / 2);
    // Added to the green sky: red rises above the sky's own, green stays at least the sky's.
    EXPECT_GT(middle[0], 120);
    EXPECT_GE(middle[1], 200);
    EXPECT_EQ(renderer.stats().particles, 40);
    setRenderQuality(RenderQuality::Low);
    draw();
    EXPECT_EQ(renderer.stats().particles, 20);
}

// The fixture model: a textured red body box spanning glTF x 0..1 (engine x -1..0) and a
// glowing "Rotor" box one unit above it.
class GlModelRenderingTest : public GlSceneRendererTest {
  protected:
    void SetUp() override {
        GlSceneRendererTest::SetUp();
        ModelLibrary::add("tiny", std::string(RF_FIXTURE_DIR) + "/assets/models/tiny.glb");
    }
    void TearDown() override {
        ModelLibrary::clear();
        GlSceneRendererTest::TearDown();
    }
    MeshRenderer* addModel(const std::string& name, Vec3 position) {
        MeshRenderer* renderer = add(PrimitiveType::None, position, Color{1, 1, 1, 1});
        renderer->model.name = name;
        return renderer;
    }
};

TEST_F(GlModelRenderingTest, DrawsEveryNodeOfAModelMirroredIntoTheEnginesFrame) {
    addModel("tiny", {0, -0.5f, 4});
    const auto frame = draw();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_EQ(renderer.stats().meshInstances, 2);
    // The body lies left of the middle (engine x < 0), tinted red; right of it is sky.
    const auto body = pixel(frame, kSize / 2 - 12, kSize / 2);
    EXPECT_LT(body[1], 60);
    EXPECT_GT(body[0] + body[2], 100);
    const auto sky = pixel(frame, kSize / 2 + 12, kSize / 2);
    EXPECT_NEAR(sky[1], 204, 2);
}

TEST_F(GlModelRenderingTest, AnObjectNamedAfterANodeCarriesItsPieceAndHidesIt) {
    MeshRenderer* ship = addModel("tiny", {0, 0, 40});
    GameObject* rotor = engine.world().create("Rotor");
    rotor->transform().SetParent(&ship->transform());
    rotor->transform().setPosition({0, 0, 8});
    rotor->transform().setLocalScale({1, 10, 1});
    // The glowing rotor, moved in front of the camera: its dim grey plus its orange glow.
    const auto glow = pixel(draw(), kSize / 2, kSize / 2);
    EXPECT_GT(glow[0], 240);
    EXPECT_GT(glow[1], glow[2] + 50);
    EXPECT_LT(glow[2], 100);
    rotor->SetActive(false);
    draw();
    EXPECT_EQ(renderer.stats().meshInstances, 1);
}

TEST_F(GlModelRenderingTest, AModelThatCannotBeReadLeavesTheMeshInItsPlace) {
    addModel("nobody", {0, 0, 10})->mesh = PrimitiveType::Box;
    draw();
    EXPECT_EQ(renderer.stats().meshInstances, 1);
    EXPECT_TRUE(Log::contains("model \"nobody\""));
}

TEST(GlShaders, CompileForTheDesktopAndForPhones) {
    RF_REQUIRE_DISPLAY();
    testsupport::XvfbDisplay::shared().useInThisProcess();
    for (bool es : {false, true}) {
        SCOPED_TRACE(es ? "GLSL ES 3.00" : "GLSL 3.30 core");
        SdlWindow window;
        std::string error;
        ASSERT_TRUE(window.open(WindowOptions{"test", 32, 32, false, false, es}, error)) << error;
        GlSceneRenderer renderer;
        EXPECT_TRUE(renderer.init(es ? ShaderDialect::Es300 : ShaderDialect::Desktop330, error))
            << error;
    }
}

}  // namespace
}  // namespace engine::gl
