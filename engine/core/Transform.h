#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Which frame a translation or rotation is expressed in.
enum class Space { Self, World };

/// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The object this transform belongs to.
    GameObject& gameObject() const { return owner_; }
    /// Name of its object.
    const std::string& name() const;

    /// Position relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    /// Rotation relative to the parent.
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    /// Scale relative to the parent.
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);
    /// Local Euler angles in degrees, each in [0, 360).
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);

    /// World position.
    Vec3 position() const { return parent_ ? parentedPosition() : localPosition_; }
    void setPosition(const Vec3& p);
    /// World rotation.
    Quat rotation() const { return parent_ ? worldRotation() : localRotation_; }
    void setRotation(const Quat& q);
    /// World Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    /// World scale (product of the local scales up the hierarchy).
    Vec3 lossyScale() const;

    /// World +z axis.
    Vec3 forward() const { return rotation() * math::kForward; }
    /// World +x axis.
    Vec3 right() const { return rotation() * math::kRight; }
    /// World +y axis.
    Vec3 up() const { return rotation() * math::kUp; }

    /// Moves by offset, in the own frame unless World is named.
    void Translate(const Vec3& offset, Space space = Space::Self);
    /// Rotates by Euler angles in degrees, in the own frame unless World is named.
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    /// Rotates about an axis by degrees, in the own frame unless World is named.
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    /// Rotates about a world axis through a world point.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Turns +z towards a world point, +y as near to up as that allows.
    void LookAt(const Vec3& target, const Vec3& up = math::kUp);
    /// Turns +z towards another transform.
    void LookAt(const Transform& target, const Vec3& up = math::kUp);

    /// A local point to world space.
    Vec3 TransformPoint(const Vec3& p) const;
    /// A world point to local space.
    Vec3 InverseTransformPoint(const Vec3& p) const;
    /// Local-to-world matrix.
    Mat4 localToWorldMatrix() const;

    /// The parent transform, or null for a root.
    Transform* parent() const { return parent_; }
    /// Moves under a new parent (null: root); keeps the world pose unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (itself for a root).
    Transform& root();
    /// Number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by index (0-based, in the order they were added).
    Transform* GetChild(int index) const;
    /// Child at a path below this transform ("A/B"), inactive ones included; null when none.
    Transform* Find(std::string_view path) const;
    /// The children in order.
    const std::vector<Transform*>& children() const { return children_; }

    /// Owning pointer (used by Ref): shares the life of its object.
    std::shared_ptr<Transform> selfShared();

  private:
    friend class World;
    /// The parts of the world pose, each kept from its first read until this transform or one
    /// above it changes. A part is only kept while the parts above it that it was made from
    /// are kept too.
    struct WorldPose {
        Mat4 matrix{1};
        Mat4 inverse{1};
        Quat rotation{1, 0, 0, 0};
        Vec3 position{0};
        bool matrixValid = false;
        bool inverseValid = false;
        bool rotationValid = false;
        bool positionValid = false;
    };
    const Mat4& worldMatrix() const;
    const Mat4& worldInverse() const;
    const Quat& worldRotation() const;
    const Vec3& parentedPosition() const;
    /// The local pose or the parent changed: drops the kept world pose here and below (below a
    /// transform that keeps nothing nothing is kept).
    void changed();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable WorldPose world_;
};

}  // namespace engine
