#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/ShootGuideMissile.h"
#include "game/enemies/SoldierBehaviour.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/WeaponLauncher.h"

namespace testsupport {

inline constexpr float kShippedFrameTime = 0.05f;
// The largest enemy projectile's radius: a muzzle this far from its unit's colliders is clear.
inline constexpr float kProjectileRadius = 0.5f;

inline bool isEnemyShotCopy(const engine::GameObject& o) {
    const std::string& name = o.name();
    return name == "bullet_enemy(Clone)" || name == "bullet_enemy air(Clone)" ||
           name == "bullet_rocket enemy(Clone)";
}

inline engine::GameObject& unitRoot(engine::GameObject& o) {
    engine::Transform* t = &o.transform();
    while (t->parent())
        t = t->parent();
    return t->gameObject();
}

/// Distance from a world point to an unscaled box, sphere or capsule collider's surface (below 0
/// inside); other shapes count as far away.
inline float clearanceFrom(const engine::Collider& collider, const engine::Vec3& point) {
    const engine::Vec3 local = collider.transform().InverseTransformPoint(point) - collider.center;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        const engine::Vec3 q = glm::abs(local) - box->size * 0.5f;
        return engine::math::length(glm::max(q, engine::Vec3(0))) +
               std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return engine::math::length(local) - sphere->radius;
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        engine::Vec3 axisPoint = local;
        const float half = std::max(capsule->height / 2 - capsule->radius, 0.0f);
        for (int axis = 0; axis < 3; ++axis)
            axisPoint[axis] = axis == capsule->direction ? std::clamp(local[axis], -half, half) : 0;
        return engine::math::distance(local, axisPoint) - capsule->radius;
    }
    return std::numeric_limits<float>::infinity();
}

/// The health a unit keeps in its destroyer or hit points, from its entry in the state document;
/// -1 when it has none.
inline double unitHealthIn(const nlohmann::json& object) {
    for (const auto& [type, fields] : object.at("components").items()) {
        if (type == "enemyHealthBar")
            continue;
        for (const char* field : {"health", "HP"}) {
            if (fields.contains(field))
                return fields.at(field).get<double>();
        }
    }
    return -1;
}

/// Health of every object tagged "Enemy" that keeps one, by path.
inline std::map<std::string, double> enemyHealthByPath(const nlohmann::json& state) {
    std::map<std::string, double> health;
    for (const auto& [path, object] : state.at("objects").items()) {
        if (object.value("tag", "") == "Enemy" && unitHealthIn(object) >= 0)
            health[path] = unitHealthIn(object);
    }
    return health;
}

/// A shipped map scene run in process on the game's own data, past its start panel, with the
/// gunship kept in health (the test is about the enemies, not about the continue offer).
class ShippedScene : public ::testing::Test {
  protected:
    ShippedScene() { engine::Log::setPrinting(false); }
    ~ShippedScene() override { engine::Log::setPrinting(true); }

    void load(const std::string& scene) {
        app::RunOptions options;
        options.headless = true;
        options.memoryStore = true;
        options.dataRoot = RF_DATA_DIR;
        options.scene = scene;
        runner = std::make_unique<app::GameRunner>(options);
        runner->setFrameTime(kShippedFrameTime);
        std::string error;
        int status = 0;
        ASSERT_TRUE(runner->start(error, status)) << error;
        app::Script start;
        ASSERT_TRUE(app::Script::parse("store FirstRun 1\nframes 1\nclick \"UI Root/Start\"\n",
                                       "start", start, error))
            << error;
        ASSERT_EQ(start.run(*runner), 0);
    }
    engine::World& world() const { return runner->engine().world(); }
    engine::GameObject& gunship() const { return *world().find("Player"); }
    /// The first enemy whose name starts with prefix.
    engine::GameObject* enemy(const std::string& prefix) const {
        for (const auto& o : world().objects()) {
            if (!o->destroyed() && o->CompareTag("Enemy") && o->name().starts_with(prefix))
                return o.get();
        }
        return nullptr;
    }
    /// One frame with the gunship held at a point (none: where it is) and kept in health.
    void frame(const engine::Vec3* holdAt = nullptr) {
        runner->frame();
        if (holdAt)
            gunship().transform().setPosition(*holdAt);
        game::GlobalGameState::myhealth = game::GlobalGameState::maxHealth;
    }
    /// Enemy shots that appeared this frame, with the positions where they were first seen.
    std::vector<engine::Vec3> newShots() {
        std::set<const engine::GameObject*> now;
        std::vector<engine::Vec3> fresh;
        for (const auto& o : world().objects()) {
            if (o->destroyed() || !isEnemyShotCopy(*o))
                continue;
            now.insert(o.get());
            if (!shots.count(o.get()))
                fresh.push_back(o->transform().position());
        }
        shots = std::move(now);
        return fresh;
    }
    /// Every muzzle of the unit rooted at root: guns, soldiers' muzzles, launchers.
    std::vector<engine::Transform*> muzzlesOf(engine::GameObject& root) const {
        std::vector<engine::Transform*> muzzles;
        for (const auto& o : world().objects()) {
            if (o->destroyed() || &unitRoot(*o) != &root)
                continue;
            if (o->GetComponent<game::ShootBullet>())
                muzzles.push_back(&o->transform());
            if (auto* soldier = o->GetComponent<game::SoldierBehaviour>())
                muzzles.push_back(soldier->shootPos.get());
            if (auto* launcher = o->GetComponent<game::ShootGuideMissile>())
                muzzles.push_back(launcher->shootPos.get());
            if (auto* launcher = o->GetComponent<game::WeaponLauncher>()) {
                for (const auto& outer : launcher->ShellOuter)
                    muzzles.push_back(outer.get());
            }
        }
        return muzzles;
    }
    /// Each muzzle of the unit that a projectile would leave touching one of the unit's own
    /// colliders, with that collider's object.
    std::vector<std::string> blockedMuzzles(engine::GameObject& root) const {
        std::vector<engine::Collider*> colliders;
        for (const auto& o : world().objects()) {
            if (!o->destroyed() && &unitRoot(*o) == &root) {
                for (engine::Collider* c : o->GetComponents<engine::Collider>())
                    colliders.push_back(c);
            }
        }
        std::vector<std::string> blocked;
        for (engine::Transform* muzzle : muzzlesOf(root)) {
            for (engine::Collider* c : colliders) {
                if (muzzle && clearanceFrom(*c, muzzle->position()) < kProjectileRadius)
                    blocked.push_back(muzzle->gameObject().path() + " in " +
                                      c->gameObject().path());
            }
        }
        return blocked;
    }

    std::unique_ptr<app::GameRunner> runner;
    std::set<const engine::GameObject*> shots;
};

/// The scenes of the ten maps, in mission order.
inline const char* const kShippedMaps[] = {"Sea",       "Desert",     "ArabianCity", "Snow",
                                           "DarkOcean", "Sea 1",      "Desert 1",    "Sea 2",
                                           "Snow 1",    "DarkOcean 1"};

}  // namespace testsupport
