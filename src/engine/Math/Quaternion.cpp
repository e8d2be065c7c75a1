/*
 * Composes rotations, applies them to vectors and converts them to and from Euler angles in
 * degrees. Euler builds its product from AngleAxis turns, and EulerAngles undoes that same order,
 * so the two must change together. Zero-length input falls back to identity rather than dividing
 * by zero.
 */
#include "engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 becomes 270; a tiny negative can round up to 360 when shifted,
    // which the last step turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

// The right operand's rotation is applied first.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Length();
    if (length <= 0) return Identity();
    axis = axis * (1.0f / length);
    // A quaternion stores half the angle: 90 degrees about z gives z and w of about 0.707 each.
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length <= 0) return Identity();
    return {x / length, y / length, z / length, w / length};
}

// Matches q · v · q⁻¹ without building a matrix, but only for a unit quaternion; nothing here
// normalizes it.
Vector3 Quaternion::Rotate(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + w * t + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // From the matrix of R = Ry · Rx · Rz: m12 = -sin x, m02 / m22 give y, m10 / m11 give z.
    const Quaternion q = Normalized();
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey, ez;
    if (std::abs(sinX) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {  // gimbal lock: the whole turn goes to y
        // With x at ±90 the y and z turns share one axis and cannot be told apart: Euler (90, 50,
        // 20) reads back as (90, 30, 0).
        const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        const float m20 = 2 * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Wrap360(ex / kDegToRad), Wrap360(ey / kDegToRad), Wrap360(ez / kDegToRad)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion qa = a.Normalized(), qb = b.Normalized();
    // q and -q are the same rotation, so the sign is dropped to get the shorter angle.
    const float dot = std::abs(qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w);
    return 2.0f * std::acos(std::min(dot, 1.0f)) / kDegToRad;
}

}  // namespace Engine
