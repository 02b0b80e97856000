#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Hit points of a ship hit directly by the player's bullets and rockets (known by name); sinks
/// at 0. No health bar and no kill count.
class ManageHealth : public engine::Component {
  private:
    float health = 0;

  public:
    /// 0: 20 health; 1: 10 health; other values: 0.
    int enemykind = 0;
    /// Explosion spawned at every explosion point on death.
    engine::Template explosionEffect;
    /// Where explosions appear.
    std::vector<engine::Ref<engine::Transform>> explosionPos;

  private:
    bool deadFlag = false;

  public:
    /// Sets the health from enemykind.
    void Start() override;
    /// Sinks while dead.
    void Update() override;
    /// Takes the damage of the player's bullets and rockets.
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Current health.
    float Health() const { return health; }
    /// True while sinking.
    bool Sinking() const { return deadFlag; }

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<ManageHealth>& t);

  private:
    void Dead();
};

}  // namespace game
