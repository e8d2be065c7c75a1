#pragma once
// An affine transform (rotation, scale, translation) as a 4 × 4 matrix, column vectors: world = M · local.

#include <array>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine {

class Matrix4 {
public:
    static Matrix4 Identity();
    // Translation · rotation · scale.
    static Matrix4 Trs(Vector3 position, const Quaternion& rotation, Vector3 scale);

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 Translation() const { return {m_[0][3], m_[1][3], m_[2][3]}; }
    // The inverse of an affine matrix; identity for a singular one (a zero scale).
    Matrix4 Inverse() const;
    float At(int row, int column) const { return m_[row][column]; }

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);

private:
    std::array<std::array<float, 4>, 4> m_{};
};

}  // namespace Engine
