/*
 * Lays the line through PlaceStroke, keeps the normal it returns, and bounces cats along it. The
 * cat's own RaycastCheck reads the same normal, so a bounce can start from either side.
 */
#include "minigames/drawline/LineObject.h"

#include "engine/Canvas.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/StrokeLayout.h"
#include "minigames/frame/UiCamera.h"

Engine::Vec3 ReferenceToScreen(Engine::Vec2 reference) {
    // Moves the origin from the frame's corner to its centre: (200, 260) becomes (-175, -407).
    const Engine::Vec3 world{reference.x - Engine::Canvas::kReferenceWidth * 0.5f,
                             reference.y - Engine::Canvas::kReferenceHeight * 0.5f, 0.0f};
    const Engine::Vec2 screen = Engine::RectTransformUtility::WorldToScreenPoint(UiCamera(), world);
    return {screen.x, screen.y, 0.0f};
}

void LineObject::Init() {
    BuildLine(ReferenceToScreen(kStartFrom), ReferenceToScreen(kStartTo));
}

void LineObject::BuildLine(const Engine::Vec3& first, const Engine::Vec3& second) {
    clickUpPos = first;
    clickDownPos = second;
    // The normal depends on the order of the points: the starting line runs first minus second,
    // direction (-1, 0), which gives (0, 1).
    vec = PlaceStroke(*transform(), first, second, kPictureThickness, kColliderThickness).normal;
}

void LineObject::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (JumpObject* cat = collision.collider ? JumpObject::Of(*collision.collider) : nullptr)
        cat->Bounce(vec);
}
