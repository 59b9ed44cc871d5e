/*
 * Finds a canvas's place among its ancestors and converts between frame pixels and canvas units.
 * The conversions share one uniform scale from ScaleFactorFor, taken from the running App's frame
 * size, and FitToScreen gives a root canvas the matching size. Without an App the scale is 1 and
 * points keep their x and y.
 */
#include "engine/Canvas.h"

#include "engine/App.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace Engine {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // Overwritten at each ancestor canvas, so the topmost one wins.
    Canvas* found = this;
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

float Canvas::ScaleFactorFor(int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return 1.0f;
    // The smaller ratio keeps the whole reference area inside the frame: 1500 x 1334 gives min(2,
    // 1) = 1, so the canvas becomes 1500 x 1334 units.
    return std::min(frameWidth / kReferenceWidth, frameHeight / kReferenceHeight);
}

Vec2 Canvas::CanvasSizeFor(int frameWidth, int frameHeight) {
    const float scale = ScaleFactorFor(frameWidth, frameHeight);
    return {frameWidth / scale, frameHeight / scale};
}

float Canvas::scaleFactor() {
    App* app = App::Instance();
    return app ? ScaleFactorFor(app->screenWidth(), app->screenHeight()) : 1.0f;
}

Vec2 Canvas::canvasSize() {
    App* app = App::Instance();
    return app ? CanvasSizeFor(app->screenWidth(), app->screenHeight())
               : Vec2(kReferenceWidth, kReferenceHeight);
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) {
    App* app = App::Instance();
    if (!app) return screen;
    const Vec2 half(app->screenWidth() * 0.5f, app->screenHeight() * 0.5f);
    // In a 750 x 1334 frame, pixel (0, 0) becomes (-375, -667).
    return (screen - half) / scaleFactor();
}

Vec2 Canvas::WorldToScreen(const Vec3& world) {
    App* app = App::Instance();
    if (!app) return world.xy();
    const Vec2 half(app->screenWidth() * 0.5f, app->screenHeight() * 0.5f);
    return world.xy() * scaleFactor() + half;
}

void Canvas::FitToScreen() {
    // Nested canvases keep their own layout.
    if (!isRootCanvas()) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(canvasSize());
    rect->SetAnchoredPosition(Vec2::zero());
    rect->SetLocalEulerAngles(Vec3::zero());
    rect->SetLocalScale(Vec3::one());
}

} // namespace Engine
