#pragma once
// Transform: an object's place in the hierarchy (parent, children in sibling order) and its local position,
// rotation (Euler degrees) and scale, with conversions between local and world space.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string_view>

namespace Engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    Transform* parent() const;
    // Moves under a new parent (nullptr: a root of the scene) as its last child. With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself too

    int childCount() const;
    Transform* GetChild(int index) const; // nullptr when out of range
    // A descendant by "/"-separated names of children, e.g. "a/b"; nullptr when any step is missing.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped into range
    void SetAsFirstSibling();
    void SetAsLastSibling();

    virtual Vec3 localPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(const Vec3& position) { m_LocalPosition = position; }
    // Each angle in [0, 360).
    Vec3 localEulerAngles() const;
    // Kept as given (a full turn past 360 degrees is kept until read back).
    void SetLocalEulerAngles(const Vec3& degrees) { m_LocalEuler = degrees; }
    // The angles exactly as last set.
    const Vec3& rawLocalEulerAngles() const { return m_LocalEuler; }
    const Vec3& localScale() const { return m_LocalScale; }
    void SetLocalScale(const Vec3& scale) { m_LocalScale = scale; }

    Vec3 position() const;
    void SetPosition(const Vec3& worldPosition);
    // World rotation as the sum of the chain's angles (exact for rotations about z), each in [0, 360).
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& worldDegrees);
    // Product of the chain's scales.
    Vec3 lossyScale() const;

    Affine localToWorldMatrix() const;
    Affine worldToLocalMatrix() const;
    Affine localMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

private:
    Vec3 m_LocalPosition;
    Vec3 m_LocalEuler;
    Vec3 m_LocalScale = Vec3::one();
};

} // namespace Engine
