// ShapeImage: an image whose four corners each circle on game time (scaled, so it rests while the time scale
// is 0): corner i moves by amplitude x (sin(p + t x speed), cos(p + t x speed)), p being pi for the odd
// corners and 0 for the even ones.
#pragma once

#include "engine/Image.h"
#include "engine/prefab/PrefabFields.h"

class ShapeImage : public Engine::Image {
public:
    // Radians per second, and the radius of the corners' circles in local units.
    static constexpr float speed = 3.0f;
    static constexpr float amplitude = 20.0f;

    // The image's own fields.
    void LayoutFields(Engine::PrefabFields& fields);
    Engine::Vec2 CornerOffset(int corner) const override;
};
