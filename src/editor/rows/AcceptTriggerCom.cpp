/*
 * Shows and edits one accept-trigger entry of the selected item as a row of controls. The group
 * calls Init once on a new row, then UpdateUIData with a key, which the row keeps in m_DataIndex.
 * Each control's callback fetches the entry afresh through Entry() and writes one field, so an
 * edit made after the entry is gone is dropped. The edits change the entry alone and send no event
 * here.
 */
#include "editor/rows/AcceptTriggerCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void AcceptTriggerCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_TriggerID", m_Input_TriggerID);
    fields.Reference("m_Input_TriggerImage", m_Input_TriggerImage);
    fields.Reference("consumeToggle", consumeToggle);
    fields.Reference("m_Input_TargetIndex", m_Input_TargetIndex);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Rows are copies of a template, so their references have to be mapped to the copy's own controls.
// The list must name the same six members as LayoutFields; one left out would not be remapped.
void AcceptTriggerCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_TriggerID, m_Input_TriggerImage, consumeToggle, m_Input_TargetIndex,
              m_Input_StateIndex);
}

void AcceptTriggerCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_TriggerID.get(), this, "ChangeTriggerOtherID format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditTriggerOtherID(value); });
    ComInput::OnText(m_Input_TriggerImage.get(), this,
                     [this](const std::string& text) { OnEditTriggerImage(text); });
    ComInput::OnToggle(consumeToggle.get(), this, [this](bool on) { OnClickConsume(on); });
    ComRow::OnIntKeepingLineBreaks(m_Input_TargetIndex.get(), this, "EditTargetState format is wrong.",
                                   ComInput::Report::Console,
                                   [this](int value) { OnEditTargetState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

// The index is the entry's key, not the row's position: with keys 2 and 5, the second row gets 5.
// It is stored even when no entry is found, in which case the controls keep their old contents.
void AcceptTriggerCom::UpdateUIData(int index) {
    m_DataIndex = index;
    const AcceptTriggerData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_TriggerID.get(), entry->TriggerID);
    ComInput::Show(m_Input_TriggerImage.get(), entry->TriggerImage);
    ComInput::Show(consumeToggle.get(), entry->Consume);
    ComInput::Show(m_Input_TargetIndex.get(), entry->SelfJumpIndex);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void AcceptTriggerCom::RemoveFromData() {
    // Remove runs first and its result goes to FitGroup. The row is then reset rather than
    // destroyed, because the group reuses its rows by position and gives this one a new key when
    // needed.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

void AcceptTriggerCom::OnEditTriggerOtherID(int value) {
    if (AcceptTriggerData* entry = Entry()) entry->TriggerID = value;
}

void AcceptTriggerCom::OnEditTriggerImage(const std::string& text) {
    if (AcceptTriggerData* entry = Entry()) entry->TriggerImage = text;
}

void AcceptTriggerCom::OnClickConsume(bool on) {
    if (AcceptTriggerData* entry = Entry()) entry->Consume = on;
}

// The target index field feeds SelfJumpIndex; StateIndex belongs to the separate state index field
// below.
void AcceptTriggerCom::OnEditTargetState(int value) {
    if (AcceptTriggerData* entry = Entry()) entry->SelfJumpIndex = value;
}

void AcceptTriggerCom::OnChangeStateIndex(int state) {
    if (AcceptTriggerData* entry = Entry()) entry->StateIndex = state;
}
