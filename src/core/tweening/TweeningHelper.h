// TweeningHelper: looping tween effects for a transform, each returned as its sequence.
#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Vantrel {

class TweeningHelper {
public:
    // Sets the scale to 0.9 of what it was at once, then breathes: up to 1.1 over `duration`, a pause of
    // 0.2 x `duration`, back to 0.9 over `duration` (both in-out sine); `loop` loops.
    static Engine::Sequence PlayBreathEffect(Engine::Transform* transform, float duration, int loop);
    // Scales to 0.3 then to 1 (absolute scales), `dur` each, with an out-back ease; `loop` loops.
    static Engine::Sequence PlayShakeEffect(Engine::Transform* transform, float dur, int loop);
    // After `delay`, rotates (local, shortest way) to `rotate` over `dur`, to the negated angles over 2 x
    // `dur` and back to zero over `dur`, with an out-back ease; `loop` loops.
    static Engine::Sequence PlaySwayingEffect(Engine::Transform* transform, float dur,
                                              const Engine::Vec3& rotate, float delay, int loop);
};

} // namespace Vantrel
