/*
 * Turns the targets of an opening into holes of the mask. OnPanelInit looks up the two layers;
 * OnPanelOpen sets the blocker, collects one image per target found and hands the list to HoleMgr.
 * Both opening and closing first take away a BaseUIClip left on the mask object.
 */
#include "guide/panels/UIClipPanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "guide/IUINodeFinder.h"
#include "guide/components/BaseUIClip.h"
#include "guide/components/HoleMgr.h"
#include "guide/panels/GuideOverlayArgs.h"

namespace {

Engine::RectTransform* ChildRect(const Engine::Transform& parent, int index) {
    // A child that is missing or is no RectTransform gives null, which the later methods check
    // for.
    return index < parent.childCount() ? dynamic_cast<Engine::RectTransform*>(parent.GetChild(index))
                                       : nullptr;
}

} // namespace

void UIClipPanel::OnPanelInit() {
    m_MaskTrans = ChildRect(*transform(), 0);
    m_MaskAllTrans = ChildRect(*transform(), 1);
    if (!m_MaskTrans || !m_MaskAllTrans || !m_MaskTrans->gameObject()->GetComponent<HoleMgr>())
        Vantrel::Log::W("UIClipPanel: the layout lacks the hole mask with its HoleMgr or the blocker");
}

void UIClipPanel::OnPanelOpen(const std::vector<std::any>& args) {
    RemoveClip();
    if (args.empty()) return;
    if (m_MaskAllTrans) m_MaskAllTrans->gameObject()->SetActive(GuideOverlayArgs::Flag(args, 0));
    std::vector<Engine::Image*> holes;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::shared_ptr<IUINodeFinder> finder = GuideOverlayArgs::Finder(args, i);
        Engine::Transform* node = finder ? finder->FindNode(false) : nullptr;
        // Targets without a node or image are skipped, so holes close up: if only arguments 1 and
        // 3 give images, they become the first and second hole.
        if (node == nullptr) continue;
        Engine::Image* image = node->gameObject()->GetComponent<Engine::Image>();
        if (image == nullptr) image = node->gameObject()->GetComponentInChildren<Engine::Image>();
        if (image != nullptr) holes.push_back(image);
    }
    HoleMgr* mask = m_MaskTrans ? m_MaskTrans->gameObject()->GetComponent<HoleMgr>() : nullptr;
    if (mask == nullptr) return;
    // SetHoles must come first, as it replaces the material that RefreshHole fills. An empty list
    // is passed on too, which drops the holes of the previous opening.
    mask->SetHoles(holes);
    mask->RefreshHole();
}

void UIClipPanel::OnPanelClose() {
    RemoveClip();
}

void UIClipPanel::RemoveClip() {
    if (!m_MaskTrans) return;
    // Only the component is destroyed; the mask object and its HoleMgr stay for the next opening.
    if (BaseUIClip* clip = m_MaskTrans->gameObject()->GetComponent<BaseUIClip>()) Engine::Destroy(clip);
}
