/*
 * Binds one click rule of the document to a row of widgets. A refresh comes in through
 * UpdateUIData with a data index and fills the widgets; an edit comes in through a handler set up
 * in Init and changes one field of the entry that index finds. No entry pointer is kept between
 * calls, so an entry that has gone makes an edit do nothing.
 */
#include "editor/rows/ClickChangeCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void ClickChangeCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Dropdown_ClickType", m_Dropdown_ClickType);
    fields.Reference("m_InputField_Time", m_InputField_Time);
    fields.Reference("deductHPToggle", deductHPToggle);
    fields.Reference("m_Input_SelfTargetState", m_Input_SelfTargetState);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void ClickChangeCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Dropdown_ClickType, m_InputField_Time, deductHPToggle, m_Input_SelfTargetState,
              m_Input_StateIndex);
}

// The lambdas capture this row, and the row is also passed as the owner of the handlers.
void ClickChangeCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnEnum<ClickType>(m_Dropdown_ClickType.get(), this,
                                [this](int position) { OnClickTypeChange(position); });
    // The time is read as a whole number, unlike the float fields of other rows, to match the int
    // that OnEditClickTime stores.
    ComInput::OnInt(m_InputField_Time.get(), this, "ChangeClickTime Format is wrong.", ComInput::Report::Tip,
                    [this](int value) { OnEditClickTime(value); });
    ComInput::OnToggle(deductHPToggle.get(), this, [this](bool on) { OnClickDeductHP(on); });
    ComInput::OnInt(m_Input_SelfTargetState.get(), this, "ChangeSelfTargetState Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeSelfTargetState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void ClickChangeCom::UpdateUIData(int index) {
    // The key has to change before Entry() is called, or the widgets would be filled from the
    // entry shown before.
    m_DataIndex = index;
    const CLickData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Dropdown_ClickType.get(), static_cast<int>(entry->mClickType));
    ComInput::Show(m_InputField_Time.get(), entry->Time);
    ComInput::Show(deductHPToggle.get(), entry->DeductHP);
    ComInput::Show(m_Input_SelfTargetState.get(), entry->SelfTargetState);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void ClickChangeCom::RemoveFromData() {
    // The nested call fixes the order: the entry leaves the data, then FitGroup gets the result.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

void ClickChangeCom::OnClickTypeChange(int position) {
    if (CLickData* entry = Entry()) entry->mClickType = static_cast<ClickType>(position);
}

// Stored as parsed, with no range applied here: 0 or a negative number reaches the entry
// unchanged.
void ClickChangeCom::OnEditClickTime(int value) {
    if (CLickData* entry = Entry()) entry->Time = value;
}

void ClickChangeCom::OnClickDeductHP(bool on) {
    if (CLickData* entry = Entry()) entry->DeductHP = on;
}

void ClickChangeCom::OnChangeSelfTargetState(int value) {
    if (CLickData* entry = Entry()) entry->SelfTargetState = value;
}

// Several click entries can carry the same state, since the row finds its own by m_DataIndex and
// not by this value.
void ClickChangeCom::OnChangeStateIndex(int state) {
    if (CLickData* entry = Entry()) entry->StateIndex = state;
}
