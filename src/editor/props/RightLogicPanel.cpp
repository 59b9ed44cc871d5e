/*
 * Connects the property panel's text fields with the selected item in both directions. While the
 * panel is open, either of two events runs OnUpdateUI, which fills the item fields and then lets
 * the trigger event area refresh its groups. In the other direction, the end of an edit calls an
 * OnChange handler, which parses the text, changes the document (parent and child links through
 * ItemLinks) and sends an event that comes back to this panel as a refresh. Empty text, a missing
 * selection or a number that does not parse ends a handler before it changes anything.
 */
#include "editor/props/RightLogicPanel.h"

#include "editor/StageMgr.h"
#include "editor/TipPanel.h"
#include "editor/props/ComInput.h"
#include "editor/props/ItemLinks.h"
#include "editor/props/TriggerEventArea.h"

#include <optional>
#include <string_view>
#include <vector>

using Vantrel::EventSystem;
using Vantrel::GEID;

using ComInput::Report;

void RightLogicPanel::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_Text_ID", m_Text_ID);
    fields.Reference("m_Text_CurrentState", m_Text_CurrentState);
    fields.Reference("parentIDText", parentIDText);
    fields.Reference("childIDText", childIDText);
    fields.Reference("m_TriggerEventArea", m_TriggerEventArea);
}

void RightLogicPanel::OnPanelInit() {
    // Skips a field the layout did not supply. The listener holds a Ref and looks the panel up on
    // each call, so an edit that ends after the panel is gone does nothing.
    const auto bind = [this](Engine::InputField* field,
                             void (RightLogicPanel::*handler)(const std::string&)) {
        if (!field) return;
        field->onEndEdit().AddListener(
            [self = Engine::Ref<RightLogicPanel>(this), handler](const std::string& t) {
                if (RightLogicPanel* panel = self.get()) (panel->*handler)(t);
            });
    };
    bind(m_Text_CurrentState.get(), &RightLogicPanel::OnChangeStateIndex);
    bind(parentIDText.get(), &RightLogicPanel::OnChangeParentID);
    bind(childIDText.get(), &RightLogicPanel::OnChangeChildID);
    if (TriggerEventArea* area = m_TriggerEventArea.get()) area->Init();
}

// m_Listening makes repeated calls harmless: opening twice registers once, and OnDestroy after
// OnPanelClose does nothing more. An event added to one branch must be added to the other, or its
// listener outlives the panel.
void RightLogicPanel::Register(bool add) {
    if (add == m_Listening) return;
    m_Listening = add;
    auto& bus = EventSystem::S();
    if (add) {
        bus.Register(GEID::UpdateCurrentItemData, this, &RightLogicPanel::OnUpdateUI);
        bus.Register(GEID::UpdateGamingObject, this, &RightLogicPanel::OnUpdateUI);
    } else {
        bus.UnRegister(GEID::UpdateCurrentItemData, this, &RightLogicPanel::OnUpdateUI);
        bus.UnRegister(GEID::UpdateGamingObject, this, &RightLogicPanel::OnUpdateUI);
    }
}

// Only starts listening; the fields are filled when the next of the two events arrives.
void RightLogicPanel::OnPanelOpen(const std::vector<std::any>&) {
    Register(true);
}

void RightLogicPanel::OnPanelClose() {
    if (TriggerEventArea* area = m_TriggerEventArea.get()) area->Reset();
    Register(false);
}

void RightLogicPanel::OnDestroy() {
    Register(false);
}

// Serves both events and ignores their parameters, since everything is read again from the
// document.
void RightLogicPanel::OnUpdateUI(int, const Vantrel::EventParams&) {
    UpdateBaseUI();
    if (TriggerEventArea* area = m_TriggerEventArea.get()) area->UpdateTriggerEventUI();
}

void RightLogicPanel::UpdateBaseUI() {
    const BaseData* item = StageMgr::S().m_CurrentBaseData();
    std::string children;
    // Puts a comma before each ID but the first, so children 4 and 7 give "4,7", the form
    // OnChangeChildID reads back. Without a selection the text stays empty.
    if (item)
        for (int id : item->childObjectIDList)
            children += (children.empty() ? "" : ",") + std::to_string(id);
    ComInput::Show(m_Text_ID.get(), item ? std::to_string(item->ID) : std::string());
    ComInput::Show(m_Text_CurrentState.get(), item ? std::to_string(item->CurrentStateIndex) : std::string());
    ComInput::Show(parentIDText.get(), item ? std::to_string(item->parentObjectID) : std::string());
    ComInput::Show(childIDText.get(), children);
}

void RightLogicPanel::OnChangeStateIndex(const std::string& index) {
    BaseData* item = StageMgr::S().m_CurrentBaseData();
    if (index.empty() || !item) return;
    const std::optional<int> state =
        ComInput::TryInt(index, "ChangeStateIndex Format is wrong.", Report::Tip);
    if (!state) return;
    item->CurrentStateIndex = *state;
    // Sent after the write, because listeners, this panel among them, read the new state from the
    // document.
    EventSystem::S().Send(GEID::UpdateGamingObject);
}

void RightLogicPanel::OnChangeParentID(const std::string& id) {
    StageMgr& doc = StageMgr::S();
    if (id.empty() || !doc.HasCurrentItem()) return;
    const std::optional<int> parent = ComInput::TryInt(id, "ChangeParentID Format is wrong.", Report::Tip);
    if (!parent) return;
    // Copied before any event is sent, so the event names the edited item.
    const int self = doc.m_CurrentID;
    if (!ItemLinks::SetParent(*doc.m_StageData, self, *parent)) {
        TipPanel::Send("ChangeParentID would make the item its own ancestor.");
        return;
    }
    EventSystem::S().Send(GEID::UpdateGamingObject, {self});
    EventSystem::S().Send(GEID::UpdateCurrentItemData);
}

void RightLogicPanel::OnChangeChildID(const std::string& ids) {
    StageMgr& doc = StageMgr::S();
    if (ids.empty() || !doc.HasCurrentItem()) return;
    std::vector<int> children;
    // Empty parts are skipped: "3,,5" gives 3 and 5, and "7," gives just 7. The loop runs while
    // start <= size, so a trailing comma leads to one last empty part, for which substr at the
    // very end is still valid. Without a further comma, find returns npos and min cuts it to the
    // text's length. Text of commas alone gives an empty list, which removes all children, whereas
    // empty text returned above.
    for (std::size_t start = 0; start <= ids.size();) {
        const std::size_t comma = std::min(ids.find(',', start), ids.size());
        const std::string_view part = std::string_view(ids).substr(start, comma - start);
        start = comma + 1;
        if (part.empty()) continue;
        const std::optional<int> child =
            ComInput::TryInt(part, "ChangeChildID Format is wrong.", Report::Tip);
        // One part that does not parse drops the whole edit, since the document is changed only
        // after the loop.
        if (!child) return;
        children.push_back(*child);
    }
    const int self = doc.m_CurrentID;
    if (!ItemLinks::SetChildren(*doc.m_StageData, self, children)) {
        TipPanel::Send("ChangeChildID would make the item its own ancestor.");
        return;
    }
    EventSystem::S().Send(GEID::UpdateGamingObject, {self});
}
