/*
 * Edits one tween: its type, rotate mode, end vector, duration, resulting state and owning state.
 * UpdateUIData takes a data index, finds the tween and fills the controls, and the callbacks from
 * Init send each edit to a handler that writes one field. Because the key is the index, no edit
 * here moves the entry, not even a change of state. Both dropdowns exchange plain positions with
 * enum values, so their option order matters.
 */
#include "editor/rows/TweenCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void TweenCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Dropdown_TweenType", m_Dropdown_TweenType);
    fields.Reference("dropdown_RotateMode", dropdown_RotateMode);
    fields.Reference("m_Input_PosX", m_Input_PosX);
    fields.Reference("m_Input_PosY", m_Input_PosY);
    fields.Reference("m_Input_PosZ", m_Input_PosZ);
    fields.Reference("m_Input_DuringTime", m_Input_DuringTime);
    fields.Reference("m_Input_TargetIndex", m_Input_TargetIndex);
    fields.Reference("toggle_MakeNewTRS", toggle_MakeNewTRS);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Repeats the ten references of LayoutFields. One left out here may still point at the source
// row's control after cloning, so edits and display would go to the wrong row.
void TweenCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Dropdown_TweenType, dropdown_RotateMode, m_Input_PosX, m_Input_PosY,
              m_Input_PosZ, m_Input_DuringTime, m_Input_TargetIndex, toggle_MakeNewTRS, m_Input_StateIndex);
}

void TweenCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnEnum<TweenType>(m_Dropdown_TweenType.get(), this,
                                [this](int position) { OnClickTweenTypeChange(position); });
    ComInput::OnEnum<Engine::RotateMode>(dropdown_RotateMode.get(), this,
                                         [this](int position) { OnClickRotateChange(position); });
    ComInput::OnFloat(m_Input_PosX.get(), this, "ChangePosX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosX(value); });
    ComInput::OnFloat(m_Input_PosY.get(), this, "ChangePosY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosY(value); });
    ComInput::OnFloat(m_Input_PosZ.get(), this, "ChangePosZ Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosZ(value); });
    // Duration, target and state report bad text on the console, while the three vector fields
    // above use a tip.
    ComInput::OnFloat(m_Input_DuringTime.get(), this, "ChangeDuringTime format is wrong.",
                      ComInput::Report::Console, [this](float value) { OnEditDuringTime(value); });
    ComInput::OnInt(m_Input_TargetIndex.get(), this, "EditTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditTargetState(value); });
    ComInput::OnToggle(toggle_MakeNewTRS.get(), this, [this](bool on) { OnEditMakeNewTRS(on); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void TweenCom::UpdateUIData(int index) {
    // Has to come first: Entry() searches by m_DataIndex and would otherwise return the tween
    // shown before.
    m_DataIndex = index;
    const TweenData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Dropdown_TweenType.get(), static_cast<int>(entry->tweenType));
    ComInput::Show(dropdown_RotateMode.get(), static_cast<int>(entry->RotateMode));
    // The fields named Pos show EndVec, the tween's end value, whichever tween type is chosen.
    ComInput::Show(m_Input_PosX.get(), entry->EndVec.X);
    ComInput::Show(m_Input_PosY.get(), entry->EndVec.Y);
    ComInput::Show(m_Input_PosZ.get(), entry->EndVec.Z);
    ComInput::Show(m_Input_DuringTime.get(), entry->DuringTime);
    // The target field is bound to SelfState; StateIndex, shown last, is a separate value. A tween
    // with StateIndex 1 and SelfState 2 shows 2 here and 1 there.
    ComInput::Show(m_Input_TargetIndex.get(), entry->SelfState);
    ComInput::Show(toggle_MakeNewTRS.get(), entry->MakeNewTRS);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void TweenCom::RemoveFromData() {
    // Removes by data index, so other tweens that share this one's state are not selected by the
    // call.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

void TweenCom::OnClickTweenTypeChange(int position) {
    // The position is cast without a range check, so the dropdown must offer exactly the enum's
    // values, in order from 0. Position 2 becomes the enumerator of value 2.
    if (TweenData* entry = Entry()) entry->tweenType = static_cast<TweenType>(position);
}

void TweenCom::OnClickRotateChange(int position) {
    // Stored as the bare position, without the enum cast used for the tween type; UpdateUIData
    // turns it back into an int for display.
    if (TweenData* entry = Entry()) entry->RotateMode = position;
}

void TweenCom::OnChangePosX(float value) {
    if (TweenData* entry = Entry()) entry->EndVec.X = value;
}

void TweenCom::OnChangePosY(float value) {
    if (TweenData* entry = Entry()) entry->EndVec.Y = value;
}

void TweenCom::OnChangePosZ(float value) {
    if (TweenData* entry = Entry()) entry->EndVec.Z = value;
}

void TweenCom::OnEditDuringTime(float value) {
    if (TweenData* entry = Entry()) entry->DuringTime = value;
}

void TweenCom::OnEditTargetState(int value) {
    if (TweenData* entry = Entry()) entry->SelfState = value;
}

void TweenCom::OnEditMakeNewTRS(bool on) {
    if (TweenData* entry = Entry()) entry->MakeNewTRS = on;
}

void TweenCom::OnChangeStateIndex(int state) {
    // No ReKey is needed, as the state is not the key. Several tweens may carry the same state,
    // and this row keeps its entry after the change.
    if (TweenData* entry = Entry()) entry->StateIndex = state;
}
