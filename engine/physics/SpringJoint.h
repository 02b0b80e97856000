#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Pulls its object's rigid body towards an anchor with a damped spring, each physics step
/// (integrated implicitly, so a stiff spring stays stable). An object without a rigid body gets
/// one without gravity.
/// The anchor is a position in the space of the object's parent (world space for a root), so a
/// menu panel under the UI root slides on screen with anchor x = 0 and parks at x = ±2000.
/// Menus are shown while the game is frozen (time scale 0, no physics step), so then the joint
/// moves its object itself on real frame time with the same spring.
class SpringJoint : public Component {
  public:
    /// Where the object is pulled to, in its parent's space.
    Vec3 anchor{0};
    /// Stiffness: force per unit of stretch.
    float spring = 10;
    /// Damping: force per unit of speed along the stretch.
    float damper = 0.2f;
    /// The spring rests while the distance to the anchor lies between minDistance and
    /// maxDistance; outside that range it pulls back to the nearer limit.
    float minDistance = 0;
    /// See minDistance.
    float maxDistance = 0;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<SpringJoint>& t);

    /// Moves the anchor's x (bring a panel on screen with 0, park it with 2000 or -2000); for
    /// UI bindings.
    void SetAnchorX(float x) { anchor.x = x; }
    /// The anchor in world space.
    Vec3 worldAnchor() const;

  private:
    Vec3 frozenVelocity_{0};  // the spring's own motion while physics is frozen
};

}  // namespace engine
