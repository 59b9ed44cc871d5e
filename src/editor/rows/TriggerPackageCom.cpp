/*
 * Edits one inventory request: item name, position, the state to jump to, two flags and the state
 * that keys it. Init wires the controls, UpdateUIData selects and shows an entry, and the handlers
 * write single fields back through a fresh lookup. Only the state edit differs, since it changes
 * the key and goes through ReKey.
 */
#include "editor/rows/TriggerPackageCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void TriggerPackageCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_PosX", m_Input_PosX);
    fields.Reference("m_Input_PosY", m_Input_PosY);
    fields.Reference("input_PackageItemName", input_PackageItemName);
    fields.Reference("input_SelfJumpState", input_SelfJumpState);
    fields.Reference("toggle_Show", toggle_Show);
    fields.Reference("toggle_Consume", toggle_Consume);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Lists the same eight controls as LayoutFields; the two lists have to be kept in step when a
// control is added or removed.
void TriggerPackageCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_PosX, m_Input_PosY, input_PackageItemName, input_SelfJumpState,
              toggle_Show, toggle_Consume, m_Input_StateIndex);
}

void TriggerPackageCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnFloat(m_Input_PosX.get(), this, "ChangePosX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosX(value); });
    ComInput::OnFloat(m_Input_PosY.get(), this, "ChangePosY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangePosY(value); });
    ComInput::OnText(input_PackageItemName.get(), this,
                     [this](const std::string& text) { OnEditPackageItemName(text); });
    ComInput::OnInt(input_SelfJumpState.get(), this, "OnEditSelfJumpState Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnEditSelfJumpState(value); });
    ComInput::OnToggle(toggle_Show.get(), this, [this](bool on) { OnEditShow(on); });
    ComInput::OnToggle(toggle_Consume.get(), this, [this](bool on) { OnEditConsume(on); });
    // A state that does not parse is reported on the console, whereas the position and jump-state
    // fields above report theirs as a tip.
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void TriggerPackageCom::UpdateUIData(int index) {
    // The row's stateIndex is the lookup key; the entry's own StateIndex, shown in the last field
    // below, is the data. The key must be in place before Entry() is called.
    stateIndex = index;
    const TriggerPackageData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_PosX.get(), entry->Position.X);
    ComInput::Show(m_Input_PosY.get(), entry->Position.Y);
    ComInput::Show(input_PackageItemName.get(), entry->packageItemName);
    ComInput::Show(input_SelfJumpState.get(), entry->SelfJumpState);
    ComInput::Show(toggle_Show.get(), entry->Show);
    ComInput::Show(toggle_Consume.get(), entry->Consume);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void TriggerPackageCom::RemoveFromData() {
    // The entry is removed under the row's key, not under whatever text stands in the state field,
    // so a half-typed state cannot redirect the removal.
    FitGroup(Kind::Remove(stateIndex, false));
    Reset();
}

void TriggerPackageCom::OnChangePosX(float value) {
    // Changes X in place and leaves the rest of Position as it was. The row has no field for a
    // further axis.
    if (TriggerPackageData* entry = Entry()) entry->Position.X = value;
}

void TriggerPackageCom::OnChangePosY(float value) {
    if (TriggerPackageData* entry = Entry()) entry->Position.Y = value;
}

void TriggerPackageCom::OnEditPackageItemName(const std::string& text) {
    if (TriggerPackageData* entry = Entry()) entry->packageItemName = text;
}

void TriggerPackageCom::OnEditSelfJumpState(int value) {
    if (TriggerPackageData* entry = Entry()) entry->SelfJumpState = value;
}

void TriggerPackageCom::OnEditShow(bool on) {
    if (TriggerPackageData* entry = Entry()) entry->Show = on;
}

void TriggerPackageCom::OnEditConsume(bool on) {
    if (TriggerPackageData* entry = Entry()) entry->Consume = on;
}

void TriggerPackageCom::OnChangeStateIndex(int state) {
    // Goes through ReKey because lookups use the state: after a plain write of 4 to an entry filed
    // under 2, it would still be found only under 2.
    Kind::ReKey(stateIndex, state);
}
