/*
 * Tests graphics against a screen point by going backwards through the draw order that UiOrder
 * supplies. Collect asks Hits about each graphic, and Hits runs its cheap flag and rectangle
 * checks before FiltersAccept climbs the parents.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiOrder.h"

namespace Engine::UiRaycaster {

namespace {

// Climbs from the object to its root and stops at the first refusal. Disabled behaviours have no
// say.
bool FiltersAccept(const GameObject* object, Vec2 screen) {
    bool groupsCount = true;
    for (Transform* t = object->transform(); t; t = t->parent()) {
        for (Component* component : t->gameObject()->GetAllComponents()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled())
                continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(component); group && groupsCount) {
                if (!group->blocksRaycasts()) return false;
                // Groups met after this one are ignored, but the group's own blocksRaycasts has
                // been checked already. Raycast filters higher up still count.
                if (group->ignoreParentGroups()) groupsCount = false;
            }
            if (auto* filter = dynamic_cast<IRaycastFilter*>(component))
                if (!filter->IsRaycastLocationValid(screen, nullptr)) return false;
        }
    }
    return true;
}

std::vector<RaycastResult> Collect(const std::vector<Graphic*>& drawn, const Canvas* only, Vec2 screen) {
    std::vector<RaycastResult> hits;
    // The list is bottom first, so walking it backwards puts the topmost hit first.
    for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i) {
        Graphic* graphic = drawn[i];
        if (only && graphic->canvas() != only) continue;
        if (!Hits(*graphic, screen)) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.graphic = graphic;
        hit.canvas = graphic->canvas();
        hit.screenPosition = screen;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), screen, nullptr,
                                                                 hit.worldPosition);
        // The index refers to the full draw list, even when `only` leaves graphics out: the top
        // one of five has 4.
        hit.drawIndex = i;
        hits.push_back(hit);
    }
    return hits;
}

} // namespace

bool Hits(const Graphic& graphic, Vec2 screen) {
    if (!graphic.isActiveAndEnabled() || !graphic.raycastTarget()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(graphic.rectTransform(), screen, nullptr))
        return false;
    return FiltersAccept(graphic.gameObject(), screen);
}

std::vector<RaycastResult> RaycastAll(Vec2 screen) {
    return Collect(UiOrder::AllGraphics(), nullptr, screen);
}

std::vector<RaycastResult> Raycast(const Canvas* canvas, Vec2 screen) {
    if (!canvas) return {};
    return Collect(UiOrder::AllGraphics(), canvas, screen);
}

} // namespace Engine::UiRaycaster
