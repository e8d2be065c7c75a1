/*
 * Builds, combines and inverts affine transforms whose upper 3 × 3 block holds the rotated and
 * scaled axes and whose fourth column holds the translation. Points take in that column, vectors
 * leave it out, and Inverse relies on this difference.
 */
#include "engine/Math/Matrix4.h"

#include <cmath>

namespace Engine {

Matrix4 Matrix4::Identity() {
    Matrix4 m;
    for (int i = 0; i < 4; ++i) m.m_[i][i] = 1;
    return m;
}

Matrix4 Matrix4::Trs(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    Matrix4 m = Identity();
    // Each column is where a local axis ends up, scaled before it is rotated: scale (2, 1, 1)
    // without rotation gives the first column (2, 0, 0).
    const Vector3 axes[3] = {rotation.Rotate({scale.x, 0, 0}), rotation.Rotate({0, scale.y, 0}),
                             rotation.Rotate({0, 0, scale.z})};
    for (int column = 0; column < 3; ++column) {
        m.m_[0][column] = axes[column].x;
        m.m_[1][column] = axes[column].y;
        m.m_[2][column] = axes[column].z;
    }
    m.m_[0][3] = position.x;
    m.m_[1][3] = position.y;
    m.m_[2][3] = position.z;
    return m;
}

// The product applies b first and then a, so swapping the operands changes the result.
Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m_[r][k] * b.m_[k][c];
            m.m_[r][c] = sum;
        }
    return m;
}

Vector3 Matrix4::TransformPoint(Vector3 p) const {
    return TransformVector(p) + Translation();
}

Vector3 Matrix4::TransformVector(Vector3 v) const {
    return {m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z,
            m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z,
            m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z};
}

Matrix4 Matrix4::Inverse() const {
    const auto& a = m_;
    // These three cofactors serve twice: they expand the determinant along the first row and fill
    // the first column of the inverse.
    const float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // Tiny scales count as singular too: a uniform 0.00005 has a determinant of about 1.25e-13 and
    // gives identity.
    if (std::abs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    Matrix4 m = Identity();
    m.m_[0][0] = c00 * inv;
    m.m_[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    m.m_[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    m.m_[1][0] = c01 * inv;
    m.m_[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    m.m_[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    m.m_[2][0] = c02 * inv;
    m.m_[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    m.m_[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    const Vector3 t = Translation();
    // Undoing p = A · x + t gives x = A⁻¹ · p − A⁻¹ · t, so the translation passes through the
    // inverted block before its sign flips: scale 2 with offset 6 inverts to scale 0.5 with offset
    // -3.
    const Vector3 back = m.TransformVector(t);
    m.m_[0][3] = -back.x;
    m.m_[1][3] = -back.y;
    m.m_[2][3] = -back.z;
    return m;
}

}  // namespace Engine
