// Explosion template parts: the push, the debris scatter and the timed removal.
#include <gtest/gtest.h>

#include <cmath>

#include "game/weapons/DeadTime.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ExplosionObject.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

using ExplosionTest = testsupport::WeaponsTest;

// The explosion acts by itself once its object gets frames; no call starts it. The near body is at
// 3 of a radius of 10, and the far one at 30 must keep exactly zero velocity.
TEST_F(ExplosionTest, ExplosionPushesBodiesInItsRadiusAwayAndDealsNoDamage) {
    GameObject* nearObject = object("Near", {0, 0, 3});
    box(*nearObject);
    engine::Rigidbody* nearBody = body(*nearObject);
    GameObject* farObject = object("Far", {0, 0, 30});
    box(*farObject);
    engine::Rigidbody* farBody = body(*farObject);
    // Lets the bodies and colliders settle into the world before the blast looks for them.
    frames(1);

    auto* blast = object("Blast")->AddComponent<game::Explosion>();
    blast->Force = 500;
    blast->Radius = 10;
    frames(2);

    EXPECT_GT(nearBody->velocity().z, 0.0f);
    EXPECT_EQ(farBody->velocity(), Vec3(0));
}

TEST_F(ExplosionTest, DebrisScattersWithinItsBoxScaledAndRemovedAfterItsLifetime) {
    templates.add("Piece", [](GameObject&) {});
    GameObject* source = object("Debris", {10, 20, 30});
    auto* debris = source->AddComponent<game::ExplosionObject>();
    debris->Prefab = {"Piece"};
    debris->Num = 25;
    debris->Scale = 4;
    debris->LifeTimeObject = 0.5f;
    frames(1);

    auto pieces = templates.alive("Piece");
    ASSERT_EQ(pieces.size(), 25u);
    for (GameObject* piece : pieces) {
        // Offsets are measured from the source. Height may reach 1.9 while x and z end at 0.9, so
        // the box extends further up than sideways; 1e-4 allows for rounding.
        const Vec3 offset = piece->transform().position() - Vec3(10, 20, 30);
        EXPECT_GE(offset.x, -1.0f - 1e-4f);
        EXPECT_LE(offset.x, 0.9f + 1e-4f);
        EXPECT_GE(offset.y, -1.0f - 1e-4f);
        EXPECT_LE(offset.y, 1.9f + 1e-4f);
        EXPECT_LE(offset.z, 0.9f + 1e-4f);
        EXPECT_EQ(piece->transform().localScale(), Vec3(4));
    }
    // 40 frames are 0.67 s, past the 0.5 s lifetime of the pieces.
    frames(40);
    EXPECT_TRUE(templates.alive("Piece").empty());
}

TEST_F(ExplosionTest, RandomScaleStaysBelowScaleAndScaleZeroKeepsTheTemplateScale) {
    // The template's own scale of 7 shows whether the component replaced it or left it alone.
    templates.add("Piece", [](GameObject& o) { o.transform().setLocalScale(Vec3(7)); });
    auto* random = object("Random")->AddComponent<game::ExplosionObject>();
    random->Prefab = {"Piece"};
    random->Num = 30;
    random->Scale = 3;
    random->RandomScale = true;
    frames(1);
    for (GameObject* piece : templates.alive("Piece")) {
        const float s = piece->transform().localScale().x;
        // With Scale 3 the draw is a whole number from 1 up to but not including 3. Such small
        // numbers are exact as floats, so == is fine here.
        EXPECT_TRUE(s == 1.0f || s == 2.0f) << s;
        // Clears the first batch, so that the count of one below sees just the unscaled piece.
        engine::Destroy(piece);
    }
    frames(1);

    auto* unscaled = object("Unscaled")->AddComponent<game::ExplosionObject>();
    unscaled->Prefab = {"Piece"};
    unscaled->Num = 1;
    unscaled->Scale = 0;
    frames(1);
    ASSERT_EQ(templates.alive("Piece").size(), 1u);
    EXPECT_EQ(templates.alive("Piece")[0]->transform().localScale(), Vec3(7));
}

// 0.25 s are 15 frames: the object is still there after 12 and gone after 18. The last check
// searches by name because the pointer is no longer valid by then.
TEST_F(ExplosionTest, DeadTimeRemovesItsObjectAfterItsLifetime) {
    GameObject* effect = object("Effect");
    effect->AddComponent<game::DeadTime>()->LifeTime = 0.25f;
    frames(12);
    EXPECT_FALSE(effect->destroyed());
    frames(6);
    EXPECT_TRUE(engine.world().find("Effect") == nullptr);
}

}  // namespace
