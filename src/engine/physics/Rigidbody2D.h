#pragma once
// Rigidbody2D: puts its object under 2D physics. Dynamic bodies are moved by forces and contacts, kinematic
// ones by their velocity; both write their place back to the Transform, and a Transform moved by code moves
// the body. Colliders on the object or below it (down to another body) belong to it.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class b2Body;

namespace Engine {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() = default;
    // A copy has the settings, not the simulation state.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_Type; }
    void SetBodyType(RigidbodyType2D type) { m_Type = type; }
    float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }
    bool freezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze) { m_FreezeRotation = freeze; }
    // World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;

    RigidbodyType2D m_Type = RigidbodyType2D::Dynamic;
    float m_GravityScale = 1.0f;
    bool m_FreezeRotation = false;
    Vec2 m_PendingVelocity; // applied when the body is made
    b2Body* m_Body = nullptr;
    Vec3 m_SyncedPosition; // the Transform place last given to or taken from the body
    float m_SyncedAngle = 0.0f;
};

} // namespace Engine
