#pragma once
// Components that want 2D contact callbacks implement ContactReceiver2D. Receivers on each collider's object
// (and on its rigidbody's object, when that is another one) hear about the other collider: OnTriggerEnter2D
// when either is a trigger and the two begin to touch; for two solid colliders OnCollisionEnter2D when they
// begin to touch, OnCollisionStay2D at every later physics step while they touch and OnCollisionExit2D at the
// step they part. A kinematic body (moved by its velocity or by code) touches static colliders too, without
// either being pushed.
#include "engine/Math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;    // the other collider's body, null when static
    Vec2 point;                          // a contact point in world units; at parting, the last one
    Vec2 normal;                         // from the receiver's collider towards the other
};

class ContactReceiver2D {
public:
    virtual ~ContactReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
};

} // namespace Engine
