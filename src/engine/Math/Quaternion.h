#pragma once
// A rotation. Euler angles are degrees, applied about z first, then x, then y (so a card turned about y
// after lying tilted about z keeps its tilt in the table plane).

#include "engine/Math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    Vector3 Rotate(Vector3 v) const;
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Engine
