#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Level lock screen: at start it stores the highest unlocked level and sets the lock images
/// from the stored level statuses.
class level_lock_unlock : public engine::Component {
  public:
    /// The level buttons (kept for the scene; nothing reads them).
    std::vector<engine::Ref<engine::GameObject>> LevelButton;
    /// The five lock images.
    engine::Ref<engine::GameObject> img1, img2, img3, img4, img5;

    void Start() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<level_lock_unlock>& t);
};

}  // namespace game
