// RightLogicPanel: the stage editor's property panel. It shows the selected item's ID, state, parent and
// children, edits the last three, and holds the behaviour groups that show and edit the item's entries.
#pragma once

#include "core/event/EventSystem.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/InputField.h"
#include "services/ui/AbstractPanel.h"

#include <string>

class TriggerEventArea;

class RightLogicPanel : public Vantrel::AbstractPanel {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;

    // Binds the three editable fields, then initialises the groups.
    void OnPanelInit() override;
    // Listens to UpdateCurrentItemData and UpdateGamingObject.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Hides the groups' rows and stops listening.
    void OnPanelClose() override;

    // Both events: the item fields, then every group, from the document.
    void OnUpdateUI(int key, const Vantrel::EventParams& param);
    // The selected item's ID, state, parent and children (IDs joined by ","); empty texts without one.
    void UpdateBaseUI();

    // The item's state; sends UpdateGamingObject so that the canvas shows it.
    void OnChangeStateIndex(const std::string& index);
    // Moves the item under the typed parent (-1: the root); refuses a loop.
    void OnChangeParentID(const std::string& id);
    // Makes the typed IDs, split at ",", the item's children; refuses a loop.
    void OnChangeChildID(const std::string& ids);

    // Display only.
    Engine::Ref<Engine::InputField> m_Text_ID;
    Engine::Ref<Engine::InputField> m_Text_CurrentState;
    Engine::Ref<Engine::InputField> parentIDText;
    Engine::Ref<Engine::InputField> childIDText;
    Engine::Ref<TriggerEventArea> m_TriggerEventArea;

protected:
    // A panel destroyed while open leaves no listener behind.
    void OnDestroy() override;

private:
    void Register(bool add);
    bool m_Listening = false;
};
