/*
 * Ties one button and one number field to the end-of-stage entry: the button removes the entry,
 * the field rewrites its state. Display and edit both fetch the entry through Entry at the time of
 * use, so neither touches a removed one.
 */
#include "editor/rows/EndStageCom.h"

#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void EndStageCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void EndStageCom::OnCloned(const Engine::CloneMap& map) {
    ComRow::Remap(map, m_SubBtn, m_Input_StateIndex);
}

void EndStageCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeEndStageStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

// The index is ignored, since the group has one entry and needs no key to find it.
void EndStageCom::UpdateUIData(int) {
    const EndStageData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void EndStageCom::RemoveFromData() {
    Kind::Remove();
    FitGroup(0);
    Reset();
}

void EndStageCom::OnChangeStateIndex(int value) {
    if (EndStageData* entry = Entry()) entry->StateIndex = value;
}
