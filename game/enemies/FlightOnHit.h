#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Crash damage of an enemy jet hitting objects with one of the given tags.
class FlightOnHit : public engine::Component {
  public:
    /// Tags that hurt.
    std::vector<std::string> Tag{"Terrain"};
    /// Damage per crash.
    int Damage = 100;
    /// One of them plays at the jet on a crash.
    std::vector<engine::AudioClip> SoundOnHit;

    /// Sound and damage on contact with a listed tag.
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<FlightOnHit>& t);
};

}  // namespace game
