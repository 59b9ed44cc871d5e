/*
 * Joins the component to the physics world and converts velocities between world units and
 * simulation metres. Enabling registers it; disabling, destroying and the destructor unregister it
 * through Find(), so none of them makes a world. Without a simulation body, the pending velocity
 * stands in for the live one.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

namespace Engine {

// m_Body stays null, so the copy starts without a body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other), m_Type(other.m_Type), m_GravityScale(other.m_GravityScale),
      m_FreezeRotation(other.m_FreezeRotation), m_PendingVelocity(other.velocity()) {
}

Rigidbody2D::~Rigidbody2D() {
    if (auto world = Physics2D::Find()) world->Unregister(this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!m_Body) return m_PendingVelocity;
    auto world = Physics2D::Find();
    float upm = world ? world->settings().unitsPerMeter : 1.0f;
    b2Vec2 v = m_Body->GetLinearVelocity();
    return {v.x * upm, v.y * upm};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    m_PendingVelocity = velocity;
    if (!m_Body) return;
    auto world = Physics2D::Find();
    float upm = world ? world->settings().unitsPerMeter : 1.0f;
    // With 100 units per metre, 250 becomes 2.5.
    m_Body->SetLinearVelocity({velocity.x / upm, velocity.y / upm});
    m_Body->SetAwake(true);
}

void Rigidbody2D::OnEnable() {
    Physics2D::Current().Register(this);
}

void Rigidbody2D::OnDisable() {
    if (auto world = Physics2D::Find()) world->Unregister(this);
}

void Rigidbody2D::OnDestroy() {
    if (auto world = Physics2D::Find()) world->Unregister(this);
}

} // namespace Engine
