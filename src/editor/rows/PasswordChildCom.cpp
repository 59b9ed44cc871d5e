/*
 * Edits the two image names of the selected item's password wheel. Text passes from the fields
 * straight into the entry without a check on the name, and each access fetches the current item's
 * entry, skipping the work when there is none.
 */
#include "editor/rows/PasswordChildCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void PasswordChildCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_FirstImage", m_Input_FirstImage);
    fields.Reference("m_Input_LastImage", m_Input_LastImage);
}

void PasswordChildCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_FirstImage, m_Input_LastImage);
}

void PasswordChildCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnText(m_Input_FirstImage.get(), this,
                     [this](const std::string& text) { OnChangeFirst(text); });
    ComInput::OnText(m_Input_LastImage.get(), this, [this](const std::string& text) { OnChangeLast(text); });
}

void PasswordChildCom::UpdateUIData(int) {
    const PasswordChildData* entry = Entry();
    if (!entry) return;
    // Either image may be unset, so value_or provides text for the field. The member spelling
    // FirstIamge belongs to the data type and has to be used as it stands.
    ComInput::Show(m_Input_FirstImage.get(), entry->FirstIamge.value_or(""));
    ComInput::Show(m_Input_LastImage.get(), entry->LastIamge.value_or(""));
}

void PasswordChildCom::RemoveFromData() {
    // Acts on the current item's entry and needs no index, as the row stands for the whole group.
    Kind::Remove();
    FitGroup(0);
    Reset();
}

void PasswordChildCom::OnChangeFirst(const std::string& text) {
    if (PasswordChildData* entry = Entry()) entry->FirstIamge = text;
}

void PasswordChildCom::OnChangeLast(const std::string& text) {
    if (PasswordChildData* entry = Entry()) entry->LastIamge = text;
}
