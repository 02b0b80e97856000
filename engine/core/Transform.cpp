/*
 * Stores each transform's pose relative to its parent and works out the world pose only when it is
 * read. Reads climb to the root through the parents and keep their results in a mutable cache.
 * Setters write the local values first and then call changed(), which drops what was kept here and
 * below. World-space setters first convert their input into the parent's frame, so the local
 * values remain the single source of the pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Transform::name() const {
    return owner_.name();
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    changed();
}

void Transform::setLocalRotation(const Quat& q) {
    // Kept at unit length because rotation() hands a root's local rotation out as it is.
    localRotation_ = glm::normalize(q);
    changed();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    changed();
}

Vec3 Transform::localEulerAngles() const {
    return math::toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = math::fromEuler(degrees);
    changed();
}

const Mat4& Transform::worldMatrix() const {
    if (world_.matrixValid)
        return world_.matrix;
    // Read right to left: scale, then rotate, then translate. With scale 2, no rotation and
    // position (1,0,0), the local point (1,0,0) lands at (3,0,0).
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    // The recursion fills the parent's cache before this one, so a kept matrix here implies a kept
    // one in each ancestor. changed() depends on that.
    world_.matrix = parent_ ? parent_->worldMatrix() * local : local;
    world_.matrixValid = true;
    return world_.matrix;
}

const Mat4& Transform::worldInverse() const {
    if (!world_.inverseValid) {
        world_.inverse = glm::inverse(worldMatrix());
        world_.inverseValid = true;
    }
    return world_.inverse;
}

const Quat& Transform::worldRotation() const {
    if (world_.rotationValid)
        return world_.rotation;
    // Asks the parent for worldRotation(), not rotation(), so that a root marks its part as kept
    // too. Otherwise changed() on the root could return early and leave stale rotations below.
    world_.rotation =
        parent_ ? glm::normalize(parent_->worldRotation() * localRotation_) : localRotation_;
    world_.rotationValid = true;
    return world_.rotation;
}

void Transform::changed() {
    // Filling any part below also fills one here, so with nothing kept here there is nothing to
    // drop further down. Repeated moves between two reads therefore walk the subtree only once.
    if (!world_.matrixValid && !world_.inverseValid && !world_.rotationValid &&
        !world_.positionValid)
        return;
    world_.matrixValid = world_.inverseValid = world_.rotationValid = world_.positionValid = false;
    for (Transform* child : children_)
        child->changed();
}

const Vec3& Transform::parentedPosition() const {
    if (!world_.positionValid) {
        // Needs a parent; position() tests for one before calling. Using the parent's matrix
        // spares building this transform's own.
        world_.position = parent_->TransformPoint(localPosition_);
        world_.positionValid = true;
    }
    return world_.position;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    changed();
}

void Transform::setRotation(const Quat& q) {
    Quat world = glm::normalize(q);
    // World is parent times local, so local is the parent's inverse times world. With the parent
    // turned 30 degrees about y and a wanted 90 about y, the local turn is 60.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
    changed();
}

Vec3 Transform::eulerAngles() const {
    return math::toEuler(rotation());
}

void Transform::setEulerAngles(const Vec3& degrees) {
    setRotation(math::fromEuler(degrees));
}

Vec3 Transform::lossyScale() const {
    // Multiplied axis by axis without regard to rotation. Under a parent scaled (2,1,1), a child
    // of scale 1 turned 90 degrees about z still reports (2,1,1), though its own x axis isn't
    // stretched.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::Translate(const Vec3& offset, Space space) {
    // Only the rotation is applied to an own-frame offset, not the scale, so a length of 1 moves
    // one world unit.
    Vec3 worldOffset = space == Space::Self ? rotation() * offset : offset;
    setPosition(position() + worldOffset);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat delta = math::fromEuler(eulerDegrees);
    if (space == Space::Self) {
        // A delta on the right turns about the transform's own axes; on the left, as in the other
        // branch, it turns about the world axes.
        localRotation_ = glm::normalize(localRotation_ * delta);
        changed();
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    Quat delta = math::angleAxis(degrees, axis);
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * delta);
        changed();
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat delta = math::angleAxis(degrees, axis);
    // Swings the arm from point to the position, then turns the object by the same delta. Around
    // the origin, 180 degrees about y takes (1,0,0) to (-1,0,0).
    setPosition(point + delta * (position() - point));
    setRotation(delta * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 direction = target - position();
    // A target at the same place gives no direction to look in, so the rotation is left as it was.
    if (glm::length(direction) < 1e-9f)
        return;
    setRotation(math::lookRotation(direction, up));
}

void Transform::LookAt(const Transform& target, const Vec3& up) {
    LookAt(target.position(), up);
}

Mat4 Transform::localToWorldMatrix() const {
    return worldMatrix();
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(worldInverse() * Vec4(p, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Starts at the new parent itself, so passing this transform as its own parent is refused too,
    // with the hierarchy unchanged.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this)
            return;  // would make a cycle
    }
    // Must be read before parent_ changes, since afterwards they would be worked out against the
    // new parent.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        // The new parent is already linked, so these setters convert the saved pose into its
        // frame.
        setPosition(worldPosition);
        setRotation(worldRotation);
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives 3. An axis where the parent's scale
        // is zero takes the world value, which avoids dividing by zero.
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Still needed after the setters: the scale was written directly, and without
    // worldPositionStays nothing has dropped the old world pose yet.
    changed();
    owner_.parentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Matches one path segment per level and takes the first child of that name without going back. If
// two children are called "A" and only the second has a "B", "A/B" gives null. An empty path gives
// this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

std::shared_ptr<Transform> Transform::selfShared() {
    // Shares the owner's reference count but points at this transform, so holding the result keeps
    // the whole object alive.
    return std::shared_ptr<Transform>(owner_.selfShared(), this);
}

}  // namespace engine
