/*
 * Shows one area-check entry in an editor row and carries edits back to it. Init ties the widgets
 * to handlers, UpdateUIData takes a data index and fills the widgets from the entry it finds, and
 * each handler writes one field of that entry. The two directions share only dataIndex, not a
 * pointer, so UpdateUIData must set the key before an edit can reach the intended entry.
 */
#include "editor/rows/AreaCheckCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void AreaCheckCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("dropdown_AreaCheckType", dropdown_AreaCheckType);
    fields.Reference("limitAxisToggle", limitAxisToggle);
    fields.Reference("input_CheckLength", input_CheckLength);
    fields.Reference("input_CheckID", input_CheckID);
    fields.Reference("input_CheckState", input_CheckState);
    fields.Reference("input_SelfJumpState", input_SelfJumpState);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Keep this list equal to the one in LayoutFields: a widget missing here is not passed through the
// clone map.
void AreaCheckCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, dropdown_AreaCheckType, limitAxisToggle, input_CheckLength, input_CheckID,
              input_CheckState, input_SelfJumpState, m_Input_StateIndex);
}

void AreaCheckCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    // The handler gets the option's position rather than its text, which lets OnClickTypeChange
    // cast it straight to the enum.
    ComInput::OnEnum<AreaCheckType>(dropdown_AreaCheckType.get(), this,
                                    [this](int position) { OnClickTypeChange(position); });
    ComInput::OnToggle(limitAxisToggle.get(), this, [this](bool on) { OnClickLimitAxis(on); });
    ComInput::OnFloat(input_CheckLength.get(), this, "ChangeCheckLength format is wrong.",
                      ComInput::Report::Console, [this](float value) { OnChangeCheckLength(value); });
    ComInput::OnInt(input_CheckID.get(), this, "ChangeCheckID format is wrong.", ComInput::Report::Console,
                    [this](int value) { OnChangeCheckID(value); });
    ComInput::OnInt(input_CheckState.get(), this, "ChangeCheckState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeCheckState(value); });
    ComInput::OnInt(input_SelfJumpState.get(), this, "ChangeSelfJumpState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeSelfJumpState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void AreaCheckCom::UpdateUIData(int index) {
    // Stored before the lookup because Entry() searches by this field. It stays set when nothing
    // is found, and the widgets then keep what they showed.
    dataIndex = index;
    const AreaCheckData* entry = Entry();
    if (!entry) return;
    ComInput::Show(dropdown_AreaCheckType.get(), static_cast<int>(entry->areaCheckType));
    ComInput::Show(limitAxisToggle.get(), entry->LimitAxis);
    ComInput::Show(input_CheckLength.get(), entry->CheckLength);
    ComInput::Show(input_CheckID.get(), entry->CheckID);
    ComInput::Show(input_CheckState.get(), entry->CheckState);
    ComInput::Show(input_SelfJumpState.get(), entry->SelfJumpState);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void AreaCheckCom::RemoveFromData() {
    // Kind::Remove runs first, as the argument, so FitGroup works from its result.
    FitGroup(Kind::Remove(dataIndex, false));
    Reset();
}

// Positions and enumerator values have to agree: picking position 1 stores the enumerator of value
// 1, which UpdateUIData casts back to position 1.
void AreaCheckCom::OnClickTypeChange(int position) {
    if (AreaCheckData* entry = Entry()) entry->areaCheckType = static_cast<AreaCheckType>(position);
}

void AreaCheckCom::OnClickLimitAxis(bool on) {
    if (AreaCheckData* entry = Entry()) entry->LimitAxis = on;
}

void AreaCheckCom::OnChangeCheckLength(float value) {
    if (AreaCheckData* entry = Entry()) entry->CheckLength = value;
}

void AreaCheckCom::OnChangeCheckID(int value) {
    if (AreaCheckData* entry = Entry()) entry->CheckID = value;
}

void AreaCheckCom::OnChangeCheckState(int value) {
    if (AreaCheckData* entry = Entry()) entry->CheckState = value;
}

void AreaCheckCom::OnChangeSelfJumpState(int value) {
    if (AreaCheckData* entry = Entry()) entry->SelfJumpState = value;
}

// The state is plain data here, not the row's key, so dataIndex still leads to the same entry
// after the write.
void AreaCheckCom::OnChangeStateIndex(int state) {
    if (AreaCheckData* entry = Entry()) entry->StateIndex = state;
}
