/*
 * Shows one input-lock entry, whose state is both its content and its key. UpdateUIData records
 * the key, after which the button can remove the entry and the number field can re-key it.
 */
#include "editor/rows/LockAllOperateCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void LockAllOperateCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void LockAllOperateCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_StateIndex);
}

void LockAllOperateCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void LockAllOperateCom::UpdateUIData(int index) {
    m_StateIndex = index;
    const LockAllOperateData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

// The order matters: the entry is removed, FitGroup receives the result, and Redraw runs last on
// the changed data.
void LockAllOperateCom::RemoveFromData() {
    FitGroup(Kind::Remove(m_StateIndex, true));
    Reset();
    ComRow::Redraw();
}

// No entry is fetched here; the container needs the old key and the new one to move it.
void LockAllOperateCom::OnChangeStateIndex(int state) {
    Kind::ReKey(m_StateIndex, state);
}
