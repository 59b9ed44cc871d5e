/*
 * Edits one clue entry: its key text, its TipState and the state it is filed under. UpdateUIData
 * selects the entry by state and fills the controls; the callbacks from Init write text and
 * dropdown choices into it and hand a new state to ReKey.
 */
#include "editor/rows/TipCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void TipCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("input_tipKey", input_tipKey);
    fields.Reference("dropdown_TipState", dropdown_TipState);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void TipCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, input_tipKey, dropdown_TipState, m_Input_StateIndex);
}

void TipCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnText(input_tipKey.get(), this, [this](const std::string& text) { OnChangeTipKey(text); });
    ComInput::OnEnum<TipState>(dropdown_TipState.get(), this,
                               [this](int position) { OnClickStateChange(position); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void TipCom::UpdateUIData(int index) {
    m_StateIndex = index;
    const TipData* entry = Entry();
    if (!entry) return;
    ComInput::Show(input_tipKey.get(), entry->TipKey);
    // The enum value serves as the dropdown position, so the options must stand in enum order,
    // counted from 0.
    ComInput::Show(dropdown_TipState.get(), static_cast<int>(entry->tipState));
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void TipCom::RemoveFromData() {
    FitGroup(Kind::Remove(m_StateIndex, false));
    Reset();
}

void TipCom::OnChangeTipKey(const std::string& text) {
    if (TipData* entry = Entry()) entry->TipKey = text;
}

void TipCom::OnClickStateChange(int position) {
    // Reverses the cast in UpdateUIData: picking position 1 stores the enumerator of value 1,
    // which is shown at position 1 again.
    if (TipData* entry = Entry()) entry->tipState = static_cast<TipState>(position);
}

void TipCom::OnChangeStateIndex(int state) {
    // Moves the entry to the new key instead of writing StateIndex, which would leave it under the
    // old one. The row itself prints no message here.
    Kind::ReKey(m_StateIndex, state);
}
