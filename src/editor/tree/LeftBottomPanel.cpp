/*
 * Connects the stage fields and command buttons to the shared editor state. OnPanelInit binds the
 * widgets; after that a finished edit is parsed where it is numeric and stored in the document
 * held by StageMgr. Stage ID, chapter and scene are stored a second time in EditorDataMgr, because
 * OnClickLoad takes its target from there and not from the document. In a chapter or stage ID, -1
 * stands for "not set", and both opening and loading stop on it.
 */
#include "editor/tree/LeftBottomPanel.h"

#include "core/event/EventSystem.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorPanel.h"
#include "editor/StageMgr.h"
#include "editor/counter/CounterComGroup.h"
#include "editor/props/ComInput.h"

#include <functional>
#include <optional>

namespace {

// A stage field's number: nothing for an empty text; a text that is no whole number goes to the console as
// its exception and `message` to the toast.
std::optional<int> FieldNumber(const std::string& text, std::string_view message) {
    // Clearing a field is no error: there is no toast, and the callers keep the number stored
    // before.
    if (text.empty()) return std::nullopt;
    return ComInput::TryInt(text, message, ComInput::Report::Tip);
}

} // namespace

// The strings are independent of the C++ member names, so renaming a member here does not call for
// a new string.
void LeftBottomPanel::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_AddBtn", m_AddBtn);
    fields.Reference("m_DeleteBtn", m_DeleteBtn);
    fields.Reference("m_SaveBtn", m_SaveBtn);
    fields.Reference("m_UpBtn", m_UpBtn);
    fields.Reference("m_DownBtn", m_DownBtn);
    fields.Reference("m_PreviewCurBtn", m_PreviewCurBtn);
    fields.Reference("previewAllBtn", previewAllBtn);
    fields.Reference("m_Toggle_ShowInit", m_Toggle_ShowInit);
    fields.Reference("loadBtn", loadBtn);
    fields.Reference("m_Input_StageID", m_Input_StageID);
    fields.Reference("m_Input_Chapter", m_Input_Chapter);
    fields.Reference("m_Input_CallBackID", m_Input_CallBackID);
    fields.Reference("m_Input_JumpState", m_Input_JumpState);
    fields.Reference("input_Scene", input_Scene);
    fields.Reference("counterComGroup", counterComGroup);
}

void LeftBottomPanel::OnPanelInit() {
    using Vantrel::EventSystem;
    using Vantrel::GEID;
    // The toggle is set before its listener is bound further down, so showing the setting cannot
    // write it back through SetShowInit.
    ComInput::Show(m_Toggle_ShowInit.get(), EditorDataMgr::S().ShowInit());
    ComInput::OnEndEdit(m_Input_StageID.get(), this, [this](const std::string& t) { OnModifyStageID(t); });
    ComInput::OnEndEdit(m_Input_Chapter.get(), this, [this](const std::string& t) { OnModifyChapter(t); });
    ComInput::OnEndEdit(m_Input_CallBackID.get(), this,
                        [this](const std::string& t) { OnModifyCallbackID(t); });
    ComInput::OnEndEdit(m_Input_JumpState.get(), this,
                        [this](const std::string& t) { OnModifyJumpState(t); });
    ComInput::OnEndEdit(input_Scene.get(), this, [this](const std::string& t) { OnModifyScene(t); });
    ComInput::OnClick(m_AddBtn.get(), this, [] { StageMgr::S().AddData(); });
    ComInput::OnClick(m_DeleteBtn.get(), this, [] { StageMgr::S().DeleteCurrentData(); });
    ComInput::OnClick(m_SaveBtn.get(), this, [] { StageMgr::S().SaveData(); });
    // Up and Down travel as events because the row order belongs to LeftLogicPanel, which listens
    // for both.
    ComInput::OnClick(m_UpBtn.get(), this, [] { EventSystem::S().Send(GEID::SiblingUp); });
    ComInput::OnClick(m_DownBtn.get(), this, [] { EventSystem::S().Send(GEID::SiblingDown); });
    // The lambda reads editorPanel when clicked, so it may be bound before the screen is looked up
    // below. Without a screen the click does nothing.
    ComInput::OnClick(m_PreviewCurBtn.get(), this, [this] {
        if (EditorPanel* screen = editorPanel.get()) screen->Preview(false);
    });
    ComInput::OnClick(previewAllBtn.get(), this, [this] {
        if (EditorPanel* screen = editorPanel.get()) screen->Preview(true);
    });
    ComInput::OnToggle(m_Toggle_ShowInit.get(), this, [](bool on) { EditorDataMgr::S().SetShowInit(on); });
    ComInput::OnClick(loadBtn.get(), this, [this] { OnClickLoad(); });
    editorPanel = Engine::FindObjectOfType<EditorPanel>();
    if (CounterComGroup* counters = counterComGroup.get()) counters->Init();
}

void LeftBottomPanel::OnPanelOpen(const std::vector<std::any>&) {
    const StageData& doc = *StageMgr::S().m_StageData;
    // With either value at -1 the fields keep whatever text they had; they are not cleared.
    if (doc.Chapter == -1 || doc.StageID == -1) return;
    ComInput::Show(m_Input_StageID.get(), doc.StageID);
    ComInput::Show(m_Input_Chapter.get(), doc.Chapter);
    ComInput::Show(m_Input_CallBackID.get(), doc.CallbackData.TriggerID);
    ComInput::Show(m_Input_JumpState.get(), doc.CallbackData.TargetIndex);
    // Scene is optional in the document, and an absent one shows as an empty field.
    ComInput::Show(input_Scene.get(), doc.Scene.value_or(""));
}

// Writes both copies: the document's, which OnPanelOpen shows, and the setting that OnClickLoad
// reads. Changing one alone would let the Load button open a stage other than the one shown.
void LeftBottomPanel::OnModifyStageID(const std::string& text) {
    if (const std::optional<int> value = FieldNumber(text, "SaveStageID Format is wrong.")) {
        StageMgr::S().m_StageData->StageID = *value;
        EditorDataMgr::S().stageID = *value;
    }
}

void LeftBottomPanel::OnModifyChapter(const std::string& text) {
    if (const std::optional<int> value = FieldNumber(text, "SaveChapter Format is wrong.")) {
        StageMgr::S().m_StageData->Chapter = *value;
        EditorDataMgr::S().chapter = *value;
    }
}

// The completion link lives in the document alone, since loading a scene does not need it.
void LeftBottomPanel::OnModifyCallbackID(const std::string& text) {
    if (const std::optional<int> value = FieldNumber(text, "SaveCallBackID Format is wrong."))
        StageMgr::S().m_StageData->CallbackData.TriggerID = *value;
}

void LeftBottomPanel::OnModifyJumpState(const std::string& text) {
    if (const std::optional<int> value = FieldNumber(text, "SaveJumpState Format is wrong."))
        StageMgr::S().m_StageData->CallbackData.TargetIndex = *value;
}

void LeftBottomPanel::OnModifyScene(const std::string& text) {
    // An empty text is ignored, so a scene name can be replaced here but not removed.
    if (text.empty()) return;
    StageMgr::S().m_StageData->Scene = text;
    EditorDataMgr::S().scene = text;
}

void LeftBottomPanel::OnClickLoad() {
    const EditorDataMgr& settings = EditorDataMgr::S();
    // Both numbers are needed: chapter 3 with stage ID -1 loads nothing and leaves the counters
    // alone.
    if (settings.chapter == -1 || settings.stageID == -1) return;
    if (EditorPanel* screen = editorPanel.get())
        screen->LoadScene(settings.chapter, settings.stageID, settings.scene);
    // The counters are refreshed after LoadScene, so that they are rebuilt once the load call has
    // returned.
    if (CounterComGroup* counters = counterComGroup.get()) {
        counters->Reset();
        counters->UpdateUI();
    }
}
