// A projectile in flight: it passes through effects and objects of its own tag, and its hit
// effect and damage come where it meets its target, also when the target moves away.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/weapons/Damage.h"
#include "game/weapons/DamageControl.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

/// Sums the "SetDamage" it receives.
class FlightHealth : public engine::Component {
  public:
    // The flight loop below runs until this leaves zero, so it also marks the moment of the hit.
    int taken = 0;
    void SetDamage(int damage) { taken += damage; }
    static void Reflect(engine::TypeBuilder<FlightHealth>& t) {
        t.method("SetDamage", &FlightHealth::SetDamage);
    }
};

struct FlightCase {
    const char* name;
    float speed;       // of the projectile, along +z
    float targetAway;  // speed of the target along +z
};

// GoogleTest finds this by argument lookup and shows the case name in messages instead of a raw
// byte dump.
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class DamageFlight : public testsupport::WeaponsTest,
                     public ::testing::WithParamInterface<FlightCase> {
  protected:
    DamageFlight() {
        engine::TypeRegistry::global().add<FlightHealth>("FlightHealth");
        // The setup callback runs when the effect is spawned, so hitAt holds the place of the
        // latest hit effect.
        templates.add("Hit", [this](GameObject& copy) { hitAt = copy.transform().position(); });
    }
    Vec3 hitAt{0};
};

TEST_P(DamageFlight, ProjectilePassesEffectsAndItsOwnKindAndHitsWhereItMeetsTheTarget) {
    const FlightCase& c = GetParam();
    box(*object("Smoke", {0, 0, 10}, "Particle"), 2);
    box(*object("Other shot", {0, 0, 20}, "Bullet"), 2);
    GameObject* truck = object("Truck", {0, 0, 40});
    box(*truck);
    body(*truck, true);
    truck->AddComponent<game::DamageControl>();
    auto* health = truck->AddComponent<FlightHealth>();

    GameObject* shot = object("bullet", {0, 0, 0}, "Bullet");
    shot->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    body(*shot)->setVelocity({0, 0, c.speed});
    auto* damage = shot->AddComponent<game::Damage>();
    // The qualifier is needed because inside game::Damage the plain name Damage means the class
    // itself and hides the inherited member.
    damage->DamageBase::Damage = 7;
    damage->Effect = {"Hit"};

    // 240 frames are 4 s, below the projectile's own 5 s limit. The slow shot needs about 1 s for
    // 40 units.
    for (int i = 0; i < 240 && health->taken == 0; ++i) {
        // The target moves before each frame, by 1 unit at speed 60 and by 0.05 at speed 3.
        truck->transform().setPosition(truck->transform().position() +
                                       Vec3(0, 0, c.targetAway / 60));
        frames(1);
    }
    EXPECT_EQ(health->taken, 7);
    EXPECT_EQ(templates.spawned("Hit"), 1);
    // The effect belongs one unit before the truck's centre: for a truck still at z 40, between
    // 38.9 and 39.1.
    EXPECT_NEAR(hitAt.z, truck->transform().position().z - 1, 0.1f);
}

// At 2400 a 0.02 s physics step covers 48 units, more than the whole way to the truck, so checking
// end positions alone would miss every box.
INSTANTIATE_TEST_SUITE_P(Flights, DamageFlight,
                         ::testing::Values(FlightCase{"Slow", 40, 0},
                                           FlightCase{"GunRound", 2400, 0},
                                           FlightCase{"GunRoundAtARecedingTarget", 2400, 3},
                                           FlightCase{"RocketAtAFastRecedingTarget", 220, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
