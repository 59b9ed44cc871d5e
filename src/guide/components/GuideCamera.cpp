/*
 * Supplies the UI camera and the position conversions built on it. The camera is looked up on each
 * call, so a changed UI root is picked up without any reset. Without a camera, the viewport
 * position and the aspect are worked out from the application's screen size.
 */
#include "guide/components/GuideCamera.h"

#include "engine/App.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ui/UIMgr.h"

namespace GuideCamera {

Engine::Camera* UICamera() {
    const Vantrel::UIRoot* root = Vantrel::UIMgr::S().m_UIRoot.get();
    return root ? root->UICamera() : nullptr;
}

Engine::Vec2 WorldToScreen(const Engine::Vec3& world) {
    return Engine::RectTransformUtility::WorldToScreenPoint(UICamera(), world);
}

Engine::Vec2 WorldToViewport(const Engine::Vec3& world) {
    if (const Engine::Camera* camera = UICamera()) return camera->WorldToViewportPoint(world).xy();
    const Engine::App* app = Engine::App::Instance();
    const Engine::Vec2 screen = WorldToScreen(world);
    // With no usable size there is nothing to divide by, and the point comes back in pixels.
    // Otherwise pixel (960, 270) on a 1920 by 1080 screen gives (0.5, 0.25).
    if (!app || app->screenWidth() <= 0 || app->screenHeight() <= 0) return screen;
    return {screen.x / static_cast<float>(app->screenWidth()),
            screen.y / static_cast<float>(app->screenHeight())};
}

float Aspect() {
    if (const Engine::Camera* camera = UICamera()) return camera->aspect();
    const Engine::App* app = Engine::App::Instance();
    // The height test prevents a division by zero; 1 stands in for an unknown screen.
    return app && app->screenHeight() > 0
               ? static_cast<float>(app->screenWidth()) / static_cast<float>(app->screenHeight())
               : 1.0f;
}

} // namespace GuideCamera
