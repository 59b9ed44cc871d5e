/*
 * Turns the touching pairs of each physics step into enter, stay and exit callbacks by comparing
 * them with the stored pairs of the step before. Update picks the phase for each pair, and Deliver
 * tells both sides, each seeing the other collider. Callbacks may destroy colliders, so the pairs
 * hold Refs that are tested again between calls.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReceiver2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace Engine {

namespace {

// Every object that should hear about a collider's contacts: its own, then its body's when that differs.
std::vector<ContactReceiver2D*> ReceiversOf(Collider2D& collider) {
    std::vector<ContactReceiver2D*> out;
    GameObject* object = collider.gameObject();
    if (!object || !object->activeInHierarchy()) return out;
    out = object->GetComponents<ContactReceiver2D>();
    if (Rigidbody2D* body = collider.attachedRigidbody(); body && body->gameObject() != object)
        for (ContactReceiver2D* r : body->gameObject()->GetComponents<ContactReceiver2D>())
            out.push_back(r);
    return out;
}

// Order does not count: a pair reported as (a, b) at one step and (b, a) at the next is still the
// same touch.
bool SamePair(const ContactTracker::Touch& x, const ContactTracker::Touch& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
}

} // namespace

void ContactTracker::Update(std::vector<Touch> now) {
    std::vector<Touch> before = std::move(m_Touching);
    // Stored before any callback runs, while the loops below use local lists. A receiver that
    // calls Clear therefore cannot disturb them, and its Clear is not overwritten afterwards.
    m_Touching = now;
    for (const Touch& touch : now) {
        const bool kept =
            std::any_of(before.begin(), before.end(), [&](const Touch& old) { return SamePair(old, touch); });
        if (!kept)
            Deliver(touch, Phase::Enter);
        else if (!touch.trigger)
            Deliver(touch, Phase::Stay);
    }
    for (const Touch& old : before) {
        const bool kept =
            std::any_of(now.begin(), now.end(), [&](const Touch& touch) { return SamePair(old, touch); });
        // The old touch is delivered because a parted pair has no new one; its point and normal
        // are the last known.
        if (!kept && !old.trigger) Deliver(old, Phase::Exit);
    }
}

void ContactTracker::Deliver(const Touch& touch, Phase phase) {
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? touch.a.get() : touch.b.get();
        Collider2D* other = side == 0 ? touch.b.get() : touch.a.get();
        if (!self || !other) return; // destroyed, also by an earlier callback
        for (ContactReceiver2D* receiver : ReceiversOf(*self)) {
            // The receiver before this one may have destroyed either collider, so the Refs are
            // tested before every call.
            if (!touch.a || !touch.b) return;
            // Update passes triggers with Phase::Enter alone, so the phase needs no check here.
            if (touch.trigger) {
                receiver->OnTriggerEnter2D(*other);
                continue;
            }
            // The stored normal runs from a to b. With (0, 1), a's receivers get (0, 1) and b's
            // get (0, -1), each pointing towards the other collider.
            const Collision2D collision{other, self, other->attachedRigidbody(), touch.point,
                                        side == 0 ? touch.normal : -touch.normal};
            switch (phase) {
            case Phase::Enter:
                receiver->OnCollisionEnter2D(collision);
                break;
            case Phase::Stay:
                receiver->OnCollisionStay2D(collision);
                break;
            case Phase::Exit:
                receiver->OnCollisionExit2D(collision);
                break;
            }
        }
    }
}

} // namespace Engine
