// Tweens of transforms: moves, anchored moves, scales, rotations and position shakes.
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/TargetTween.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Engine::Tweens {

namespace {

// Brings an angle difference into -180..180. fmod keeps the sign of its input, so each side needs
// its own correction: 350 becomes -10, -270 becomes 90, and exactly 180 or -180 stays as it is.
float WrapSigned(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    if (r < -180.0f) r += 360.0f;
    return r;
}

Vec3 ResolveRotation(RotateMode mode, const Vec3& from, const Vec3& to) {
    switch (mode) {
    case RotateMode::Fast:
        // Takes the shorter way round on each axis. From 350 to 10 the difference of -340 wraps to
        // 20, so the end is 370 and the angle climbs through 360 instead of turning back.
        return from + Vec3(WrapSigned(to.x - from.x), WrapSigned(to.y - from.y), WrapSigned(to.z - from.z));
    case RotateMode::FastBeyond360:
        // Taken as given, so going from 0 to 720 makes two full turns.
        return to;
    // Both add modes give the same per-axis sum; whether world or local angles are meant depends
    // on calling Rotate or LocalRotate.
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
        return from + to;
    }
    return to;
}

} // namespace

// Needs no null check of its own: MakeTargetTween returns an empty handle for a null target before
// either lambda can run.
Tween Move(Transform* t, const Vec3& to, float duration) {
    return MakeTargetTween<Vec3>(
        t, [t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, to, duration);
}

Tween MoveX(Transform* t, float to, float duration) {
    return MakeTargetTween<float>(
        t, [t] { return t->position().x; },
        [t](const float& v) {
            // Read again at each write rather than captured once, so y and z keep whatever else
            // moves them, such as a MoveY running at the same time.
            Vec3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        to, duration);
}

Tween MoveY(Transform* t, float to, float duration) {
    return MakeTargetTween<float>(
        t, [t] { return t->position().y; },
        [t](const float& v) {
            Vec3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        to, duration);
}

// Drives the same local position as ShakePosition, so if both run on one transform, whichever
// writes last in a frame wins.
Tween LocalMove(Transform* t, const Vec3& to, float duration) {
    return MakeTargetTween<Vec3>(
        t, [t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, to, duration);
}

Tween LocalMoveX(Transform* t, float to, float duration) {
    return MakeTargetTween<float>(
        t, [t] { return t->localPosition().x; },
        [t](const float& v) {
            Vec3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween LocalMoveY(Transform* t, float to, float duration) {
    return MakeTargetTween<float>(
        t, [t] { return t->localPosition().y; },
        [t](const float& v) {
            Vec3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween AnchorPos(RectTransform* r, Vec2 to, float duration) {
    return MakeTargetTween<Vec2>(
        r, [r] { return r->anchoredPosition(); }, [r](const Vec2& v) { r->SetAnchoredPosition(v); }, to,
        duration);
}

Tween AnchorPosX(RectTransform* r, float to, float duration) {
    return MakeTargetTween<float>(
        r, [r] { return r->anchoredPosition().x; },
        [r](const float& v) {
            // The y is fetched at write time, which lets AnchorPosY run alongside with its own
            // ease and duration.
            r->SetAnchoredPosition({v, r->anchoredPosition().y});
        },
        to, duration);
}

Tween AnchorPosY(RectTransform* r, float to, float duration) {
    return MakeTargetTween<float>(
        r, [r] { return r->anchoredPosition().y; },
        [r](const float& v) {
            r->SetAnchoredPosition({r->anchoredPosition().x, v});
        },
        to, duration);
}

Tween Scale(Transform* t, const Vec3& to, float duration) {
    return MakeTargetTween<Vec3>(
        t, [t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, to, duration);
}

// Sets one target for all three axes, z included. Each axis still starts from its own current
// scale, so an uneven scale evens out along the way.
Tween Scale(Transform* t, float to, float duration) {
    return Scale(t, Vec3(to, to, to), duration);
}

Tween ScaleX(Transform* t, float to, float duration) {
    return MakeTargetTween<float>(
        t, [t] { return t->localScale().x; },
        [t](const float& v) {
            // Starting from the current scale preserves y and z, but a Scale tween on the same
            // transform would still compete for x.
            Vec3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween ScaleY(Transform* t, float to, float duration) {
    return MakeTargetTween<float>(
        t, [t] { return t->localScale().y; },
        [t](const float& v) {
            Vec3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween Rotate(Transform* t, const Vec3& to, float duration, RotateMode mode) {
    // The mode is copied into the resolver because the core keeps that function after this call
    // has returned.
    return MakeTargetTween<Vec3>(
        t, [t] { return t->eulerAngles(); }, [t](const Vec3& v) { t->SetEulerAngles(v); }, to, duration,
        [mode](const Vec3& from, const Vec3& end) { return ResolveRotation(mode, from, end); });
}

Tween LocalRotate(Transform* t, const Vec3& to, float duration, RotateMode mode) {
    return MakeTargetTween<Vec3>(
        t, [t] { return t->localEulerAngles(); }, [t](const Vec3& v) { t->SetLocalEulerAngles(v); }, to,
        duration, [mode](const Vec3& from, const Vec3& end) { return ResolveRotation(mode, from, end); });
}

// Repeats the steps of MakeTargetTween by hand, as that helper builds only ValueTween cores. The
// default ease is not applied here; ShakeCore starts out linear.
Tween ShakePosition(Transform* t, float duration, const ShakeSettings& settings) {
    if (!t) return Tween();
    // The offsets come from the manager's shared generator, so each shake created advances it and
    // changes what later ones draw.
    auto core = std::make_shared<ShakeCore>([t] { return t->localPosition(); },
                                            [t](const Vec3& v) { t->SetLocalPosition(v); }, duration,
                                            settings, Manager().random());
    core->SetTarget(t);
    // The lambdas above hold a raw pointer, and this check is what keeps them from being used
    // after the transform is destroyed. It is set before the manager receives the core.
    core->SetAlive([ref = Ref<Transform>(t)] { return ref.alive(); });
    Manager().Add(core);
    return Tween(core);
}

} // namespace Engine::Tweens
