#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/UnitDestroyer.h"

namespace game {

/// Health and destruction of a warship or patrol boat: it sinks after death and counts as
/// destroyed when it is below -10.
class ShipDestroyer : public UnitDestroyer {
  public:
    /// The ship's turrets (each carries a RotateTurret).
    std::vector<engine::Ref<engine::GameObject>> turret;

  private:
    bool deadFlag = false;
    engine::Ref<engine::Transform> myTransform;

  public:
    /// Health bar and the cached own object.
    void Start() override;
    /// Sinks while dead.
    void Update() override;

    /// True while the ship is sinking.
    bool Sinking() const { return deadFlag; }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<ShipDestroyer>& t);

  protected:
    void blameStep() override;
    void deathStep() override { DeadShip(); }

  private:
    void DeadShip();
};

}  // namespace game
