// Impact damage: receiver choice by the struck collider's name, tag tests, blast, fuse, the 5 s
// limit, effects and the owner's collider.
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageControl.h"
#include "game/weapons/DamageManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

/// A health component that receives "SetDamage" and sums what it gets.
class HealthProbe : public engine::Component {
  public:
    int taken = 0;
    // Counted apart from the sum, so that one hit of 14 can be told from two of 7.
    int hits = 0;
    void SetDamage(int damage) {
        taken += damage;
        ++hits;
    }
    static void Reflect(engine::TypeBuilder<HealthProbe>& t) {
        t.method("SetDamage", &HealthProbe::SetDamage);
    }
};

class DamageTest : public testsupport::WeaponsTest {
  protected:
    DamageTest() {
        // Registered before any test body runs, so that "SetDamage" can be found by name on the
        // probe.
        engine::TypeRegistry::global().add<HealthProbe>("HealthProbe");
        templates.add("Hit", [](GameObject&) {});
        templates.add("Splash", [](GameObject&) {});
        templates.add("Spark", [](GameObject&) {});
    }

    /// A projectile tagged "Bullet" with a small sphere collider and the impact component.
    game::Damage* projectile(const Vec3& at, bool explosive = false, int damage = 7) {
        GameObject* p = object("bullet", at, "Bullet");
        p->AddComponent<engine::SphereCollider>();
        body(*p);
        auto* d = p->AddComponent<game::Damage>();
        d->Explosive = explosive;
        d->DamageBase::Damage = damage;
        d->Effect = {"Hit"};
        d->waterEffecet = {"Splash"};
        // Distances in the blast tests are chosen around this radius of 5, unless a test sets its
        // own.
        d->ExplosionRadius = 5;
        return d;
    }
    /// A ground target whose own collider relays to its health.
    HealthProbe* truck(const std::string& name, const Vec3& at, GameObject** out = nullptr) {
        GameObject* t = object(name, at);
        box(*t);
        t->AddComponent<game::DamageControl>();
        // The probe is the return value; tests that need the struck collider or a body get the
        // object through out.
        if (out)
            *out = t;
        return t->AddComponent<HealthProbe>();
    }
    /// An aircraft with the hit points component and its five effect entries.
    game::DamageManager* aircraft(const std::string& name, const Vec3& at) {
        GameObject* a = object(name, at);
        box(*a);
        auto* m = a->AddComponent<game::DamageManager>();
        // All five entries must exist, since a hit reads entry 4 before it subtracts damage.
        m->paticle.resize(5);
        m->paticle[4].templ = {"Spark"};
        return m;
    }
    /// Hands the projectile a contact with collider c.
    static void hit(game::Damage& d, engine::Collider& c) {
        // Builds the contact by hand, so a test decides what is struck without flying there. When
        // the collider belongs to a body, gameObject is the body's object and not the collider's
        // own, so a wheel reports its truck while collider still points at the wheel.
        engine::Collision contact;
        contact.collider = &c;
        engine::Rigidbody* b = c.attachedRigidbody();
        contact.gameObject = b ? &b->gameObject() : &c.gameObject();
        contact.rigidbody = b;
        d.OnCollisionEnter(contact);
    }
    // Only compares addresses and never reads through d, which may already be freed. An object
    // marked destroyed but not yet removed counts as gone, and so does one no longer in the world.
    bool gone(const game::Damage* d) {
        for (const auto& o : engine.world().objects()) {
            if (o->GetComponent<game::Damage>() == d)
                return o->destroyed();
        }
        return true;
    }
};

// The ship and its hull each have a relay and a probe, so a wrong choice of receiver would show up
// as damage on the hull. The drone has no relay and takes the hit from its HP, 100 - 7 = 93.
TEST_F(DamageTest, DirectHitGoesToTheReceiverChosenByTheStruckColliderName) {
    // A plain target relays to itself; a hull collider named as a ship relays to its parent.
    GameObject* truckObject = nullptr;
    HealthProbe* truckHealth = truck("Truck", {0, 0, 10}, &truckObject);
    GameObject* ship = object("Ship", {30, 0, 0});
    ship->AddComponent<game::DamageControl>();
    auto* shipHealth = ship->AddComponent<HealthProbe>();
    GameObject* hull = child(*ship, "PatrolBoat");
    box(*hull);
    hull->AddComponent<game::DamageControl>();
    auto* hullHealth = hull->AddComponent<HealthProbe>();
    game::DamageManager* drone = aircraft("Drone", {-30, 0, 0});
    frames(1);

    hit(*projectile({0, 0, 8}), *truckObject->GetComponent<engine::Collider>());
    hit(*projectile({30, 0, -2}), *hull->GetComponent<engine::Collider>());
    hit(*projectile({-30, 0, -2}), *drone->gameObject().GetComponent<engine::Collider>());

    EXPECT_EQ(truckHealth->taken, 7);
    EXPECT_EQ(truckHealth->hits, 1);
    EXPECT_EQ(shipHealth->taken, 7);
    EXPECT_EQ(hullHealth->taken, 0);
    EXPECT_EQ(drone->HP, 93);
}

TEST_F(DamageTest, OtherNamesAreLookedUpOnTheBodyCarryingTheStruckCollider) {
    GameObject* truckObject = object("Truck", {0, 0, 10});
    // The body on the truck is what links the wheel's collider to the truck; the wheel itself has
    // no receiver.
    body(*truckObject, true);
    truckObject->AddComponent<game::DamageControl>();
    auto* health = truckObject->AddComponent<HealthProbe>();
    GameObject* wheel = child(*truckObject, "Wheel");
    box(*wheel);
    frames(1);

    hit(*projectile({0, 0, 8}), *wheel->GetComponent<engine::Collider>());

    EXPECT_EQ(health->taken, 7);
}

// A missing receiver must not stop the rest of the hit: the effect still appears and the
// projectile is still removed.
TEST_F(DamageTest, StruckObjectWithoutReceiverTakesNothingAndTheProjectileStillEnds) {
    GameObject* rock = object("Rock", {0, 0, 10});
    box(*rock);
    game::Damage* d = projectile({0, 0, 8});
    frames(1);

    hit(*d, *rock->GetComponent<engine::Collider>());
    frames(1);

    EXPECT_TRUE(gone(d));
    EXPECT_EQ(templates.spawned("Hit"), 1);
}

struct TagCase {
    const char* label;
    const char* tag;
    bool explosive;
    bool ends;
    const char* effect;  // template spawned, or "" for none
    // The truck is never struck itself, so damage here can come only from the blast.
    int truckDamage;     // what a truck beside the struck object receives
};

class DamageTagTest : public DamageTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(DamageTagTest, StruckObjectTagDecidesWhatHappens) {
    const TagCase& c = GetParam();
    // From the projectile at (0, 0, 8) this truck is about 3.6 units away, inside the blast radius
    // of 5.
    HealthProbe* nearby = truck("Truck", {3, 0, 10});
    GameObject* struck = object("Thing", {0, 0, 10}, c.tag);
    box(*struck);
    game::Damage* d = projectile({0, 0, 8}, c.explosive);
    frames(1);

    hit(*d, *struck->GetComponent<engine::Collider>());
    frames(1);

    EXPECT_EQ(gone(d), c.ends);
    EXPECT_EQ(templates.spawned("Hit"), std::string(c.effect) == "Hit" ? 1 : 0);
    EXPECT_EQ(templates.spawned("Splash"), std::string(c.effect) == "Splash" ? 1 : 0);
    EXPECT_EQ(nearby->taken, c.truckDamage);
}

// The two water rows differ only in the explosive flag, which adds the blast but not a second
// effect. The Particle, Bullet and Player rows are explosive too, so their 0 shows that the tag
// stops the blast.
INSTANTIATE_TEST_SUITE_P(
    Tags, DamageTagTest,
    ::testing::Values(
        TagCase{"WaterByBullet", "water", false, true, "Splash", 0},
        TagCase{"WaterByExplosive", "water", true, true, "Splash", 7},  // splash and blast
        TagCase{"Particle", "Particle", true, false, "", 0},            // flies on
        TagCase{"Bullet", "Bullet", true, false, "", 0},    // same tag as the projectile
        TagCase{"Player", "Player", true, true, "Hit", 0},  // effect only, no blast
        TagCase{"Untagged", "Untagged", true, true, "Hit", 7}),
    testsupport::CaseLabel());

// With the flag off, the contact neither damages the truck nor uses up the projectile.
TEST_F(DamageTest, ContactsAreIgnoredWhileHitedActiveIsOff) {
    GameObject* truckObject = nullptr;
    HealthProbe* health = truck("Truck", {0, 0, 10}, &truckObject);
    game::Damage* d = projectile({0, 0, 8});
    d->HitedActive = false;
    frames(1);

    hit(*d, *truckObject->GetComponent<engine::Collider>());
    frames(1);

    EXPECT_FALSE(gone(d));
    EXPECT_EQ(health->taken, 0);
}

// Seen from the blast at z 8, the trucks stand 2, 5 and 22 units away. The second has its centre
// right at the radius, and its box reaches further in.
TEST_F(DamageTest, ExplosiveHitDamagesOnlyThroughTheBlast) {
    GameObject* struckObject = nullptr;
    HealthProbe* struck = truck("Truck", {0, 0, 10}, &struckObject);
    HealthProbe* inside = truck("Truck", {0, 0, 13});
    HealthProbe* outside = truck("Truck", {0, 0, 30});
    frames(1);

    hit(*projectile({0, 0, 8}, true), *struckObject->GetComponent<engine::Collider>());

    EXPECT_EQ(struck->taken, 7);  // once: by the blast, not by a direct hit as well
    EXPECT_EQ(inside->taken, 7);
    EXPECT_EQ(outside->taken, 0);
}

// The blast goes through colliders and does not merge those of one object: two boxes give 2 x 7 =
// 14 in two calls. Adding a collider to a target therefore makes explosions hurt it more.
TEST_F(DamageTest, BlastDamagesATargetOncePerCaughtCollider) {
    GameObject* truckObject = nullptr;
    HealthProbe* health = truck("Truck", {0, 0, 10}, &truckObject);
    auto* second = box(*truckObject);
    second->center = {0, 1, 0};
    frames(1);

    projectile({0, 0, 8}, true)->Active();

    EXPECT_EQ(health->taken, 14);
    EXPECT_EQ(health->hits, 2);
}

// All three targets lie within 5 units of the blast at z 8. The ship stands beyond it at z 12, so
// its push must point along +z. The jet loses 7 hit points but keeps zero velocity, although it
// has a body.
TEST_F(DamageTest, BlastDamagesShipsThroughTheirParentAndPushesLooseBodiesButNotAircraft) {
    GameObject* ship = object("Ship", {0, 0, 12});
    engine::Rigidbody* shipBody = body(*ship);
    ship->AddComponent<game::DamageControl>();
    auto* shipHealth = ship->AddComponent<HealthProbe>();
    box(*child(*ship, "Destroyer"));
    game::DamageManager* jet = aircraft("f16a", {0, 0, 5});
    engine::Rigidbody* jetBody = body(jet->gameObject());
    GameObject* crateObject = nullptr;
    truck("Crate", {0, 0, 4}, &crateObject);
    engine::Rigidbody* fixedBody = body(*crateObject, true);
    frames(1);

    projectile({0, 0, 8}, true)->Active();
    // The push shows in the velocity after physics has stepped, hence the frames before the
    // checks.
    frames(2);

    EXPECT_EQ(shipHealth->taken, 7);
    EXPECT_EQ(jet->HP, 93);
    EXPECT_GT(shipBody->velocity().z, 0.0f);
    EXPECT_EQ(jetBody->velocity(), Vec3(0));
    EXPECT_EQ(fixedBody->velocity(), Vec3(0));
}

// With TimeActive 2 the fuse must end between 1 and 2 s; the margin of 0.05 s is three frames.
// Five fixed seeds give different but repeatable draws.
TEST_F(DamageTest, RandomFuseBurstsBetweenHalfAndFullTimeWithItsEffectButNoBlast) {
    HealthProbe* nearby = truck("Truck", {0, 0, 2});
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::seed(seed);
        game::Damage* d = projectile({0, 50, 0}, true);
        d->TimeActive = 2;
        d->RandomTimeActive = true;
        // The truck is about 50 units below, well within this radius, so zero damage proves that
        // the fuse sets off no blast.
        d->ExplosionRadius = 100;
        const float start = engine::Time::time();
        // The 3 s cap ends the loop if the fuse never fires; the upper bound check then fails
        // instead of the test hanging.
        while (!gone(d) && engine::Time::time() < start + 3)
            frames(1);
        const float burst = engine::Time::time() - start;
        EXPECT_GE(burst, 1.0f - 0.05f);
        EXPECT_LE(burst, 2.0f + 0.05f);
    }
    EXPECT_EQ(templates.spawned("Hit"), 5);
    EXPECT_EQ(nearby->taken, 0);
}

TEST_F(DamageTest, NoProjectileLivesLongerThanFiveSecondsAfterItsFirstFrame) {
    game::Damage* d = projectile({0, 50, 0});
    frames(1);
    frames(296);  // 4.95 s after the first frame update
    EXPECT_FALSE(gone(d));
    // This makes 302 frames since the first one, about 5.03 s, just past the limit.
    frames(6);
    EXPECT_TRUE(gone(d));
    EXPECT_EQ(templates.spawned("Hit"), 0);  // the limit is a removal, not a hit
}

TEST_F(DamageTest, HitEffectIsRemovedAfterItsLifetime) {
    game::Damage* d = projectile({0, 50, 0});
    d->LifeTimeEffect = 0.5f;
    frames(1);
    // Ends the projectile directly, with no contact and no fuse, so that just the effect's
    // lifetime is measured.
    d->ActiveE();
    frames(1);
    ASSERT_EQ(templates.alive("Hit").size(), 1u);
    // 40 frames are 0.67 s, past the 0.5 s lifetime.
    frames(40);
    EXPECT_TRUE(templates.alive("Hit").empty());
}

// The object stays until the end of the frame, so further calls can still reach it, as when it
// touches two things in one step. The first ending wins: the second blast adds no damage and the
// later water ending shows no splash.
TEST_F(DamageTest, EndingTwiceInOneFrameActsOnce) {
    HealthProbe* nearby = truck("Truck", {0, 0, 2});
    game::Damage* d = projectile({0, 0, 0}, true);
    frames(1);
    d->Active();
    d->Active();
    d->WaterActive();
    EXPECT_EQ(nearby->taken, 7);
    EXPECT_EQ(templates.spawned("Hit"), 1);
    EXPECT_EQ(templates.spawned("Splash"), 0);
}

TEST_F(DamageTest, ProjectileNeverHitsItsOwnersCollider) {
    GameObject* shooter = object("Gunship", {0, 0, 0});
    auto* shooterCollider = box(*shooter);
    game::Damage* d = projectile({0, 0, 0});
    // Must be set before the first frame, as that is when the pair of colliders gets excluded from
    // collision.
    d->Owner = shooter;
    frames(1);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(
        d->gameObject().GetComponent<engine::Collider>(), shooterCollider));
}

// The one test here in which physics itself makes the contact. At 40 units per second the truck is
// reached in about a quarter of a second, and 60 frames give a full one.
TEST_F(DamageTest, FlyingBulletDamagesTheTruckItRunsInto) {
    HealthProbe* health = truck("Truck", {0, 0, 10});
    game::Damage* d = projectile({0, 0, 0});
    d->gameObject().GetComponent<engine::Rigidbody>()->setVelocity({0, 0, 40});
    frames(60);
    EXPECT_EQ(health->taken, 7);
    EXPECT_TRUE(gone(d));
}

}  // namespace
