#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/UIText.h"

namespace game {

/// Counts the "Enemy"-tagged objects once a second, shows the number and announces the
/// mission clear once none is left.
class LeaveEnemy : public engine::Component {
  public:
    /// The mission-complete display, activated on clear.
    engine::Ref<engine::GameObject> levelcomplete;
    /// "Enemy"-tagged objects at the last count.
    int enemyCount = 0;
    /// Shows the count.
    engine::Ref<engine::UIText> leaveEnemyCount;

  private:
    float lastTime = 0;
    float timeInterval = 1;
    bool missionClearFlag = false;

  public:
    /// The gunship's sound object, deactivated on clear.
    engine::Ref<engine::GameObject> heli_sound;
    /// Stored with the scene, no behaviour.
    engine::Ref<engine::GameObject> subcontrols;

    /// First count and the interstitial request.
    void Start() override;
    /// Recounts once a second; announces the clear once.
    void Update() override;

    /// Recounts the "Enemy"-tagged objects into enemyCount and shows the number.
    void Recount();
    /// True once the clear has been announced.
    bool MissionClearFlag() const { return missionClearFlag; }

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<LeaveEnemy>& t);
};

}  // namespace game
