#pragma once
// ContactTracker: the pairs of colliders touching at a physics step, compared with those of the step before,
// so that a pair is told when it begins to touch, at every step it still touches, and when it parts.
#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {

class Collider2D;

class ContactTracker {
public:
    struct Touch {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger = false;
        Vec2 point;  // world units
        Vec2 normal; // from a towards b
    };
    enum class Phase { Enter, Stay, Exit };

    // Makes `now` the touching set and tells the receivers of both colliders of every pair that began, still
    // touches or parted (parted pairs with a destroyed collider tell nobody). Triggers hear only the
    // beginning. Receivers may destroy, move or disable colliders meanwhile.
    void Update(std::vector<Touch> now);

    // Forgets every pair without telling anyone.
    void Clear() { m_Touching.clear(); }

private:
    static void Deliver(const Touch& touch, Phase phase);

    std::vector<Touch> m_Touching;
};

} // namespace Engine
