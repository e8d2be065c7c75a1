/*
 * Stores only local values and works out world ones by recursing up the ancestors at every call,
 * with nothing cached. The world setters do the reverse: they bring the value into the parent's
 * space and store it as local. Reparenting combines both, reading the world values first and
 * writing them back under the new parent.
 */
#include "engine/World/Transform.h"

#include <cmath>

namespace Engine {

namespace {

// A near-zero divisor gives 0 instead of infinity, for ancestors scaled to nothing.
float Divide(float a, float b) {
    return std::abs(b) < 1e-12f ? 0.0f : a / b;
}

}  // namespace

Transform& Transform::Of(GameObject& object) {
    return object.GetOrAddComponent<Transform>();
}

Transform* Transform::Parent() const {
    // Ancestors without a Transform are passed over.
    for (GameObject* object = Owner().Parent(); object; object = object->Parent())
        if (auto* transform = object->GetComponent<Transform>()) return transform;
    return nullptr;
}

Matrix4 Transform::LocalToWorld() const {
    const Matrix4 local = Matrix4::Trs(localPosition_, localRotation_, localScale_);
    const Transform* parent = Parent();
    // The parent stands on the left so that the local matrix applies first.
    return parent ? parent->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    Assign(localPosition_, parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? (parent->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // World is parent × local, so local is the parent's inverse × world.
    Assign(localRotation_, (parent ? parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale_;
    const Vector3 above = parent->LossyScale();
    return {above.x * localScale_.x, above.y * localScale_.y, above.z * localScale_.z};
}

void Transform::Rotate(Vector3 localAxis, float degrees) {
    // Multiplying on the right makes the axis local; on the left it would be the parent's.
    Assign(localRotation_, (localRotation_ * Quaternion::AngleAxis(degrees, localAxis)).Normalized());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Must be read before the owner moves, as they depend on the old ancestors.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Owner().SetParent(parent ? &parent->Owner() : nullptr);
    if (!keepWorld) return;
    SetPosition(position);
    SetRotation(rotation);
    const Transform* now = Parent();
    const Vector3 above = now ? now->LossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 becomes a local 3.
    Assign(localScale_, Vector3{Divide(scale.x, above.x), Divide(scale.y, above.y), Divide(scale.z, above.z)});
}

}  // namespace Engine
