#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

/// A small health bar drawn over a unit near the screen centre, close to the camera and in view.
class enemyHealthBar : public engine::Component {
  public:
    /// Farthest camera distance at which the bar shows.
    static constexpr float kMaxDistance = 400;
    /// Least distance in front of the camera plane.
    static constexpr float kMinFrontDistance = 0.8f;
    /// Frame updates that pass before the first test.
    static constexpr int kWarmupFrames = 3;
    /// Size of the bar in pixels.
    static constexpr float kBarWidth = 30;
    static constexpr float kBarHeight = 3;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    /// Sets health and maximum to maxVal.
    void InitHealth(float maxVal);
    /// Shows the new health (never below 0).
    void RecvHealthVal(float hVal);
    /// The health shown.
    float currentHealth() const { return health; }
    /// True when this frame's overlay pass draws the bar.
    bool drawsThisFrame() const { return flag; }

    /// The bar on a unit's own object; throws MissingReference when it has none.
    static enemyHealthBar& of(const engine::Component& unit);

    /// Registers the methods for scene data (its fields are private).
    static void Reflect(engine::TypeBuilder<enemyHealthBar>& t);

  private:
    float health = 100;
    float maxHealth = 100;
    engine::Vec3 worldPosition{0};
    engine::Vec3 screenPosition{0};
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::GameObject> myCam;
    int healthBarLeft = 30;
    int barTop = 1;
    engine::Texture bg;
    engine::Texture hat;
    int width = 0;
    int height = 0;
    int interval = 0;
    bool flag = false;
    engine::RaycastHit hit;
    float adjustment = 5;
};

}  // namespace game
