/*
 * Wraps the panel hooks in the steps they share, so derived panels override the hooks and leave
 * activation to the base. The object is active while the open and close hooks run.
 */
#include "services/ui/AbstractPanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "services/ui/UIMgr.h"

namespace Vantrel {

void AbstractPanel::PanelInit() {
    OnPanelInit();
}

void AbstractPanel::PanelOpen(const std::vector<std::any>& args) {
    gameObject()->SetActive(true);
    OnPanelOpen(args);
}

void AbstractPanel::PanelClose() {
    DataReset();
    OnPanelClose();
    gameObject()->SetActive(false);
}

void AbstractPanel::CloseSelfPanel() {
    UIMgr::S().ClosePanel(m_UIID);
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex) {
    transform()->SetSiblingIndex(siblingIndex);
}

Engine::SpritePtr AbstractPanel::FindSprite(std::string_view spriteName) {
    if (m_SpritesData.empty()) return nullptr;
    // The handler copies the list of sets at the first lookup, so assign the sets before that.
    if (!m_SpritesHandler) m_SpritesHandler.emplace(m_SpritesData);
    return m_SpritesHandler->FindSprite(spriteName);
}

void AbstractPanel::SetLucenyAndPenetrate(bool bPentrate, const Engine::Color& color) {
    if (m_ShowMode != PanelShowMode::Pop) {
        Log::I("类型不符合使用maskpanel");
        return;
    }
    // MaskPanel reads these by position and exact type: bool, then Color.
    UIMgr::S().OpenPanel(UIID::MaskPanel, {bPentrate, color});
}

} // namespace Vantrel
