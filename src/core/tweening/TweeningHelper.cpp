/*
 * Builds looping scale and rotation effects by chaining tweens end to end in one sequence. Each
 * effect appends its steps in playing order, then sets easing and loops on the whole, and hands
 * the sequence back so the caller can control it.
 */
#include "core/tweening/TweeningHelper.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vantrel {

Engine::Sequence TweeningHelper::PlayBreathEffect(Engine::Transform* transform, float duration, int loop) {
    const Engine::Vec3 scale = transform->localScale();
    // Both ends derive from the scale at the call: 2 gives 1.8 and 2.2. Starting at the low end,
    // where each pass also finishes, lets a restarted loop continue without a jump.
    const Engine::Vec3 low = scale * 0.9f;
    transform->SetLocalScale(low);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Scale(transform, scale * 1.1f, duration).SetEase(Engine::Ease::InOutSine))
        .AppendInterval(0.2f * duration)
        .Append(Engine::Tweens::Scale(transform, low, duration).SetEase(Engine::Ease::InOutSine))
        .SetLoops(loop)
        .SetEase(Engine::Ease::Linear);
    return sequence;
}

Engine::Sequence TweeningHelper::PlayShakeEffect(Engine::Transform* transform, float dur, int loop) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Scale(transform, Engine::Vec3(0.3f, 0.3f, 0.3f), dur))
        .Append(Engine::Tweens::Scale(transform, Engine::Vec3::one(), dur))
        .SetEase(Engine::Ease::OutBack)
        .SetLoops(loop);
    return sequence;
}

Engine::Sequence TweeningHelper::PlaySwayingEffect(Engine::Transform* transform, float dur,
                                                   const Engine::Vec3& rotate, float delay, int loop) {
    // The middle swing covers twice the angle, hence twice the time: with z 10 and dur 1, 0 to 10,
    // 10 to -10 and -10 to 0 take 1, 2 and 1.
    const Engine::Vec3 back(-rotate.x, -rotate.y, -rotate.z);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::LocalRotate(transform, rotate, dur, Engine::RotateMode::Fast))
        .Append(Engine::Tweens::LocalRotate(transform, back, 2.0f * dur, Engine::RotateMode::Fast))
        .Append(Engine::Tweens::LocalRotate(transform, Engine::Vec3::zero(), dur, Engine::RotateMode::Fast))
        .SetDelay(delay)
        .SetEase(Engine::Ease::OutBack)
        .SetLoops(loop);
    return sequence;
}

} // namespace Vantrel
