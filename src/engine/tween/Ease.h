#pragma once
// Easing curves: map a normalised time 0..1 to a normalised progress (Back curves overshoot).

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

// Progress of the curve at t; t is clamped to 0..1, so Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1.
float EvaluateEase(Ease ease, float t);

} // namespace Engine
