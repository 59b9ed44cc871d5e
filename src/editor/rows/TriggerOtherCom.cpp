/*
 * Edits one entry that names another trigger: its ID, the state it must fit, scene, image, target
 * state and own state. UpdateUIData stores a data index and shows the entry; the callbacks from
 * Init each write one field back. The data index is the row's key, so the state is ordinary data
 * here and can change without moving the entry.
 */
#include "editor/rows/TriggerOtherCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void TriggerOtherCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_TriggerID", m_Input_TriggerID);
    fields.Reference("m_Input_FitState", m_Input_FitState);
    fields.Reference("input_Scene", input_Scene);
    fields.Reference("input_TriggerImage", input_TriggerImage);
    fields.Reference("m_Input_TargetIndex", m_Input_TargetIndex);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Takes the same seven references as LayoutFields. A control added to one list belongs in the
// other too, or a cloned row may keep pointing at the control of the row it was copied from.
void TriggerOtherCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_TriggerID, m_Input_FitState, input_Scene, input_TriggerImage,
              m_Input_TargetIndex, m_Input_StateIndex);
}

void TriggerOtherCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_TriggerID.get(), this, "ChangeTriggerOtherID format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditTriggerOtherID(value); });
    ComInput::OnInt(m_Input_FitState.get(), this, "EditFitState format is wrong.", ComInput::Report::Console,
                    [this](int value) { OnEditFitState(value); });
    // Text needs no parsing, so scene and image take no format message, unlike the number fields.
    ComInput::OnText(input_Scene.get(), this, [this](const std::string& text) { OnEditScene(text); });
    ComInput::OnText(input_TriggerImage.get(), this,
                     [this](const std::string& text) { OnEditTriggerImage(text); });
    ComInput::OnInt(m_Input_TargetIndex.get(), this, "EditTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditTargetState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void TriggerOtherCom::UpdateUIData(int index) {
    // Set before the lookup and kept for RemoveFromData, which removes by this index and not by
    // the state shown in the row.
    m_DataIndex = index;
    const TriggerOtherData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_TriggerID.get(), entry->TriggerID);
    ComInput::Show(m_Input_FitState.get(), entry->FitState);
    ComInput::Show(input_Scene.get(), entry->Scene);
    ComInput::Show(input_TriggerImage.get(), entry->TriggerImage);
    ComInput::Show(m_Input_TargetIndex.get(), entry->TargetIndex);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void TriggerOtherCom::RemoveFromData() {
    // Remove runs first, as the argument, so the entry is out of the data by the time FitGroup
    // receives the result.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

void TriggerOtherCom::OnEditTriggerOtherID(int value) {
    if (TriggerOtherData* entry = Entry()) entry->TriggerID = value;
}

void TriggerOtherCom::OnEditFitState(int value) {
    if (TriggerOtherData* entry = Entry()) entry->FitState = value;
}

void TriggerOtherCom::OnEditScene(const std::string& text) {
    if (TriggerOtherData* entry = Entry()) entry->Scene = text;
}

void TriggerOtherCom::OnEditTriggerImage(const std::string& text) {
    if (TriggerOtherData* entry = Entry()) entry->TriggerImage = text;
}

void TriggerOtherCom::OnEditTargetState(int value) {
    if (TriggerOtherData* entry = Entry()) entry->TargetIndex = value;
}

// Written directly, with no ReKey and no check for duplicates: entries 0 and 1 may both hold state
// 3 and stay distinct by data index.
void TriggerOtherCom::OnChangeStateIndex(int state) {
    if (TriggerOtherData* entry = Entry()) entry->StateIndex = state;
}
