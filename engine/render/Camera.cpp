#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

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
    for (GameObject* object : Engine::current().world().findWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled())
                return camera;
        }
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = viewMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    float w = std::abs(clip.w) < 1e-7f ? 1e-7f : clip.w;
    return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()),
                v.z);
}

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
    Mat4 pose =
        glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
    float nearPlane = std::max(1e-4f, nearClipPlane);
    float farPlane = std::max(nearPlane * 1.0001f, farClipPlane);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspectRatio;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(std::clamp(fieldOfView, 1e-3f, 179.0f) * math::kDeg2Rad,
                                 aspectRatio, nearPlane, farPlane);
}

Mat4 Camera::projectionMatrix() const {
    return projectionMatrix(aspect());
}

}  // namespace engine
