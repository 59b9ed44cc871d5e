// UIMgr: the panel manager. It creates each panel once from its registered layout, keeps it for the run,
// places it on its layer, opens and closes panels by id, keeps the drawing order of the shown panels and a
// stack of pop-ups of which only the top one is shown.
#pragma once

#include "core/singleton/MonoSingleton.h"
#include "engine/Ref.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/UIID.h"
#include "services/ui/UIRoot.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel {

class ResLoader;

class UIMgr : public MonoSingleton<UIMgr> {
public:
    // Takes its resource loader and the scene's UIRoot.
    void OnSingletonInit() override;

    // Creates the panel when needed, arranges it by its show mode, counts it as shown and opens it.
    void OpenPanel(UIID uiID, const std::vector<std::any>& args = {});
    // Creates the panel when needed and opens it on the top layer: no sort index, no stack, nothing hidden.
    void OpenPanelTop(UIID uiID, const std::vector<std::any>& args = {});
    // Closes a shown panel and applies its registered show mode's close rule; a panel not shown is ignored.
    void ClosePanel(UIID uiID);
    // ClosePanel of every shown panel (but those of `id`), from the last shown to the first.
    void CloseAllPanel();
    void CloseAllPanelExcpet(UIID id);

    // The panel of the id, created (and initialised once) when it does not exist yet, placed on its show
    // mode's layer; null when none can be had.
    AbstractPanel* GetPanel(UIID uiID);
    // The created panel of the id, or null; never creates.
    AbstractPanel* GetPanelLoaded(UIID uiID) const;

    // The scene's panel layers and UI camera; empty when the loaded scenes had no UIRoot.
    Engine::Ref<UIRoot> m_UIRoot;

protected:
    void OnDestroy() override;

private:
    using PanelRef = Engine::Ref<AbstractPanel>;

    // The created panel of the id (null when its object is gone); GetPanel when the id has none yet.
    AbstractPanel* FindOrCreate(UIID uiID);
    // A copy of the layout's template, recorded under the id; null when the layout or its panel is missing.
    AbstractPanel* CreatePanel(UIID uiID, const std::string& fullPath, Engine::Transform* layer);
    // Arranges a panel being opened by its show mode.
    void AdjustSiblingIndex(AbstractPanel& panel);
    void UpdatePanelSibling();
    void PushPanel2Stack(AbstractPanel& panel);
    void HideOtherPanels(AbstractPanel& panel);
    void SetOtherLayersActive(bool active);
    // Counts the panel as shown (once) and opens it.
    void Show(UIID uiID, AbstractPanel& panel, const std::vector<std::any>& args);
    // Takes the panel off the pop stack; when it was the top, the new top opens again with no arguments.
    void PopPanel(const PanelRef& panel);
    Engine::Transform* LayerOf(PanelShowMode mode) const;
    static int PanelCompare(const AbstractPanel& a, const AbstractPanel& b);

    std::map<UIID, PanelRef> m_AllPanelMap;
    std::map<UIID, PanelRef> m_CurrentShowMap;
    std::vector<PanelRef> m_CurrentShowList;
    std::vector<PanelRef> m_PopStack;
    std::shared_ptr<ResLoader> m_UILoader;
};

} // namespace Vantrel
