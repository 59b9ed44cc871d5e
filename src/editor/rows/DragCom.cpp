/*
 * Edits one drag rule of the document: its type, its target, the states involved and two
 * coordinate pairs for the movement limits. UpdateUIData stores the data index and spreads the
 * entry over the widgets, splitting each pair into two fields; the handlers bound in Init put
 * single values back. Every handler fetches the entry by m_DataIndex at the moment of the edit, so
 * the row holds no pointer into data that may have changed since it was filled.
 */
#include "editor/rows/DragCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

// The names are the keys under which the prefab fields are bound, so renaming a member does not by
// itself call for a new string.
void DragCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Dropdown_DragType", m_Dropdown_DragType);
    fields.Reference("m_Input_TargetID", m_Input_TargetID);
    fields.Reference("input_Scene", input_Scene);
    fields.Reference("m_Input_TargetState", m_Input_TargetState);
    fields.Reference("m_Input_SelfState", m_Input_SelfState);
    fields.Reference("back2InitPosToggle", back2InitPosToggle);
    fields.Reference("moveLimitToggle", moveLimitToggle);
    fields.Reference("input_HorizontalX", input_HorizontalX);
    fields.Reference("input_HorizontalY", input_HorizontalY);
    fields.Reference("input_VertialX", input_VertialX);
    fields.Reference("input_VertialY", input_VertialY);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// A new widget has to be added in four places: LayoutFields, this list, a binding in Init and a
// Show call in UpdateUIData.
void DragCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Dropdown_DragType, m_Input_TargetID, input_Scene, m_Input_TargetState,
              m_Input_SelfState, back2InitPosToggle, moveLimitToggle, input_HorizontalX, input_HorizontalY,
              input_VertialX, input_VertialY, m_Input_StateIndex);
}

void DragCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnEnum<DragType>(m_Dropdown_DragType.get(), this,
                               [this](int position) { OnDragTypeChange(position); });
    // The message is shown as a tip when the text is not a whole number; OnEditTargetID itself
    // deals only in parsed values.
    ComInput::OnInt(m_Input_TargetID.get(), this, "EditTargetID formate is wrong.", ComInput::Report::Tip,
                    [this](int value) { OnEditTargetID(value); });
    ComInput::OnText(
        input_Scene.get(), this, [this](const std::string& text) { OnEditScene(text); }, true);
    ComInput::OnInt(m_Input_TargetState.get(), this, "EditTargetState formate is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnEditTargetState(value); });
    ComInput::OnInt(m_Input_SelfState.get(), this, "EditSelfState formate is wrong.", ComInput::Report::Tip,
                    [this](int value) { OnEditSelfState(value); });
    ComInput::OnToggle(back2InitPosToggle.get(), this, [this](bool on) { OnClickBack2InitPos(on); });
    ComInput::OnToggle(moveLimitToggle.get(), this, [this](bool on) { OnClickMoveLimit(on); });
    // The four limit fields take fractions, so they are bound as floats, while the ID and state
    // fields are bound as ints.
    ComInput::OnFloat(input_HorizontalX.get(), this, "ChangeHorizontalX Format is wrong.",
                      ComInput::Report::Tip, [this](float value) { OnChangeHorizontalX(value); });
    ComInput::OnFloat(input_HorizontalY.get(), this, "ChangeHorizontalY Format is wrong.",
                      ComInput::Report::Tip, [this](float value) { OnChangeHorizontalY(value); });
    ComInput::OnFloat(input_VertialX.get(), this, "ChangeVertialX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeVertialX(value); });
    ComInput::OnFloat(input_VertialY.get(), this, "ChangeVertialY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeVertialY(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void DragCom::UpdateUIData(int index) {
    // From here on the handlers act on the new index, even if the lookup finds nothing and the
    // widgets still show the former entry.
    m_DataIndex = index;
    const DragData* entry = Entry();
    if (!entry) return;
    // The enum value serves as the option's position, the reverse of the cast in OnDragTypeChange.
    ComInput::Show(m_Dropdown_DragType.get(), static_cast<int>(entry->dragType));
    ComInput::Show(m_Input_TargetID.get(), entry->TargetID);
    ComInput::Show(input_Scene.get(), entry->Scene);
    ComInput::Show(m_Input_TargetState.get(), entry->TargetState);
    ComInput::Show(m_Input_SelfState.get(), entry->SelfState);
    ComInput::Show(back2InitPosToggle.get(), entry->Back2Init);
    ComInput::Show(moveLimitToggle.get(), entry->MoveLimit);
    // The limit numbers are shown whether or not MoveLimit is on, so they can be read and edited
    // in either case.
    ComInput::Show(input_HorizontalX.get(), entry->Horizontal.X);
    ComInput::Show(input_HorizontalY.get(), entry->Horizontal.Y);
    ComInput::Show(input_VertialX.get(), entry->Vertial.X);
    ComInput::Show(input_VertialY.get(), entry->Vertial.Y);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void DragCom::RemoveFromData() {
    // Remove is evaluated before FitGroup is entered, so the group is fitted after the removal and
    // with its result.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

// Relies on the dropdown listing its options in the order of DragType's values, from 0 up: the
// third option, position 2, stores the enumerator of value 2.
void DragCom::OnDragTypeChange(int position) {
    if (DragData* entry = Entry()) entry->dragType = static_cast<DragType>(position);
}

void DragCom::OnEditTargetID(int value) {
    if (DragData* entry = Entry()) entry->TargetID = value;
}

// The text is stored as received, and an empty one is not filtered out here.
void DragCom::OnEditScene(const std::string& text) {
    if (DragData* entry = Entry()) entry->Scene = text;
}

void DragCom::OnEditTargetState(int value) {
    if (DragData* entry = Entry()) entry->TargetState = value;
}

void DragCom::OnEditSelfState(int value) {
    if (DragData* entry = Entry()) entry->SelfState = value;
}

void DragCom::OnClickBack2InitPos(bool on) {
    if (DragData* entry = Entry()) entry->Back2Init = on;
}

// Only the flag changes. The Horizontal and Vertial values stay in the entry, so turning the limit
// off and on again brings back the same numbers.
void DragCom::OnClickMoveLimit(bool on) {
    if (DragData* entry = Entry()) entry->MoveLimit = on;
}

// Writes one half of the pair and leaves the other: with Horizontal at (2, 8), typing 3 here gives
// (3, 8).
void DragCom::OnChangeHorizontalX(float value) {
    if (DragData* entry = Entry()) entry->Horizontal.X = value;
}

void DragCom::OnChangeHorizontalY(float value) {
    if (DragData* entry = Entry()) entry->Horizontal.Y = value;
}

void DragCom::OnChangeVertialX(float value) {
    if (DragData* entry = Entry()) entry->Vertial.X = value;
}

// Like the other limit handlers, it changes the entry without sending a redraw.
void DragCom::OnChangeVertialY(float value) {
    if (DragData* entry = Entry()) entry->Vertial.Y = value;
}

// No re-keying is needed, because the row is found by m_DataIndex: a change from state 1 to 4
// leaves the key as it was, and the next edit reaches the same entry.
void DragCom::OnChangeStateIndex(int state) {
    if (DragData* entry = Entry()) entry->StateIndex = state;
}
