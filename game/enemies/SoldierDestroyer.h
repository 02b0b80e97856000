#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Health and death of a soldier: dies below 0, leaving one of two corpses.
class SoldierDestroyer : public engine::Component {
  public:
    /// Current health.
    float health = 3;
    /// Stored with the scene, no behaviour.
    float recvForce = 1;
    /// The two corpse variants.
    std::vector<engine::Template> deadSoldier;

  private:
    bool bFlag = false;

  public:
    /// Initialises the health bar.
    void Start() override;

    /// Takes damage; below 0 the soldier dies once.
    void SetDamage(int damage);

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<SoldierDestroyer>& t);

  private:
    void DeadSoldier();
};

}  // namespace game
