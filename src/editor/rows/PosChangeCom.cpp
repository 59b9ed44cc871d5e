/*
 * Edits the position, rotation and scale stored for one state of the selected item and redraws
 * after each such change. The axis handlers all funnel into Write, which looks up the entry, sets
 * one component and calls UpdateGamingObject. The state is the row's key, set by UpdateUIData, so
 * changing it takes the separate ReKey path.
 */
#include "editor/rows/PosChangeCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void PosChangeCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_Text_Title", m_Text_Title);
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_PosX", m_Input_PosX);
    fields.Reference("m_Input_PosY", m_Input_PosY);
    fields.Reference("m_Input_RotX", m_Input_RotX);
    fields.Reference("m_Input_RotY", m_Input_RotY);
    fields.Reference("m_Input_RotZ", m_Input_RotZ);
    fields.Reference("m_Input_ScaleX", m_Input_ScaleX);
    fields.Reference("m_Input_ScaleY", m_Input_ScaleY);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Lists the same references as LayoutFields; the two must be extended together when a widget is
// added.
void PosChangeCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_Text_Title, m_SubBtn, m_Input_PosX, m_Input_PosY, m_Input_RotX, m_Input_RotY,
              m_Input_RotZ, m_Input_ScaleX, m_Input_ScaleY, m_Input_StateIndex);
}

void PosChangeCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnFloat(m_Input_PosX.get(), this, "ChangePosX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosX(value); });
    ComInput::OnFloat(m_Input_PosY.get(), this, "ChangePosY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosY(value); });
    ComInput::OnFloat(m_Input_RotX.get(), this, "ChangeRotX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeRotX(value); });
    ComInput::OnFloat(m_Input_RotY.get(), this, "ChangeRotY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeRotY(value); });
    ComInput::OnFloat(m_Input_RotZ.get(), this, "ChangeRotZ Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeRotZ(value); });
    ComInput::OnFloat(m_Input_ScaleX.get(), this, "ChangeScaleX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeScaleX(value); });
    ComInput::OnFloat(m_Input_ScaleY.get(), this, "ChangeScaleY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeScaleY(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void PosChangeCom::UpdateUIData(int index) {
    m_StateIndex = index;
    // Applied before the lookup so that title and lock follow the key even without an entry.
    // Calling it on each update also covers a row that changes between state 0 and another state.
    ComRow::LockBaseState(m_StateIndex, m_SubBtn.get(), m_Input_StateIndex.get(), m_Text_Title.get(),
                          "初始位置状态", "位置改变状态");
    const PosChangeData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_PosX.get(), entry->Position.X);
    ComInput::Show(m_Input_PosY.get(), entry->Position.Y);
    ComInput::Show(m_Input_RotX.get(), entry->Rotation.X);
    ComInput::Show(m_Input_RotY.get(), entry->Rotation.Y);
    ComInput::Show(m_Input_RotZ.get(), entry->Rotation.Z);
    // Scale has fields for X and Y only, and position likewise; their Z components are neither
    // shown nor changed by this row.
    ComInput::Show(m_Input_ScaleX.get(), entry->Scale.X);
    ComInput::Show(m_Input_ScaleY.get(), entry->Scale.Y);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void PosChangeCom::RemoveFromData() {
    // The key has to be read before Reset, and the redraw waits until the entry is out of the
    // data.
    FitGroup(Kind::Remove(m_StateIndex, true));
    Reset();
    UpdateGamingObject();
}

// This and the other axis handlers differ only in the two member pointers they pass: the first
// picks the vector, the second its component.
void PosChangeCom::OnChangePosX(float value) {
    Write(&PosChangeData::Position, &ArrVector3::X, value);
}

void PosChangeCom::OnChangePosY(float value) {
    Write(&PosChangeData::Position, &ArrVector3::Y, value);
}

void PosChangeCom::OnChangeRotX(float value) {
    Write(&PosChangeData::Rotation, &ArrVector3::X, value);
}

void PosChangeCom::OnChangeRotY(float value) {
    Write(&PosChangeData::Rotation, &ArrVector3::Y, value);
}

void PosChangeCom::OnChangeRotZ(float value) {
    Write(&PosChangeData::Rotation, &ArrVector3::Z, value);
}

void PosChangeCom::OnChangeScaleX(float value) {
    Write(&PosChangeData::Scale, &ArrVector3::X, value);
}

void PosChangeCom::OnChangeScaleY(float value) {
    Write(&PosChangeData::Scale, &ArrVector3::Y, value);
}

// Moves the entry to another key, which Write cannot do. When ReKey returns false the console gets
// a message.
void PosChangeCom::OnChangeStateIndex(int state) {
    if (!Kind::ReKey(m_StateIndex, state)) ComInput::Console("AllPosDataMap has EditStateIndex.");
}

void PosChangeCom::UpdateGamingObject() {
    ComRow::Redraw();
}

// Two pointers to members select the target: OnChangeRotZ(90) passes Rotation and Z, so the
// assignment becomes entry->Rotation.Z = 90. This keeps the null check and the redraw in one place
// for all seven handlers.
void PosChangeCom::Write(ArrVector3 PosChangeData::*vector, float ArrVector3::*axis, float value) {
    PosChangeData* entry = Entry();
    // Without an entry nothing has changed, so the redraw is skipped as well.
    if (!entry) return;
    (entry->*vector).*axis = value;
    // Must follow the assignment, or the redraw would still use the old value.
    UpdateGamingObject();
}
