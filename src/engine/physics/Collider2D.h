#pragma once
// 2D colliders: a box or a circle, solid or a trigger, offset from the object's position and scaled with it.
// A collider belongs to the nearest enabled Rigidbody2D on its object or above it, else it is static.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;
class Physics2D;

class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger) { m_IsTrigger = trigger; }
    Vec2 offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    // The body it belongs to, or null when static.
    Rigidbody2D* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    enum class Shape { Box, Circle };
    struct Geometry {
        Shape shape = Shape::Box;
        Vec2 size;          // box: full width and height; circle: x is the radius (world units)
        Vec2 center;        // in the body's frame
        float angle = 0.0f; // degrees, relative to the body
        bool operator==(const Geometry&) const = default;
    };
    // Shape and size for the object's lossy scale; center and angle are filled in by the world.
    virtual Geometry ShapeGeometry(Vec2 scale) const = 0;

private:
    friend class Physics2D;

    bool m_IsTrigger = false;
    Vec2 m_Offset;
    // Live fixture and what it was made from.
    b2Fixture* m_Fixture = nullptr;
    b2Body* m_OwnBody = nullptr; // a static body of its own when no rigidbody holds it
    Rigidbody2D* m_Holder = nullptr;
    Geometry m_Made;
    bool m_MadeTrigger = false;
    int m_Order = 0; // registration order, for query results
};

class BoxCollider2D : public Collider2D {
public:
    // Full width and height before the object's scale.
    Vec2 size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

protected:
    Geometry ShapeGeometry(Vec2 scale) const override;

private:
    Vec2 m_Size{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

protected:
    Geometry ShapeGeometry(Vec2 scale) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace Engine
