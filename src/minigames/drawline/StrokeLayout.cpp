/*
 * Turns two points into a stroke's length, angle, normal and centre, and applies them to an
 * object. PlaceStroke first converts the screen points to the parent's space, so that Between
 * measures in the units in which the object is then sized and placed.
 */
#include "minigames/drawline/StrokeLayout.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/frame/UiCamera.h"

#include <algorithm>
#include <cmath>

StrokeLayout StrokeLayout::Between(Engine::Vec2 first, Engine::Vec2 second) {
    StrokeLayout out;
    // Points from second to first. For first (0, 0) and second (3, 4), d is (-3, -4), the length 5
    // and the centre (1.5, 2).
    const Engine::Vec2 d{first.x - second.x, first.y - second.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    out.length = length;
    out.centre = {second.x + d.x * 0.5f, second.y + d.y * 0.5f};
    // Avoids dividing by zero: direction, normal and rotation keep their zero defaults, while
    // length and centre are already set.
    if (length < 1e-15f) return out;
    out.direction = {d.x / length, d.y / length};
    // Rounding can push the component slightly past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(out.direction.x, -1.0f, 1.0f)) * Engine::kRad2Deg;
    // acos covers only 0 to 180 degrees, so the sign of y picks the half: direction (-0.6, -0.8)
    // gives about -126.9.
    out.rotation = out.direction.y >= 0.0f ? angle : -angle;
    if (length > 1e-5f) out.normal = {out.direction.y, -out.direction.x, 0.0f};
    return out;
}

StrokeLayout PlaceStroke(Engine::Transform& stroke, const Engine::Vec3& firstScreen,
                         const Engine::Vec3& secondScreen, float pictureThickness, float colliderThickness) {
    const Engine::Camera* camera = UiCamera();
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(stroke.parent());
    // The raw screen points serve as local ones when the parent is not a RectTransform.
    Engine::Vec2 first = firstScreen.xy();
    Engine::Vec2 second = secondScreen.xy();
    if (parent) {
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, firstScreen.xy(), camera,
                                                                         first);
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, secondScreen.xy(), camera,
                                                                         second);
    }
    const StrokeLayout layout = StrokeLayout::Between(first, second);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&stroke))
        rect->SetSizeDelta({layout.length, pictureThickness});
    if (auto* box = stroke.gameObject()->GetComponent<Engine::BoxCollider2D>())
        box->SetSize({layout.length, colliderThickness});
    stroke.SetLocalPosition({layout.centre.x, layout.centre.y, 0.0f});
    stroke.SetLocalEulerAngles({0.0f, 0.0f, layout.rotation});
    return layout;
}
