#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/enemies/UnitDestroyer.h"

namespace game {

/// Health and destruction of an anti-aircraft gun: loose parts when damaged, removed 10 s
/// after death.
class AntiAirGunDestroyer : public UnitDestroyer {
  public:
    /// Stored with the scene, no behaviour.
    float recvForce = 1;

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<AntiAirGunDestroyer>& t);

  protected:
    void blameStep() override;
    void deathStep() override { DeadTruck(); }

  private:
    void DeadTruck();
};

}  // namespace game
