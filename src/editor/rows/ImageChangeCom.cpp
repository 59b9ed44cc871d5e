/*
 * Edits one image entry of the selected item through a row keyed by the entry's state.
 * UpdateUIData sets the key and fills the widgets; the handlers then use that key to write back. A
 * new image name and a removal also trigger a redraw, while a state change goes through the
 * container because it alters the key itself.
 */
#include "editor/rows/ImageChangeCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void ImageChangeCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_Text_Title", m_Text_Title);
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_ImageName", m_Input_ImageName);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
    fields.Reference("bMaskToggle", bMaskToggle);
}

void ImageChangeCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_Text_Title, m_SubBtn, m_Input_ImageName, m_Input_StateIndex, bMaskToggle);
}

void ImageChangeCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnText(m_Input_ImageName.get(), this, [this](const std::string& text) { OnChangeImage(text); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
    ComInput::OnToggle(bMaskToggle.get(), this, [this](bool on) { OnClickBMask(on); });
}

void ImageChangeCom::UpdateUIData(int index) {
    m_StateIndex = index;
    // Runs before the entry check, so the lock and title are settled even when no entry is found.
    // It is repeated on every update because a row may be given another state: moving from 0 to 3
    // has to lift the base-state lock.
    ComRow::LockBaseState(m_StateIndex, m_SubBtn.get(), m_Input_StateIndex.get(), m_Text_Title.get(),
                          "初始图片状态", "图片改变状态");
    const ImageChangeData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_ImageName.get(), entry->ImageName);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
    ComInput::Show(bMaskToggle.get(), entry->bMask);
}

void ImageChangeCom::RemoveFromData() {
    FitGroup(Kind::Remove(m_StateIndex, true));
    Reset();
    // Redraw comes last, once the entry has left the data.
    ComRow::Redraw();
}

void ImageChangeCom::OnChangeImage(const std::string& text) {
    ImageChangeData* entry = Entry();
    if (!entry) return;
    entry->ImageName = text;
    ComRow::Redraw();
}

// The state is the key, so assigning StateIndex alone would leave the entry filed under its old
// state. ReKey does the move, and a false result is reported on the console.
void ImageChangeCom::OnChangeStateIndex(int state) {
    if (!Kind::ReKey(m_StateIndex, state)) ComInput::Console("AllImageDataMap has EditStateIndex.");
}

void ImageChangeCom::OnClickBMask(bool on) {
    if (ImageChangeData* entry = Entry()) entry->bMask = on;
}
