/*
 * Edits the Show, FullScreen and NoFullScreen flags of one entry through an editor row. Init ties
 * each control to a handler; UpdateUIData stores the key and fills the controls. The flag handlers
 * find the entry again through m_StateIndex before they write, so the key has to be set before an
 * edit can reach the intended entry.
 */
#include "editor/rows/ShowChangeCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void ShowChangeCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_Text_Title", m_Text_Title);
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Toggle_Show", m_Toggle_Show);
    fields.Reference("toggle_FullScreen", toggle_FullScreen);
    fields.Reference("toggle_NoFullScreen", toggle_NoFullScreen);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void ShowChangeCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_Text_Title, m_SubBtn, m_Toggle_Show, toggle_FullScreen, toggle_NoFullScreen,
              m_Input_StateIndex);
}

void ShowChangeCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnToggle(m_Toggle_Show.get(), this, [this](bool on) { OnClickShow(on); });
    ComInput::OnToggle(toggle_FullScreen.get(), this, [this](bool on) { OnClickFullScreen(on); });
    ComInput::OnToggle(toggle_NoFullScreen.get(), this, [this](bool on) { OnClickNoFullScreen(on); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void ShowChangeCom::UpdateUIData(int index) {
    m_StateIndex = index;
    // Runs ahead of the lookup, so title and lock follow the key even when no entry is found. The
    // titles read "initial show state" and "show change state"; key 0 is the locked case.
    ComRow::LockBaseState(m_StateIndex, m_SubBtn.get(), m_Input_StateIndex.get(), m_Text_Title.get(),
                          "初始显示状态", "显示改变状态");
    const ShowChangeData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Toggle_Show.get(), entry->Show);
    ComInput::Show(toggle_FullScreen.get(), entry->FullScreen);
    ComInput::Show(toggle_NoFullScreen.get(), entry->NoFullScreen);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void ShowChangeCom::RemoveFromData() {
    FitGroup(Kind::Remove(m_StateIndex, true));
    Reset();
}

void ShowChangeCom::OnClickShow(bool on) {
    if (ShowChangeData* entry = Entry()) entry->Show = on;
}

// Writes this flag alone. NoFullScreen is stored separately, and turning one on here does not
// clear the other.
void ShowChangeCom::OnClickFullScreen(bool on) {
    if (ShowChangeData* entry = Entry()) entry->FullScreen = on;
}

void ShowChangeCom::OnClickNoFullScreen(bool on) {
    if (ShowChangeData* entry = Entry()) entry->NoFullScreen = on;
}

void ShowChangeCom::OnChangeStateIndex(int state) {
    // The state is the key, so it changes through ReKey. Typing 5 in the row of state 2 asks for 2
    // to become 5; a false result is logged as a state already present.
    if (!Kind::ReKey(m_StateIndex, state)) ComInput::Console("AllShowDataMap has EditStateIndex.");
}
