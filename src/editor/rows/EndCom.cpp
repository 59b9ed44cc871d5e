/*
 * Shows and edits the one state number of the end entry, with Init wiring the widgets to the
 * handlers. The row stores no key: reads and edits ask Entry each time and do nothing when it
 * returns null.
 */
#include "editor/rows/EndCom.h"

#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void EndCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void EndCom::OnCloned(const Engine::CloneMap& map) {
    ComRow::Remap(map, m_SubBtn, m_Input_StateIndex);
}

void EndCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void EndCom::UpdateUIData(int) {
    const EndData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void EndCom::RemoveFromData() {
    // Remove needs no key because the group has a single entry; for the same reason FitGroup gets
    // a constant 0 afterwards.
    Kind::Remove();
    FitGroup(0);
    Reset();
}

void EndCom::OnChangeStateIndex(int value) {
    if (EndData* entry = Entry()) entry->StateIndex = value;
}
