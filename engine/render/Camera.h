#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// A view into the scene: projection settings and the math between world and screen. Screen
/// points are pixels with the origin bottom-left; their z is the distance in front of the
/// camera along its view axis (negative behind it). The screen size comes from Screen.
class Camera final : public Component {
  public:
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    /// Distance of the near clip plane.
    float nearClipPlane = 0.3f;
    /// Distance of the far clip plane.
    float farClipPlane = 1000;
    /// Parallel projection instead of perspective.
    bool orthographic = false;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5;
    /// Draw order: cameras with a lower depth draw first.
    float depth = 0;
    /// Colour the view is cleared to.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<Camera>& t);

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();

    /// Screen width and height in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the screen.
    float aspect() const;

    /// A world point to screen pixels (origin bottom-left), z = distance in front.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// A world point to viewport coordinates (0..1 across the screen), z = distance in front.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// A screen point (pixels, z = distance in front) back to world space.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// A viewport point (0..1, z = distance in front) back to world space.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// The ray from the camera through a screen point (z ignored), starting on the near plane.
    Ray ScreenPointToRay(const Vec3& screen) const;
    /// The ray from the camera through a viewport point.
    Ray ViewportPointToRay(const Vec3& viewport) const;

    /// World to camera space (left-handed, +z forward, no scale).
    Mat4 viewMatrix() const;
    /// Camera space to clip space (OpenGL depth range -1..1) for an aspect ratio.
    Mat4 projectionMatrix(float aspect) const;
    /// Camera space to clip space for the screen's aspect ratio.
    Mat4 projectionMatrix() const;

  private:
    // The last matrices with what they were made from: a frame projects many points from one
    // pose, so each is built again only when its inputs change (compared bit for bit).
    struct ViewInputs {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };
    struct ProjectionInputs {
        float fieldOfView, nearClipPlane, farClipPlane, orthographicSize, aspect, orthographic;
    };
    const Mat4& keptView() const;
    const Mat4& keptProjection(float aspectRatio) const;
    Mat4 buildProjection(float aspectRatio) const;
    mutable ViewInputs viewInputs_;
    mutable Mat4 view_{1};
    mutable bool viewKept_ = false;
    mutable ProjectionInputs projectionInputs_{};
    mutable Mat4 projection_{1};
    mutable bool projectionKept_ = false;
};

}  // namespace engine
