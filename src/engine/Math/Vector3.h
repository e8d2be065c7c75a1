/*
 * Plain value arithmetic on three floats, used for positions, directions and scales alike, with no
 * normalizing or range checks.
 */
#pragma once
// A 3D point, direction, Euler angle triple (degrees) or scale in world space.

#include <cmath>

#include "engine/Math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 One() { return {1, 1, 1}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    // Compares exactly, without a tolerance, so values that differ by rounding are unequal.
    friend bool operator==(Vector3 a, Vector3 b) = default;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y gives +z, and swapping the operands gives -z.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Zero for a zero vector, so check it before dividing, as Quaternion::AngleAxis does.
    float Length() const { return std::sqrt(Dot(*this, *this)); }
    Vector2 XY() const { return {x, y}; }
};

}  // namespace Engine
