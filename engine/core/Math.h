#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Math types and helpers in the engine's conventions: left-handed, y up, +z forward, +x right,
/// angles in degrees at the interface, Euler order roll (z), then pitch (x), then yaw (y).
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A screen or overlay rectangle in pixels.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};

/// Clamps t to 0..1.
float clamp01(float t);
/// p + (q - p) * t with t clamped to 0..1.
float lerp(float p, float q, float t);
/// Vector lerp with t clamped to 0..1.
Vec3 lerp(const Vec3& p, const Vec3& q, float t);
/// Wraps an angle in degrees into [0, 360).
float wrapAngle(float degrees);
/// Signed smallest difference target - current in degrees, in (-180, 180].
float deltaAngle(float current, float target);

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll): roll, then pitch, then yaw.
Quat fromEuler(const Vec3& degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 toEuler(const Quat& rotation);
/// Rotation of angle degrees about axis.
Quat angleAxis(float degrees, const Vec3& axis);
/// Orientation with +z along forward and +y as near to up as forward allows.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Normalised linear interpolation along the shorter arc, t clamped to 0..1.
Quat nlerp(const Quat& from, const Quat& to, float t);
/// Spherical interpolation along the shorter arc, t clamped to 0..1.
Quat slerp(const Quat& from, const Quat& to, float t);
/// Rotates from towards to by at most maxDegrees.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Angle in degrees between two rotations.
float angle(const Quat& a, const Quat& b);
/// Angle in degrees between two vectors (0 when either is zero).
float angle(const Vec3& a, const Vec3& b);
/// Length of v.
float length(const Vec3& v);
/// Distance between two points.
float distance(const Vec3& a, const Vec3& b);
/// v scaled to length 1, or zero when v is zero.
Vec3 normalized(const Vec3& v);
/// True when every component is finite.
bool isFinite(const Vec3& v);
/// True when every component is finite.
bool isFinite(const Quat& q);

}  // namespace math
}  // namespace engine
