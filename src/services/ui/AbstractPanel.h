// AbstractPanel: the base of every panel, the component on the root of a panel's layout. UIMgr (or, for a
// part of another panel, its owner) drives its life cycle: OnPanelInit once, OnPanelOpen(args) on every
// open, DataReset and OnPanelClose on every close.
#pragma once

#include "core/system/Type.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/prefab/PrefabFields.h"
#include "services/ui/PanelShowMode.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/SpritesData.h"
#include "services/ui/UIID.h"

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Vantrel {

class AbstractPanel : public Engine::Behaviour {
public:
    // Every listed panel class can be named by layouts and handed out as an AbstractPanel.
    template <class Self> static void Describe(TypeBuilder<Self>& type) {
        type.With(PrefabComponentAttribute::For<Self>()).template As<AbstractPanel>();
    }

    // Calls OnPanelInit.
    void PanelInit();
    // Activates the panel's object, then calls OnPanelOpen(args).
    void PanelOpen(const std::vector<std::any>& args);
    // DataReset, OnPanelClose, then deactivates the panel's object.
    void PanelClose();
    // Closes the panel of this panel's own id through UIMgr.
    void CloseSelfPanel();

    // Sets the sibling index of the panel's object under its parent.
    void SetSiblingIndexAndSortingOrder(int siblingIndex);
    // Null when the panel has no sprite sets.
    Engine::SpritePtr FindSprite(std::string_view spriteName);
    // Opens MaskPanel with [bPentrate, color] behind this panel; only a Pop panel may.
    void SetLucenyAndPenetrate(bool bPentrate, const Engine::Color& color);

    const std::vector<std::shared_ptr<SpritesData>>& spritesData() const { return m_SpritesData; }
    void SetSpritesData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }
    int SortIndex() const { return m_SortIndex; }
    void SetSortIndex(int index) { m_SortIndex = index; }
    int SiblingIndex() const { return m_SiblingIndex; }
    void SetSiblingIndex(int index) { m_SiblingIndex = index; }
    UIID uiID() const { return m_UIID; }
    void SetUIID(UIID id) { m_UIID = id; }
    PanelShowMode ShowMode() const { return m_ShowMode; }
    void SetShowMode(PanelShowMode mode) { m_ShowMode = mode; }

    // The fields a layout sets; derived panels bind their own and call this one.
    virtual void LayoutFields(Engine::PrefabFields& fields) {}

    virtual void OnPanelInit() {}
    // args: the opener's arguments, empty when a covered pop-up is opened again; check count and types.
    virtual void OnPanelOpen(const std::vector<std::any>& args) {}
    virtual void OnPanelClose() {}
    virtual void DataReset() {}

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
    std::optional<SpritesHandler> m_SpritesHandler;
    int m_SortIndex = 0;
    int m_SiblingIndex = 0;
    UIID m_UIID = UIID::MaskPanel;
    PanelShowMode m_ShowMode = PanelShowMode::Normal;
};

} // namespace Vantrel
