/*
 * Converts points between world, viewport and screen space and builds rays from the camera, with
 * viewport coordinates as the middle step for screen pixels. World to viewport multiplies by the
 * view and projection matrices, while the way back works directly from the camera's pose and view
 * size without inverting a matrix. Both matrices are kept in mutable members and rebuilt when
 * their inputs change, so even const calls may write to the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Equal inputs down to the last bit (so -0 and 0 differ, and NaN equals itself): a kept matrix
// is then exactly the one a new build would give. The inputs are floats only, with no padding.
template <class T>
bool cameraSameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(float) == 0 && alignof(T) == alignof(float));
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// m * v in glm's own order of operations, (c0 x + c1 y) + (c2 z + c3 w) for each row, so the
// bits are the same; written out, it inlines where glm's product is a chain of calls.
Vec4 cameraTimes(const Mat4& m, const Vec4& v) {
    Vec4 r;
    for (int i = 0; i < 4; ++i)
        r[i] = (m[0][i] * v.x + m[1][i] * v.y) + (m[2][i] * v.z + m[3][i] * v.w);
    return r;
}

}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
    if (!Engine::exists())
        return nullptr;
    Camera* found = nullptr;
    // The callback overwrites found at each object it is given, so the result relies on the visit
    // ending once it returns true. A tagged object without an enabled camera gives false.
    Engine::current().world().visitWithTag("MainCamera", [&](const GameObject& object) {
        found =
            object.findComponent<Camera>([](const Camera& c) { return c.isActiveAndEnabled(); });
        return found != nullptr;
    });
    return found;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    // A height of 0 counts as 1, which keeps the ratio finite.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = cameraTimes(keptView(), Vec4(world, 1));
    Vec4 clip = cameraTimes(keptProjection(aspect()), view);
    float w = std::abs(clip.w) < 1e-7f ? 1e-7f : clip.w;
    return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()),
                v.z);
}

// Scales the offset from the view's centre by its half size at that distance. With a 90 degree
// field of view and z = 2 the half height is 2, so viewport y = 0.75 lies 0.5 * 2 = 1 unit above
// the axis. The object's scale plays no part, as in the view matrix.
Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    // Half the view's height at distance z (perspective) or everywhere (orthographic).
    float halfHeight = orthographic ? orthographicSize
                                    : viewport.z * std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
    Vec3 local((viewport.x * 2 - 1) * halfHeight * aspect(), (viewport.y * 2 - 1) * halfHeight,
               viewport.z);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(Vec3(screen.x / static_cast<float>(pixelWidth()),
                                     screen.y / static_cast<float>(pixelHeight()), screen.z));
}

// Perspective rays fan out from the camera position through the near plane point; orthographic
// rays all run along forward and differ only in origin. The z of the viewport point is not used.
Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    Vec3 onNear = ViewportToWorldPoint(Vec3(viewport.x, viewport.y, nearClipPlane));
    Vec3 direction = orthographic ? transform().forward() : onNear - transform().position();
    return Ray{onNear, math::normalized(direction)};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay(Vec3(screen.x / static_cast<float>(pixelWidth()),
                                   screen.y / static_cast<float>(pixelHeight()), 0));
}

Mat4 Camera::viewMatrix() const {
    return keptView();
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
    return keptProjection(aspectRatio);
}

// The pose takes camera space to world space, rotation first and then translation, so its inverse
// is the view matrix. The returned reference is to the kept member, which a later call overwrites
// once the transform has moved.
const Mat4& Camera::keptView() const {
    ViewInputs now{transform().position(), transform().rotation()};
    if (!viewKept_ || !cameraSameBits(now, viewInputs_)) {
        Mat4 pose = glm::translate(Mat4(1), now.position) * glm::mat4_cast(now.rotation);
        view_ = glm::inverse(pose);
        viewInputs_ = now;
        viewKept_ = true;
    }
    return view_;
}

// Whatever buildProjection reads must also be in ProjectionInputs, or a change to it would leave
// an old matrix in use. There is one slot, so switching between two aspect ratios rebuilds at each
// switch.
const Mat4& Camera::keptProjection(float aspectRatio) const {
    ProjectionInputs now{fieldOfView,      nearClipPlane, farClipPlane,
                         orthographicSize, aspectRatio,   orthographic ? 1.0f : 0.0f};
    if (!projectionKept_ || !cameraSameBits(now, projectionInputs_)) {
        projection_ = buildProjection(aspectRatio);
        projectionInputs_ = now;
        projectionKept_ = true;
    }
    return projection_;
}

Mat4 Camera::buildProjection(float aspectRatio) const {
    // The limits keep the depth range from collapsing: near 0.3 with far 0.1 gives a far plane of
    // 0.30003.
    float nearPlane = std::max(1e-4f, nearClipPlane);
    float farPlane = std::max(nearPlane * 1.0001f, farClipPlane);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspectRatio;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    // The clamp keeps the tangent of the half angle finite and above zero.
    return glm::perspectiveLH_NO(std::clamp(fieldOfView, 1e-3f, 179.0f) * math::kDeg2Rad,
                                 aspectRatio, nearPlane, farPlane);
}

Mat4 Camera::projectionMatrix() const {
    return projectionMatrix(aspect());
}

}  // namespace engine
