#pragma once
// Components that want 2D contact callbacks implement ContactReceiver2D. When two colliders start touching,
// receivers on each collider's object (and on its rigidbody's object, when that is another one) hear about
// the other collider: OnTriggerEnter2D when either is a trigger, OnCollisionEnter2D otherwise.
#include "engine/Math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;    // the other collider's body, null when static
    Vec2 point;                          // a contact point in world units
    Vec2 normal;                         // from the receiver's collider towards the other
};

class ContactReceiver2D {
public:
    virtual ~ContactReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
};

} // namespace Engine
