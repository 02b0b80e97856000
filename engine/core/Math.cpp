/*
 * Implements the angle, rotation and vector helpers, taking and returning degrees and converting
 * to radians only around the trigonometric calls. The functions keep no state and build on each
 * other: wrapAngle serves the angle differences and Euler results, normalized guards axes and
 * directions, and slerp carries out rotateTowards. Inputs to asin and acos are limited to their
 * domain, since rounding just past 1 would give NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float lerp(float p, float q, float t) {
    return p + (q - p) * clamp01(t);
}

Vec3 lerp(const Vec3& p, const Vec3& q, float t) {
    return p + (q - p) * clamp01(t);
}

float wrapAngle(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must wrap to 0.
    if (wrapped >= 360.0f)
        wrapped -= 360.0f;
    return wrapped;
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    float delta = wrapAngle(target - current);
    return delta > 180.0f ? delta - 360.0f : delta;
}

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, normalized(axis));
}

Quat fromEuler(const Vec3& degrees) {
    // The rightmost factor acts first, so this order gives roll, pitch, yaw; toEuler relies on it.
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) *
           angleAxis(degrees.z, kForward);
}

Vec3 toEuler(const Quat& rotation) {
    Quat q = glm::normalize(rotation);
    Vec3 forward = q * kForward;
    Vec3 right = q * kRight;
    Vec3 up = q * kUp;
    float sinPitch = std::clamp(-forward.y, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart, so roll is set to 0 and yaw takes the whole turn.
    if (std::fabs(sinPitch) < 0.9999f) {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(right.y, up.y);
    } else {
        roll = 0;
        yaw = std::atan2(-right.z, right.x);
    }
    return {wrapAngle(pitch * kRad2Deg), wrapAngle(yaw * kRad2Deg), wrapAngle(roll * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 z = normalized(forward);
    if (z == Vec3(0))
        return Quat(1, 0, 0, 0);
    Vec3 x = glm::cross(up, z);
    // The cross product vanishes when up is zero or parallel to forward; a world axis that is not
    // near forward then replaces it.
    if (glm::length(x) < 1e-6f)
        x = glm::cross(std::fabs(z.y) < 0.9f ? kUp : kForward, z);
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

Quat nlerp(const Quat& from, const Quat& to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping on a negative dot product
    // picks the shorter arc.
    Quat target = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(Quat(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t,
                               from.y + (target.y - from.y) * t, from.z + (target.z - from.z) * t));
}

Quat slerp(const Quat& from, const Quat& to, float t) {
    t = clamp01(t);
    Quat target = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::slerp(from, target, t));
}

float angle(const Quat& a, const Quat& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float total = angle(from, to);
    // Returns the target exactly once within reach, and keeps a zero total out of the division.
    // With 90 degrees to go and a limit of 30, t is 1/3.
    if (total <= maxDegrees || total == 0.0f)
        return to;
    return slerp(from, to, maxDegrees / total);
}

float angle(const Vec3& a, const Vec3& b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la == 0.0f || lb == 0.0f)
        return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

float length(const Vec3& v) {
    return glm::length(v);
}

float distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}

Vec3 normalized(const Vec3& v) {
    float l = glm::length(v);
    return l > 1e-12f ? v / l : Vec3(0);
}

bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine::math
