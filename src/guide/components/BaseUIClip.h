// BaseUIClip: a clip mask over the screen that leaves a shape around a target open, drawn by a clip shader on
// its image. The base shapes nothing; the positions it works with are in the local units of the canvas on
// its parent, converted from screen points through the UI camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

#include <array>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

class BaseUIClip : public Engine::Behaviour {
public:
    static constexpr bool kNeedsRectTransform = true;

    // Shapes the mask around the target; `radius` in canvas units, `offset` moves the centre.
    virtual void RefreshMask(Engine::RectTransform* target, bool playAnim, float radius,
                             Engine::Vec2 offset) {}

    // The screen point in the canvas's local units; (0, 0) when it cannot be converted.
    Engine::Vec2 WorldToCanvasPos(const Engine::Canvas* canvas, Engine::Vec2 screenPoint) const;

protected:
    // The canvas on the clip's parent; null when there is none.
    Engine::Canvas* ParentCanvas() const;
    // The rectangle's world corners (bottom-left, top-left, top-right, bottom-right) in canvas units.
    std::array<Engine::Vec2, 4> CanvasCorners(const Engine::RectTransform& rect) const;
    // Halfway between the first and fourth corners in x and the first and second in y.
    static Engine::Vec2 Centre(const std::array<Engine::Vec2, 4>& corners);
    // A new material of the shader on the clip's image, its "_Center" at `centre` moved by `offset` (canvas
    // units); null when there is no such shader.
    Engine::MaterialPtr CentredMaterial(const char* shader, Engine::Vec2 centre, Engine::Vec2 offset);
};
