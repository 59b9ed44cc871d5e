// LeftBottomPanel: the stage-field panel under the item tree: the scene's stage ID, chapter, completion
// link and name, the editor's commands (load, save, add, delete, up, down, the two previews, show-init)
// and the scene's counter group.
#pragma once

#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "services/ui/AbstractPanel.h"

#include <string>

class CounterComGroup;
class EditorPanel;

class LeftBottomPanel : public Vantrel::AbstractPanel {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;

    // Shows the show-init setting, binds the fields and buttons, finds the screen and initialises the
    // counter group.
    void OnPanelInit() override;
    // Fills the fields from the document, unless its chapter or stage is -1.
    void OnPanelOpen(const std::vector<std::any>& args) override;

    void OnModifyStageID(const std::string& text);
    void OnModifyChapter(const std::string& text);
    void OnModifyCallbackID(const std::string& text);
    void OnModifyJumpState(const std::string& text);
    void OnModifyScene(const std::string& text);
    // Loads the scene typed (nothing until a chapter and a stage were typed), then refreshes the counters.
    void OnClickLoad();

    Engine::Ref<Engine::Button> m_AddBtn;
    Engine::Ref<Engine::Button> m_DeleteBtn;
    Engine::Ref<Engine::Button> m_SaveBtn;
    Engine::Ref<Engine::Button> m_UpBtn;
    Engine::Ref<Engine::Button> m_DownBtn;
    Engine::Ref<Engine::Button> m_PreviewCurBtn;
    Engine::Ref<Engine::Button> previewAllBtn;
    Engine::Ref<Engine::Toggle> m_Toggle_ShowInit;
    Engine::Ref<Engine::Button> loadBtn;
    Engine::Ref<Engine::InputField> m_Input_StageID;
    Engine::Ref<Engine::InputField> m_Input_Chapter;
    Engine::Ref<Engine::InputField> m_Input_CallBackID;
    Engine::Ref<Engine::InputField> m_Input_JumpState;
    Engine::Ref<Engine::InputField> input_Scene;
    Engine::Ref<CounterComGroup> counterComGroup;
    // The editor screen, found at initialisation.
    Engine::Ref<EditorPanel> editorPanel;
};
