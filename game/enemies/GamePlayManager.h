#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// The map's kill count; raises the highest unlocked mission when it reaches zero.
class GamePlayManager : public engine::Component {
  public:
    /// Enemies still to be destroyed; set in the scene.
    int EnemyCount = 0;
    /// Stored with the scene, no behaviour here.
    engine::Ref<engine::GameObject> LevelComplete;
    /// Stored with the scene, no behaviour here.
    engine::Ref<engine::GameObject> heli_sound;
    /// The component that started last; destroyers lower its EnemyCount.
    static inline engine::Ref<GamePlayManager> Instance;

    /// Becomes the instance.
    void Start() override;
    /// Logs the count and raises "MaxLevel" when the map is cleared.
    void Update() override;

    /// Lowers the instance's EnemyCount by one (a destroyer's death).
    static void EnemyDestroyed();

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<GamePlayManager>& t);
};

}  // namespace game
