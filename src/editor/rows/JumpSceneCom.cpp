/*
 * Edits the scene and switch type attached to one state of the selected item. The state doubles as
 * the row's key: UpdateUIData stores it, and the scene and type handlers find their entry with it.
 * Changing the state is therefore handed to the container instead of being written into the entry.
 */
#include "editor/rows/JumpSceneCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void JumpSceneCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("input_Scene", input_Scene);
    fields.Reference("dropdown_SwitchType", dropdown_SwitchType);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void JumpSceneCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, input_Scene, dropdown_SwitchType, m_Input_StateIndex);
}

void JumpSceneCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnText(input_Scene.get(), this, [this](const std::string& text) { OnChangeScene(text); });
    ComInput::OnEnum<SwitchType>(dropdown_SwitchType.get(), this,
                                 [this](int position) { OnClickTypeChange(position); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void JumpSceneCom::UpdateUIData(int index) {
    stateIndex = index;
    const JumpSceneData* entry = Entry();
    if (!entry) return;
    // The scene is optional, and value_or supplies the text to show when none is set; displaying
    // it does not write anything into the entry.
    ComInput::Show(input_Scene.get(), entry->Scene.value_or(""));
    ComInput::Show(dropdown_SwitchType.get(), static_cast<int>(entry->switchType));
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void JumpSceneCom::RemoveFromData() {
    FitGroup(Kind::Remove(stateIndex, false));
    Reset();
}

void JumpSceneCom::OnChangeScene(const std::string& text) {
    if (JumpSceneData* entry = Entry()) entry->Scene = text;
}

// Relies on option positions matching the enum's numeric values, as UpdateUIData does in reverse:
// position 1 is stored as value 1 and shown as position 1.
void JumpSceneCom::OnClickTypeChange(int position) {
    if (JumpSceneData* entry = Entry()) entry->switchType = static_cast<SwitchType>(position);
}

// Goes through ReKey because a plain write to StateIndex would leave the entry under its former
// key.
void JumpSceneCom::OnChangeStateIndex(int state) {
    Kind::ReKey(stateIndex, state);
}
