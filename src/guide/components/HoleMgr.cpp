/*
 * Cuts image-shaped holes into a mask and lets pointer hits through them. SetHoles swaps the list
 * and the material, and RefreshHole writes each hole's rectangle, texture and inner coordinates
 * into numbered shader slots. SetHoles does not fill the slots itself, so RefreshHole has to
 * follow it, and again whenever a hole or the mask moves. The hit test reads live positions
 * instead of the material.
 */
#include "guide/components/HoleMgr.h"

#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace {

// The bounds of a rectangle's world corners.
Engine::Rect WorldRect(const Engine::RectTransform& rect) {
    // Takes the minimum and maximum over the corners, so a rotated or mirrored rectangle still
    // gives an ordered, axis-aligned box.
    const auto corners = rect.GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Engine::Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return Engine::Rect::MinMax(x0, y0, x1, y1);
}

// The sprite's texture coordinates inside its border, (x min, y min, x max, y max) from the bottom-left.
Engine::Vec4 InnerUv(const Engine::Sprite& sprite) {
    const Engine::Texture* texture = sprite.texture().get();
    if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0) return {};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const Engine::Rect r = sprite.rect();
    const Engine::Vec4 b = sprite.border();
    // Sprite rows count downwards while the result counts upwards, hence 1 minus and yMax for the
    // lower edge. In a 100 by 100 texture, a sprite with x 10 to 50, y 20 to 60 and borders of 5
    // gives (0.15, 0.45, 0.45, 0.75).
    return {(r.xMin() + b.x) / w, 1.0f - (r.yMax() - b.y) / h, (r.xMax() - b.z) / w,
            1.0f - (r.yMin() + b.w) / h};
}

} // namespace

void HoleMgr::Awake() {
    // Kept for RefreshHole, which does nothing while it is unset.
    _rectTransform = gameObject()->rectTransform();
    NewMaterial();
}

void HoleMgr::NewMaterial() {
    material = Engine::Material::Create("UIClip/HoleShader");
    if (auto* image = GetComponent<Engine::Image>()) image->SetMaterial(material);
}

void HoleMgr::SetHoles(const std::vector<Engine::Image*>& holes) {
    // A fresh material drops the slot values written for the previous holes.
    NewMaterial();
    holeImageList.clear();
    for (Engine::Image* hole : holes)
        holeImageList.emplace_back(hole);
}

std::vector<Engine::Image*> HoleMgr::holes() const {
    std::vector<Engine::Image*> live;
    // Entries that are null or whose image is gone are skipped, so later holes move up a slot.
    for (const Engine::Ref<Engine::Image>& hole : holeImageList)
        if (hole) live.push_back(hole.get());
    return live;
}

std::vector<Engine::Image*> HoleMgr::DrawnHoles() const {
    std::vector<Engine::Image*> drawn = holes();
    // The clamp turns a negative limit into 0 before the cast, which would otherwise make it huge;
    // the minimum means resize can only shorten the list.
    drawn.resize(
        std::min(drawn.size(), static_cast<std::size_t>(std::clamp(maxHoleCount, 0, kShaderHoleSlots))));
    return drawn;
}

void HoleMgr::RefreshHole() {
    const std::vector<Engine::Image*> list = holes();
    if (list.empty() || maxHoleCount <= 0 || !material || !_rectTransform) return;
    const Engine::Rect mask = WorldRect(*_rectTransform);
    const auto relative = [&mask](float v, float from, float size) {
        // Position as a share of the mask: with the mask at 100 and 400 wide, a hole from 200 to
        // 300 gives 0.25 to 0.5. A mask without size gives 0.
        return size != 0.0f ? (v - from) / size : 0.0f;
    };
    for (int slot = 1; slot <= maxHoleCount; ++slot) {
        const std::string rectName = Vantrel::Format("_HoleRect{0}", slot);
        if (static_cast<std::size_t>(slot) > list.size()) {
            // Empties slots beyond the list, so a hole that has gone since the last refresh does
            // not stay in the material.
            material->SetVector(rectName, {});
            continue;
        }
        const Engine::Image& hole = *list[slot - 1];
        // Slots count from 1 and the list from 0. A hole without a rectangle gets an empty one.
        const Engine::Rect r = hole.rectTransform() ? WorldRect(*hole.rectTransform()) : Engine::Rect();
        material->SetTexture(Vantrel::Format("_HoleTex{0}", slot),
                             hole.sprite() ? hole.sprite()->texture() : Engine::TexturePtr());
        material->SetVector(
            rectName, {relative(r.xMin(), mask.x, mask.width), relative(r.yMin(), mask.y, mask.height),
                       relative(r.xMax(), mask.x, mask.width), relative(r.yMax(), mask.y, mask.height)});
        material->SetVector(Vantrel::Format("_HoleUv{0}", slot),
                            hole.sprite() ? InnerUv(*hole.sprite()) : Engine::Vec4());
    }
}

bool HoleMgr::IsRaycastLocationValid(Engine::Vec2 screenPoint, const Engine::Camera* eventCamera) const {
    // With no live holes the mask takes every hit.
    if (holes().empty()) return true;
    const std::vector<Engine::Image*> drawn = DrawnHoles();
    const Engine::Vec3 world = Engine::RectTransformUtility::ScreenToWorld(screenPoint, eventCamera);
    // Only holes within the drawing limit let a hit through, judged by their bounding box in world
    // x and y; transparent parts of the sprite count as hole too.
    for (const Engine::Image* hole : drawn)
        if (hole->rectTransform() && WorldRect(*hole->rectTransform()).Contains(world.xy())) return false;
    return true;
}
