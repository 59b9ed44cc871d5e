// TriggerCounterCom: one trigger-counter entry of the selected item: the counter it changes, how and by how
// much in which state, its constraints (one ConstraintCom row each) joined by And or Or, and the else
// branch, shown only while the entry has constraints.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

#include <vector>

class ConstraintData;
class TriggerCounterData;

class TriggerCounterCom : public BaseEditorCom {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    // Shows the entry under the key and rebuilds its constraint rows.
    void UpdateUIData(int counterIndex) override;
    // The entry leaves the item's container, which stays even when empty; the row hides.
    void RemoveFromData() override;

    // Appends a constraint ("=", 0), with its row, and shows the else part.
    void OnAddConstraint();
    // Drops the row object (when given) from constraintList, then shows the else part exactly when the
    // entry has a constraint.
    void CheckElse(Engine::GameObject* go);

    void OnEditTriggerCounterID(int value);
    void OnEditValue(int value);
    // The entry's StateIndex; its key stays.
    void OnChangeStateIndex(int value);
    void OnEditElseValue(int value);
    void OnConstraintTypeChange(int position);
    void OnDragTypeChange(int position);
    void OnElseDragTypeChange(int position);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Button> addBtn;
    Engine::Ref<Engine::Transform> constraintPar;
    // The template of a constraint row (a ConstraintCom).
    Engine::Ref<Engine::GameObject> constraintPrefab;
    Engine::Ref<Engine::InputField> m_Input_TriggerCounterID;
    Engine::Ref<Engine::Dropdown> dropdown_ConstraintType;
    Engine::Ref<Engine::Dropdown> m_Dropdown_TriggerCounterType;
    Engine::Ref<Engine::InputField> m_Input_Value;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    Engine::Ref<Engine::GameObject> ElseLogicGo;
    Engine::Ref<Engine::Dropdown> dropdown_ElseType;
    Engine::Ref<Engine::InputField> input_ElseValue;
    // The constraint row objects made, in order.
    std::vector<Engine::Ref<Engine::GameObject>> constraintList;
    // The entry's key in the item's container (not its CounterID); -1 before the first.
    int CounterId = -1;

private:
    TriggerCounterData* Entry() const;
    void PlaceConstraint(ConstraintData& constraint);
    void ShowElse(bool show);
};
