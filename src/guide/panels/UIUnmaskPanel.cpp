/*
 * Cuts openings into a dark layer by cloning a hidden template once for each target found.
 * OnPanelInit finds the template and its neighbours; OnPanelOpen places, sizes and records the
 * clones in maskList, then points the touch filter at the first of them. OnPanelClose destroys the
 * clones and empties the list, which leaves the template ready for another opening.
 */
#include "guide/panels/UIUnmaskPanel.h"

#include "core/log/Log.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/CutOut.h"
#include "guide/IUINodeFinder.h"
#include "guide/panels/GuideOverlayArgs.h"

namespace {

Engine::GameObject* ChildOf(const Engine::Transform* parent, int index) {
    return parent && index < parent->childCount() ? parent->GetChild(index)->gameObject() : nullptr;
}

} // namespace

void UIUnmaskPanel::OnPanelInit() {
    unmaskRaycastFilter = gameObject()->GetComponentInChildren<Engine::CutOutRaycastFilter>(true);
    Engine::GameObject* container = ChildOf(transform(), 0);
    // ChildOf accepts a null parent, so a missing container leaves both references empty.
    unmaskGo = ChildOf(container ? container->transform() : nullptr, 0);
    backMaskGo = ChildOf(container ? container->transform() : nullptr, 1);
    shieldAllGo = ChildOf(transform(), 1);
    if (!unmaskGo || !backMaskGo || !shieldAllGo || !unmaskRaycastFilter)
        Vantrel::Log::W(
            "UIUnmaskPanel: the layout lacks the cut-out template, the darkening layer, its filter "
            "or the blocker");
    // The template must not cut a hole of its own; its clones are switched on one by one once they
    // are placed.
    if (Engine::GameObject* templ = unmaskGo.get()) templ->SetActive(false);
}

void UIUnmaskPanel::OnPanelOpen(const std::vector<std::any>& args) {
    if (args.empty()) return;
    if (Engine::GameObject* shield = shieldAllGo.get()) shield->SetActive(GuideOverlayArgs::Flag(args, 0));
    const Engine::Vec2 offset = GuideOverlayArgs::Offset(args, 1);
    Engine::GameObject* templ = unmaskGo.get();
    // Without a template no clones are made, but the filter and the layer order below are still
    // set.
    for (std::size_t i = 2; i < args.size() && templ != nullptr; ++i) {
        const std::shared_ptr<IUINodeFinder> finder = GuideOverlayArgs::Finder(args, i);
        auto* target = dynamic_cast<Engine::RectTransform*>(finder ? finder->FindNode(false) : nullptr);
        if (target == nullptr) continue;
        Engine::GameObject* mask = Engine::Instantiate(*templ, templ->transform()->parent(), false);
        Engine::Transform* placed = mask->transform();
        // The world position comes first because the offset is then added in the local units of
        // the clone's parent.
        placed->SetPosition(target->position());
        placed->SetLocalPosition(placed->localPosition() + Engine::Vec3(offset.x, offset.y, 0.0f));
        // At scale one the clone's size is just the target's rectangle, 160 by 60 for a rectangle
        // of 160 by 60; the target's own scale is not taken over.
        placed->SetLocalScale(Engine::Vec3::one());
        if (Engine::RectTransform* rect = mask->rectTransform()) {
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, target->rect().width);
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, target->rect().height);
        }
        maskList.emplace_back(mask);
        mask->SetActive(true);
    }
    // With no cut-out the filter is given null, so it does not keep the target of an earlier
    // opening.
    if (Engine::CutOutRaycastFilter* filter = unmaskRaycastFilter.get())
        filter->SetTarget(maskList.empty() || !maskList.front()
                              ? nullptr
                              : maskList.front()->GetComponent<Engine::CutOut>());
    // The clones share the darkening layer's parent, and the layer has to be drawn after them for
    // their shapes to be cut out of it.
    if (Engine::GameObject* back = backMaskGo.get()) back->transform()->SetAsLastSibling();
}

void UIUnmaskPanel::OnPanelClose() {
    // A clone may already be gone, so each reference is tested before it is destroyed.
    for (const Engine::Ref<Engine::GameObject>& mask : maskList)
        if (mask) Engine::Destroy(mask.get());
    maskList.clear();
}
