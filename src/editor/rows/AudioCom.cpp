/*
 * Edits one sound entry of the document through a row of widgets. UpdateUIData receives the
 * entry's state, keeps it as the lookup key and copies the fields into the widgets; the handlers
 * bound in Init look the entry up again by that key and write one field back. Since the state is
 * both an editable field and the key, changing it takes a separate path through Kind::ReKey.
 */
#include "editor/rows/AudioCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void AudioCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_AudioName", m_Input_AudioName);
    fields.Reference("input_TriggerTime", input_TriggerTime);
    fields.Reference("input_TargetState", input_TargetState);
    fields.Reference("dropdown_AudioType", dropdown_AudioType);
    fields.Reference("loopToggle", loopToggle);
    fields.Reference("bgmToggle", bgmToggle);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void AudioCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_AudioName, input_TriggerTime, input_TargetState, dropdown_AudioType,
              loopToggle, bgmToggle, m_Input_StateIndex);
}

void AudioCom::Init() {
    // The button calls the same RemoveFromData that overrides the base method, so both ways of
    // removing a row do the same work.
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnText(m_Input_AudioName.get(), this,
                     [this](const std::string& text) { OnEditAudioName(text); });
    ComInput::OnFloat(input_TriggerTime.get(), this, "", ComInput::Report::Console,
                      [this](float value) { OnEditTriggerTime(value); });
    ComInput::OnInt(input_TargetState.get(), this, "", ComInput::Report::Console,
                    [this](int value) { OnEditTargetState(value); });
    ComInput::OnEnum<AudioType>(dropdown_AudioType.get(), this,
                                [this](int position) { OnClickAudioTypeChange(position); });
    ComInput::OnToggle(loopToggle.get(), this, [this](bool on) { OnClickLoop(on); });
    ComInput::OnToggle(bgmToggle.get(), this, [this](bool on) { OnClickkBGM(on); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditStateIndex(value); });
}

void AudioCom::UpdateUIData(int index) {
    // The argument is a state, not a position in a list: 3 means the entry for state 3, even if it
    // is the only one.
    m_StateIndex = index;
    const AudioData* entry = Entry();
    // With no entry for the state the widgets are left untouched, and later edits are dropped by
    // the same null test in the handlers.
    if (!entry) return;
    ComInput::Show(m_Input_AudioName.get(), entry->AudioName);
    ComInput::Show(input_TriggerTime.get(), entry->TriggerTime);
    ComInput::Show(input_TargetState.get(), entry->TargetState);
    ComInput::Show(dropdown_AudioType.get(), static_cast<int>(entry->audioType));
    ComInput::Show(loopToggle.get(), entry->Loop);
    ComInput::Show(bgmToggle.get(), entry->BGM);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void AudioCom::RemoveFromData() {
    // The entry is removed while the row still holds its key; Reset comes last.
    FitGroup(Kind::Remove(m_StateIndex, false));
    Reset();
}

void AudioCom::OnEditAudioName(const std::string& text) {
    if (AudioData* entry = Entry()) entry->AudioName = text;
}

void AudioCom::OnEditTriggerTime(float value) {
    if (AudioData* entry = Entry()) entry->TriggerTime = value;
}

void AudioCom::OnEditTargetState(int value) {
    if (AudioData* entry = Entry()) entry->TargetState = value;
}

// The cast does no range check, so the dropdown's options must follow the values of AudioType in
// order.
void AudioCom::OnClickAudioTypeChange(int position) {
    if (AudioData* entry = Entry()) entry->audioType = static_cast<AudioType>(position);
}

void AudioCom::OnClickLoop(bool on) {
    if (AudioData* entry = Entry()) entry->Loop = on;
}

void AudioCom::OnClickkBGM(bool on) {
    if (AudioData* entry = Entry()) entry->BGM = on;
}

// Hands over the old and the new key instead of writing StateIndex on the entry, because Entry()
// finds the row's data by that state. With the row on state 2, typing 5 calls ReKey(2, 5).
void AudioCom::OnEditStateIndex(int state) {
    Kind::ReKey(m_StateIndex, state);
}
