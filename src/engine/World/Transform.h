#pragma once
// Placement in world space: local position, rotation and scale relative to the nearest ancestor object
// with a Transform (the world when there is none). The hierarchy is the objects' own tree.

#include "engine/Component.h"
#include "engine/Math/Matrix4.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine {

class Transform final : public Component {
    ENGINE_TYPE_NAME("Engine.Transform")

public:
    // The object's transform, added when it has none.
    static Transform& Of(GameObject& object);

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { Assign(localPosition_, position); }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { Assign(localRotation_, rotation.Normalized()); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { Assign(localRotation_, Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { Assign(localScale_, scale); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the tree (exact without rotated, non-uniformly scaled ancestors).
    Vector3 LossyScale() const;

    // Turns about an axis of the object's own space.
    void Rotate(Vector3 localAxis, float degrees);

    Transform* Parent() const;
    // Null detaches to the root. With keepWorld the world position, rotation and scale stay as they were.
    void SetParent(Transform* parent, bool keepWorld = true);

    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().TransformPoint(world); }

private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Engine
