/*
 * Connects a remove button and a state field to the selected item's pass-scene entry. Since the
 * item has at most one, there is no key to store, and a null from Entry makes both display and
 * edit do nothing.
 */
#include "editor/rows/PassSceneCom.h"

#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void PassSceneCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void PassSceneCom::OnCloned(const Engine::CloneMap& map) {
    ComRow::Remap(map, m_SubBtn, m_Input_StateIndex);
}

void PassSceneCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void PassSceneCom::UpdateUIData(int) {
    const PassSceneData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

// The data is cleared before FitGroup is told 0, so the group is fitted after its only entry has
// gone.
void PassSceneCom::RemoveFromData() {
    Kind::Remove();
    FitGroup(0);
    Reset();
}

void PassSceneCom::OnChangeStateIndex(int value) {
    if (PassSceneData* entry = Entry()) entry->StateIndex = value;
}
