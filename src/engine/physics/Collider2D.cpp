/*
 * Lists enabled colliders with the physics world and works out their scaled size. No Box2D object
 * is made here: the world builds the fixture at its next sync, and unregistering destroys it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Copies settings only. The fixture, own body and holder start out null, as two colliders sharing
// one fixture would both destroy it.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), m_IsTrigger(other.m_IsTrigger), m_Offset(other.m_Offset) {
}

Collider2D::~Collider2D() {
    // The world may already be gone, and a collider that OnDisable has taken off the list is
    // ignored.
    if (auto world = Physics2D::Find()) world->Unregister(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* object = t->gameObject();
        if (!object->activeInHierarchy()) return nullptr;
        // A disabled body is passed over and the search goes on upwards.
        if (auto* body = object->GetComponent<Rigidbody2D>(); body && body->enabled()) return body;
    }
    return nullptr;
}

void Collider2D::OnEnable() {
    Physics2D::Current().Register(this);
}

void Collider2D::OnDisable() {
    if (auto world = Physics2D::Find()) world->Unregister(this);
}

void Collider2D::OnDestroy() {
    if (auto world = Physics2D::Find()) world->Unregister(this);
}

Collider2D::Geometry BoxCollider2D::ShapeGeometry(Vec2 scale) const {
    Geometry g;
    g.shape = Shape::Box;
    g.size = {std::fabs(m_Size.x * scale.x), std::fabs(m_Size.y * scale.y)};
    return g;
}

Collider2D::Geometry CircleCollider2D::ShapeGeometry(Vec2 scale) const {
    Geometry g;
    g.shape = Shape::Circle;
    // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 at scale
    // (2, -3) gives 1.5.
    g.size = {std::fabs(m_Radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)), 0.0f};
    return g;
}

} // namespace Engine
