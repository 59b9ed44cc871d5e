#pragma once
// Making tweens: moves, scales, rotations, shakes of transforms, fades, colours and fills of UI graphics,
// sequences and delayed calls. Each starts at the next tween update (once per frame) from the value its
// target has then, uses the default ease unless told otherwise and runs on the scaled clock unless set to
// ignore it. A tween is killed silently when its target is destroyed.
#include "engine/Math.h"
#include "engine/tween/ShakeCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <functional>

namespace Engine {

class Transform;
class RectTransform;
class Image;
class Text;
class CanvasGroup;

// How a rotation reaches its angles: the shortest way, the full way to the given angles (passing 360 degrees
// when they say so), or adding the angles about the world or the local axes.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

namespace Tweens {

// The running App's tween manager.
TweenManager& Manager();

void SetDefaultEase(Ease ease);
Ease DefaultEase();

Tween Move(Transform* transform, const Vec3& to, float duration);
Tween MoveX(Transform* transform, float to, float duration);
Tween MoveY(Transform* transform, float to, float duration);
Tween LocalMove(Transform* transform, const Vec3& to, float duration);
Tween LocalMoveX(Transform* transform, float to, float duration);
Tween LocalMoveY(Transform* transform, float to, float duration);
Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);

Tween Scale(Transform* transform, const Vec3& to, float duration);
Tween Scale(Transform* transform, float to, float duration);
Tween ScaleX(Transform* transform, float to, float duration);
Tween ScaleY(Transform* transform, float to, float duration);

// World and local rotation to Euler angles in degrees.
Tween Rotate(Transform* transform, const Vec3& to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, const Vec3& to, float duration, RotateMode mode = RotateMode::Fast);

// Shakes the local position around where it is at the start and ends back there. Linear unless set otherwise.
Tween ShakePosition(Transform* transform, float duration, const ShakeSettings& settings = {});

// Alpha of a graphic's colour or of a canvas group, colour of a graphic, fill amount of an image.
Tween Fade(Image* image, float alpha, float duration);
Tween Fade(Text* text, float alpha, float duration);
Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween ColorTo(Image* image, const Color& to, float duration);
Tween ColorTo(Text* text, const Color& to, float duration);
Tween FillAmount(Image* image, float to, float duration);

// A float through accessors; no target unless SetTarget is called.
Tween To(std::function<float()> get, std::function<void(const float&)> set, float to, float duration);

Sequence NewSequence();
// Calls `callback` after `delay` seconds; on the real clock unless told otherwise.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// Kills the tweens whose target is `target` (a transform, graphic, canvas group or what SetTarget named);
// with `complete` they first jump to their end and run their completion callbacks, in creation order.
int Kill(const void* target, bool complete = false);

} // namespace Tweens
} // namespace Engine
