/*
 * Resolves a panel name and a child path to a node. SetParam stores the two texts, and FindNode
 * looks them up afresh on each call through FindTransformInPanel, which is static so that callers
 * can also use it with names of their own.
 */
#include "guide/params/UINodeFinder.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "services/ui/UIDataTable.h"
#include "services/ui/UIMgr.h"

void UINodeFinder::SetParam(const GuideParams& param) {
    if (param.empty()) {
        Vantrel::Log::W("UINodeFinder Init With Invalid Param.");
        return;
    }
    const std::string* panel = ParamText(param, 0);
    // A missing text clears the field, so a finder set a second time keeps nothing of its earlier
    // target.
    m_TargetPanel = panel ? *panel : std::string();
    const std::string* node = ParamText(param, 1);
    m_TargetUINode = node ? *node : std::string();
}

Engine::Transform* UINodeFinder::FindNode(bool search) {
    // A failed lookup overwrites the earlier result with null.
    m_Result = FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    return m_Result.get();
}

Engine::RectTransform* UINodeFinder::FindTransformInPanel(std::string_view targetPanelName,
                                                          std::string_view targetUINodePath) {
    const Vantrel::UIData* data = Vantrel::UIDataTable::Get(targetPanelName);
    if (data == nullptr) return nullptr;
    const auto id = static_cast<Vantrel::UIID>(data->uiID());
    Vantrel::UIMgr& ui = Vantrel::UIMgr::S();
    // Getting a panel also re-places it on its layer: only one that is not loaded yet goes that way, so a
    // finder never moves a panel that is showing.
    Vantrel::AbstractPanel* panel = ui.GetPanelLoaded(id);
    if (panel == nullptr) panel = ui.GetPanel(id);
    if (panel == nullptr) return nullptr;
    // The root is returned without a look at its active flag, so a hidden panel can still be
    // located.
    if (targetUINodePath.empty()) return panel->gameObject()->rectTransform();
    Engine::Transform* node = panel->transform()->Find(targetUINodePath);
    // Casting a null node gives null, so a wrong path and a child that is no rectangle both end in
    // the test below.
    auto* rect = dynamic_cast<Engine::RectTransform*>(node);
    return rect != nullptr && rect->gameObject()->activeSelf() ? rect : nullptr;
}
