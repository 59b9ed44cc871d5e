/*
 * Gives clip masks their shared geometry and material setup. A target's corners go from world to
 * screen to the parent canvas's local units, Centre reduces them to one point, and CentredMaterial
 * hands that point to a shader. Derived masks add their own size values to the material returned.
 */
#include "guide/components/BaseUIClip.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "guide/components/GuideCamera.h"

Engine::Vec2 BaseUIClip::WorldToCanvasPos(const Engine::Canvas* canvas, Engine::Vec2 screenPoint) const {
    Engine::Vec2 local;
    if (canvas == nullptr || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                 canvas->rectTransform(), screenPoint, GuideCamera::UICamera(), local))
        return {};
    return local;
}

Engine::Canvas* BaseUIClip::ParentCanvas() const {
    // The search begins at the parent, so a canvas on the clip's own object is not picked.
    const Engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
}

std::array<Engine::Vec2, 4> BaseUIClip::CanvasCorners(const Engine::RectTransform& rect) const {
    const Engine::Canvas* canvas = ParentCanvas();
    const auto world = rect.GetWorldCorners();
    std::array<Engine::Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = WorldToCanvasPos(canvas, GuideCamera::WorldToScreen(world[i]));
    return corners;
}

Engine::Vec2 BaseUIClip::Centre(const std::array<Engine::Vec2, 4>& corners) {
    // Corners (100,50), (100,150), (300,150), (300,50) give (200,100). This holds for an unrotated
    // rectangle, whose sides follow the axes.
    return {(corners[0].x + corners[3].x) * 0.5f, (corners[0].y + corners[1].y) * 0.5f};
}

Engine::MaterialPtr BaseUIClip::CentredMaterial(const char* shader, Engine::Vec2 centre,
                                                Engine::Vec2 offset) {
    Engine::MaterialPtr material = Engine::Material::Create(shader);
    // Leaves before the image is touched, so it keeps its current material when the shader is
    // missing.
    if (!material) return nullptr;
    if (auto* image = GetComponent<Engine::Image>()) image->SetMaterial(material);
    material->SetVector("_Center", {centre.x + offset.x, centre.y + offset.y, 0.0f, 0.0f});
    return material;
}
