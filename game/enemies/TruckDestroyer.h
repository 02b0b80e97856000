#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/UnitDestroyer.h"

namespace game {

/// Health and destruction of a truck: loose parts when damaged, removed 6 s after death.
class TruckDestroyer : public UnitDestroyer {
  public:
    /// Stored with the scene, no behaviour.
    float recvForce = 1;
    /// The truck's turrets (each carries a RotateTurret).
    std::vector<engine::Ref<engine::GameObject>> turret;

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<TruckDestroyer>& t);

  protected:
    void blameStep() override;
    void deathStep() override { DeadTruck(); }

  private:
    void DeadTruck();
};

}  // namespace game
