/*
 * Drives enemy damage and death through the frame loop and judges them from outside: recorded
 * template copies, enabled flags, the health bar, the enemy count and whether the object still
 * exists. The fixture starts the manager at a count of 10, so one counted kill reads 9 and a
 * double count would read 8. Units get one frame to start before they are hit, and tests that wait
 * for removal hold the body in an engine::Ref, which turns false once the object is gone. The last
 * test covers a component that is damaged by collisions instead of by SetDamage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/AntiAirGunControl.h"
#include "game/enemies/AntiAirGunDestroyer.h"
#include "game/enemies/GamePlayManager.h"
#include "game/enemies/ManageHealth.h"
#include "game/enemies/PatrolMoveController.h"
#include "game/enemies/RotateTurret.h"
#include "game/enemies/ShipDestroyer.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/SoldierDestroyer.h"
#include "game/enemies/TruckBehaviours.h"
#include "game/enemies/TruckDestroyer.h"
#include "game/enemies/enemyHealthBar.h"
#include "game/register.h"
#include "game/weapons/DamageControl.h"
#include "tests/support/EnemyTest.h"

using engine::Vec3;

namespace {

class DestructionTest : public testsupport::EnemyTest {
  protected:
    DestructionTest() {
        game::registerGameTypes();
        manager = object("GamePlayManager")->AddComponent<game::GamePlayManager>();
        manager->EnemyCount = 10;
    }
    // Instance is static and outlives the fixture, so it is cleared here to keep the next test
    // from reaching a manager that belonged to this one.
    ~DestructionTest() override { game::GamePlayManager::Instance = nullptr; }

    /// A unit with its health bar, one gun and one turret, two blame points and a textured part.
    template <class T>
    T* unit(const std::string& name) {
        engine::GameObject* body = object(name, {0, 5, 0});
        body->setTag("Enemy");
        body->AddComponent<game::enemyHealthBar>();
        auto* d = body->AddComponent<T>();
        // Smoke and burst each appear once per blame point, which is why the counts in the tests
        // come in twos. The index is also the z offset, so the points sit at (0, 1, 0) and (0, 1,
        // 1).
        for (int i = 0; i < 2; ++i)
            d->blamePos.emplace_back(
                &child(*body, "Blame" + std::to_string(i), {0, 1, float(i)})->transform());
        d->blameParticle = {"smoke"};
        d->destroyParticle = {"burst"};
        // The part and the texture below share index 0 of their lists; the ship test expects the
        // damage display to put "burnt" on this part.
        auto* part = child(*body, "Hull")->AddComponent<engine::MeshRenderer>();
        d->beChangedRenderer.emplace_back(part);
        d->destroyedTexture.push_back(engine::Assets::texture("burnt"));
        engine::GameObject* gunObject = child(*body, "Gun");
        gunObject->AddComponent<game::ShootBullet>();
        d->sBullet.emplace_back(gunObject);
        return d;
    }
    // T must have a turret list, so this stays out of unit(), which also builds a type used
    // without one. Passing false to SetParent keeps the local pose, so the turret lands at the
    // body's origin instead of staying at the world origin.
    template <class T>
    static void addTurret(engine::GameObject* body, T* d) {
        engine::GameObject* turret = engine::Engine::current().world().create("Turret");
        turret->transform().SetParent(&body->transform(), false);
        turret->AddComponent<game::RotateTurret>();
        d->turret.emplace_back(turret);
    }
    // Needs a health bar on the same object as the component, since the lookup result is used
    // without a null check; unit() always adds one.
    static float barHealth(const engine::Component& c) {
        return c.gameObject().GetComponent<game::enemyHealthBar>()->currentHealth();
    }

    game::GamePlayManager* manager = nullptr;
};

// The bar starts at 100, so 85 damage leaves 15 and 15 more leaves 0. Dying only starts the
// sinking: unit() places the body at y = 5, and it has to fall 15 units to reach -10, where it is
// counted and removed together.
TEST_F(DestructionTest, ShipShowsDamageThenSinksAndCountsWhenBelowMinusTen) {
    auto* ship = unit<game::ShipDestroyer>("Destroyer");
    addTurret(&ship->gameObject(), ship);
    auto* patrol = ship->gameObject().AddComponent<game::PatrolMoveController>();
    engine::Ref<engine::GameObject> shipObject = &ship->gameObject();
    frames(1);

    ship->SetDamage(85);  // 15 < 20: damage display
    EXPECT_EQ(templates.count("smoke"), 2);
    EXPECT_EQ(templates.count("burst"), 0);
    // Movement already stops at the damage display, while the guns and turrets are checked as off
    // only after death.
    EXPECT_FALSE(patrol->enabled());
    EXPECT_EQ(ship->beChangedRenderer[0]->material.mainTexture->name, "burnt");
    EXPECT_FALSE(ship->Sinking());
    EXPECT_EQ(barHealth(*ship), 15);

    ship->SetDamage(15);  // 0 <= 0: dead
    // Still two: health remains under 20 on this hit, but the damage display does not run a second
    // time.
    EXPECT_EQ(templates.count("smoke"), 2);
    EXPECT_EQ(templates.count("burst"), 2);
    EXPECT_TRUE(ship->Sinking());
    EXPECT_FALSE(ship->sBullet[0]->GetComponent<game::ShootBullet>()->enabled());
    EXPECT_FALSE(ship->turret[0]->GetComponent<game::RotateTurret>()->enabled());
    // The burst is a child of the ship, so it goes down with the hull. The truck test expects the
    // opposite, a burst with no parent.
    EXPECT_EQ(templates.spawns.back().copy->transform().parent(), &ship->transform());
    EXPECT_EQ(manager->EnemyCount, 10);

    // 15 units down at 1.5 per second: about 10 s.
    runUntil(9.5f);
    EXPECT_TRUE(shipObject);
    EXPECT_EQ(manager->EnemyCount, 10);
    runUntil(10.5f);
    EXPECT_FALSE(shipObject);
    EXPECT_EQ(manager->EnemyCount, 9);
}

// 100 - 120 = -20 passes both thresholds at once. Two smokes must come before the two bursts,
// which shows that the display step runs ahead of the death step within the same call.
TEST_F(DestructionTest, OneBigHitRunsDisplayAndDeathInOneCall) {
    auto* ship = unit<game::ShipDestroyer>("Destroyer");
    ship->gameObject().AddComponent<game::PatrolMoveController>();
    frames(1);
    ship->SetDamage(120);
    // An ASSERT, because the lines below index into the list and must not run when it is shorter.
    ASSERT_EQ(templates.spawns.size(), 4u);
    EXPECT_EQ(templates.spawns[0].name, "smoke");
    EXPECT_EQ(templates.spawns[1].name, "smoke");
    EXPECT_EQ(templates.spawns[2].name, "burst");
    EXPECT_TRUE(ship->Sinking());
    EXPECT_EQ(barHealth(*ship), 0);  // the bar never shows less than nothing
}

TEST_F(DestructionTest, BurningTruckCountsOnceAndBurstsOnEveryHit) {
    auto* truck = unit<game::TruckDestroyer>("Truck");
    addTurret(&truck->gameObject(), truck);
    auto* drive = truck->gameObject().AddComponent<game::TruckBehaviours>();
    drive->setEnabled(false);  // no route in this scene
    auto* loose = truck->gameObject().AddComponent<engine::Rigidbody>();
    loose->isKinematic = true;
    engine::Ref<engine::GameObject> truckObject = &truck->gameObject();
    frames(1);
    // Switched back on only after the first frame, so that the check after the hit proves the
    // damage turned it off.
    drive->setEnabled(true);

    truck->SetDamage(90);
    EXPECT_FALSE(drive->enabled());
    EXPECT_FALSE(loose->isKinematic);
    // 90 + 10 uses up the 100 points. Unlike the ship, the truck is counted in this very call and
    // not at its removal.
    truck->SetDamage(10);
    EXPECT_EQ(manager->EnemyCount, 9);
    truck->SetDamage(10);
    truck->SetDamage(10);
    EXPECT_EQ(manager->EnemyCount, 9);
    // Three hits at or below zero health with two blame points each give 3 * 2 = 6 bursts, while
    // the smoke stays at the two from the first hit.
    EXPECT_EQ(templates.count("burst"), 6);
    EXPECT_EQ(templates.count("smoke"), 2);
    EXPECT_EQ(barHealth(*truck), 0);
    EXPECT_EQ(templates.spawns.back().copy->transform().parent(), nullptr);

    // No frame has run since the fatal hit, so this is also the time of death; the two waits
    // bracket a removal six seconds later.
    float diedAt = engine::Time::time();
    runUntil(diedAt + 5.9f);
    EXPECT_TRUE(truckObject);
    runUntil(diedAt + 6.1f);
    EXPECT_FALSE(truckObject);
    EXPECT_EQ(manager->EnemyCount, 9);
}

TEST_F(DestructionTest, AntiAircraftGunStopsAimingAndIsRemovedAfterTenSeconds) {
    auto* gun = unit<game::AntiAirGunDestroyer>("AAGun");
    auto* aim = gun->gameObject().AddComponent<game::AntiAirGunControl>();
    auto* relay = gun->gameObject().AddComponent<game::DamageControl>();
    engine::Ref<engine::GameObject> gunObject = &gun->gameObject();
    frames(1);

    relay->ApplyDamage(100);  // through the relay, as a projectile would
    EXPECT_FALSE(aim->enabled());
    EXPECT_FALSE(relay->enabled());
    // One hit of 100 empties the health, and the gun is counted at once, ten seconds before its
    // object goes.
    EXPECT_EQ(manager->EnemyCount, 9);
    relay->ApplyDamage(5);  // a switched-off relay still relays
    EXPECT_EQ(gun->health, -5);
    EXPECT_EQ(manager->EnemyCount, 9);
    runUntil(9.9f);
    EXPECT_TRUE(gunObject);
    runUntil(10.1f);
    EXPECT_FALSE(gunObject);
}

TEST_F(DestructionTest, SoldierAtZeroLivesBelowZeroDies) {
    engine::GameObject* body = object("Soldier", {3, 0, 4});
    body->AddComponent<game::enemyHealthBar>();
    auto* soldier = body->AddComponent<game::SoldierDestroyer>();
    // Either corpse may be picked, so the check below compares only the common prefix "corpse".
    soldier->deadSoldier = {{"corpseA"}, {"corpseB"}};
    engine::Ref<engine::GameObject> soldierObject = body;
    frames(1);

    // Three points bring the soldier to zero, where it still lives; the next point takes it below
    // zero and kills it.
    soldier->SetDamage(3);
    frames(1);
    EXPECT_TRUE(soldierObject);
    EXPECT_EQ(manager->EnemyCount, 10);
    soldier->SetDamage(1);
    EXPECT_EQ(manager->EnemyCount, 9);
    ASSERT_EQ(templates.spawns.size(), 1u);
    EXPECT_EQ(templates.spawns[0].name.rfind("corpse", 0), 0u);
    testsupport::expectNear(templates.spawns[0].position, {3, 0, 4});
    soldier->SetDamage(1);  // a second hit before removal counts nothing
    EXPECT_EQ(manager->EnemyCount, 9);
    // Taken before the next frame so that the corpse's own removal can be seen later, after the
    // soldier itself has gone.
    engine::Ref<engine::GameObject> corpse = templates.spawns[0].copy;
    frames(1);
    EXPECT_FALSE(soldierObject);
    runUntil(5.5f);
    EXPECT_FALSE(corpse);
}

TEST_F(DestructionTest, DeathWithoutAGamePlayManagerIsReported) {
    engine::Destroy(&manager->gameObject());
    // Destroy takes effect with the frame, so the manager is really gone before the truck is
    // built.
    frames(1);
    auto* truck = unit<game::TruckDestroyer>("Truck");
    truck->gameObject().AddComponent<game::TruckBehaviours>()->setEnabled(false);
    frames(1);
    engine::Ref<engine::GameObject> truckObject = &truck->gameObject();
    // Sent by name through the engine, and the failure is then looked for in the log, not as an
    // exception reaching the test.
    truck->gameObject().SendMessage("SetDamage", 200);
    EXPECT_TRUE(engine::Log::contains("MissingReference"));
    runUntil(engine::Time::time() + 6.1f);
    EXPECT_FALSE(truckObject);  // removal still happens
}

// One boat and the names of the projectiles that hit it, in order. Kind 1 sinks on one normal
// bullet, kind 0 needs two of them or one minirocket, and an unknown name does no damage, yet kind
// 2 sinks even on that.
struct BoatCase {
    int enemykind;
    std::vector<const char*> hits;
    bool sinks;
};

TEST_F(DestructionTest, ManageHealthTakesDamageByProjectileName) {
    const BoatCase cases[] = {
        {1, {"bullet_normal(Clone)"}, true},
        {1, {"bullet_minirocket(Clone)"}, true},
        {0, {"bullet_minirocket(Clone)"}, true},
        {0, {"bullet_normal(Clone)"}, false},
        {0, {"bullet_normal(Clone)", "bullet_normal(Clone)"}, true},
        {0, {"bullet_other(Clone)", "bullet_other(Clone)"}, false},
        {2, {"bullet_other(Clone)"}, true},  // no health at all
    };
    for (const BoatCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.enemykind << ", hits " << c.hits.size());
        engine::GameObject* boat = object("PatrolBoat", {0, 0, 0});
        auto* health = boat->AddComponent<game::ManageHealth>();
        health->enemykind = c.enemykind;
        health->explosionEffect = {"boom"};
        health->explosionPos.emplace_back(&child(*boat, "Deck")->transform());
        boat->AddComponent<game::PatrolMoveController>();
        child(*boat, "Turret")->AddComponent<game::RotateTurret>();
        frames(1);
        for (const char* name : c.hits) {
            engine::GameObject* bullet = object(name);
            bullet->setTag("Bullet");
            engine::Collision contact;
            contact.gameObject = bullet;
            // The handler is called directly with a hand-made contact, so no physics step is
            // needed and the order of hits is exact.
            health->OnCollisionEnter(contact);
            engine::Destroy(bullet);
        }
        engine::GameObject* untagged = object("bullet_minirocket(Clone)");
        engine::Collision other;
        other.gameObject = untagged;
        // Tried only on boats that must stay afloat: a tagged minirocket would sink kind 0 at
        // once, so staying up proves that the tag is checked before the name.
        if (!c.sinks)
            health->OnCollisionEnter(other);  // not tagged "Bullet": ignored
        EXPECT_EQ(health->Sinking(), c.sinks);
        // The patrol and turret components are looked up only after a frame, when their removal
        // has taken effect.
        frames(1);
        EXPECT_EQ(boat->GetComponent<game::PatrolMoveController>() == nullptr, c.sinks);
        EXPECT_EQ(boat->GetComponentInChildren<game::RotateTurret>() == nullptr, c.sinks);
        EXPECT_EQ(manager->EnemyCount, 10);
        engine::Destroy(boat);
        engine::Destroy(untagged);
        frames(1);
    }
}

}  // namespace
