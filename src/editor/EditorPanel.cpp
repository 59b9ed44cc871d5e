/*
 * Switches one screen between editing and previewing. Editing opens the three panels, installs
 * fresh mouse input and draws the document; loading a scene closes the panels, swaps the document
 * in StageMgr and goes through the same opening again. A preview stops the input, hides the canvas
 * and hands the stage's table row and scene to GameMgr, which then drives the gaming panel in the
 * preview layer. Coming back only undoes that: the canvas objects stayed in place while hidden, so
 * nothing is loaded again.
 */
#include "editor/EditorPanel.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorSystemMgr.h"
#include "editor/ShowPanel.h"
#include "editor/StageMgr.h"
#include "editor/TipPanel.h"
#include "editor/tree/LeftLogicPanel.h"
#include "engine/Time.h"
#include "services/config/tables/StageTable.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/input/SystemMgr.h"
#include "stage/panels/GamingPanel.h"
#include "stage/runtime/GameMgr.h"

#include <algorithm>
#include <array>
#include <utility>

using Vantrel::UIID;
using Vantrel::UIMgr;

void EditorPanel::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_RightLogicPanel", m_RightLogicPanel);
    fields.Reference("m_LeftLogicPanel", m_LeftLogicPanel);
    fields.Reference("m_ShowPanel", m_ShowPanel);
    fields.Reference("m_PreviewLayer", m_PreviewLayer);
    fields.Reference("m_BackBtn", m_BackBtn);
}

std::array<Vantrel::AbstractPanel*, 3> EditorPanel::Panels() const {
    return {m_RightLogicPanel.get(), m_LeftLogicPanel.get(), m_ShowPanel.get()};
}

void EditorPanel::Awake() {
    for (Vantrel::AbstractPanel* panel : Panels())
        if (panel) panel->PanelInit();
    gamingPanel = dynamic_cast<GamingPanel*>(UIMgr::S().GetPanel(UIID::GamingPanel));
    PlaceGamingPanel();
    ShowPreview(false);
    // The button holds a Ref instead of a plain pointer, so a click after the screen is gone finds
    // null and does nothing.
    if (Engine::Button* back = m_BackBtn.get())
        back->onClick().AddListener([self = Engine::Ref<EditorPanel>(this)] {
            if (EditorPanel* screen = self.get()) screen->Back2Editor();
        });
}

void EditorPanel::PlaceGamingPanel() {
    GamingPanel* panel = gamingPanel.get();
    Engine::GameObject* layer = m_PreviewLayer.get();
    if (!panel || !layer || panel->transform()->parent() == layer->transform()) return;
    panel->transform()->SetParent(layer->transform(), false);
    // As first sibling the panel is drawn behind whatever else the preview layer holds.
    panel->transform()->SetAsFirstSibling();
    if (Engine::RectTransform* rect = panel->gameObject()->rectTransform()) {
        // Zero offsets put the panel's edges exactly on its anchors, whatever offsets it had under
        // its previous parent.
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

void EditorPanel::ShowPreview(bool show) {
    if (Engine::GameObject* layer = m_PreviewLayer.get()) layer->SetActive(show);
    if (Engine::Button* back = m_BackBtn.get()) back->gameObject()->SetActive(show);
}

void EditorPanel::StartEditing() {
    EditorSystemMgr::S().SetModel(EditorModelType::Main);
    EditorSystemMgr::S().Start();
}

// The input starts before the document is drawn because each drawn item sends ShowFrameGo: the
// input system has to be listening by then for the frame to appear.
void EditorPanel::Start() {
    for (Vantrel::AbstractPanel* panel : Panels())
        if (panel) panel->PanelOpen({});
    StartEditing();
    LoadStageData();
}

void EditorPanel::LoadStageData() {
    if (LeftLogicPanel* tree = m_LeftLogicPanel.get()) tree->LoadStageData();
    if (ShowPanel* canvas = m_ShowPanel.get()) canvas->LoadStageData();
}

void EditorPanel::Reset() {
    for (Vantrel::AbstractPanel* panel : Panels())
        if (panel) panel->PanelClose();
}

bool EditorPanel::LoadScene(int chapter, int stageID, const std::string& scene) {
    StageMgr& mgr = StageMgr::S();
    // Reading comes first, so a failed read returns before any panel is closed.
    std::shared_ptr<StageData> data = mgr.ReadData(chapter, stageID, scene);
    if (!data) return false;
    // The canvas's controllers were given addresses of entries in the old document, so their
    // objects are released before SetData replaces it.
    Reset();
    mgr.SetData(std::move(data), chapter, stageID);
    Start();
    return true;
}

void EditorPanel::Preview(bool all) {
    if (PlayerData* player = PlayerData::S) {
        player->ChangeHp(5000, false);
        player->ResetGamingData(false);
    }
    EditorSystemMgr::S().Reset();
    // Stored before the call, since OpenGamingPanel chooses the scene from it.
    EditorDataMgr::S().previewAll = all;
    OpenGamingPanel();
}

void EditorPanel::OpenGamingPanel() {
    const StageData& document = *StageMgr::S().m_StageData;
    const std::shared_ptr<const StageTable> table = StageTable::S();
    const StageTable::RowPtr row =
        table ? table->GetTDStageByID(document.Chapter, document.StageID) : nullptr;
    const std::string scene = EditorDataMgr::S().previewAll ? "Enter" : EditorDataMgr::S().scene;
    // Every check comes before the canvas is hidden or the game is touched. A refusal therefore
    // only has to restart the input that Preview has already stopped.
    if (!gamingPanel) {
        Vantrel::Log::E("EditorPanel: the screen has no GamingPanel; no preview");
        StartEditing();
        return;
    }
    if (!row) {
        TipPanel::Send(
            Vantrel::Format("Stage {0}-{1} is not in the stage table.", document.Chapter, document.StageID));
        StartEditing();
        return;
    }
    if (std::find(row->SceneList.begin(), row->SceneList.end(), scene) == row->SceneList.end()) {
        TipPanel::Send(Vantrel::Format("Stage {0}-{1} has no scene \"{2}\".", document.Chapter,
                                       document.StageID, scene));
        StartEditing();
        return;
    }

    if (ShowPanel* canvas = m_ShowPanel.get()) canvas->gameObject()->SetActive(false);
    // After Preview the system list is already empty; this stops the input when the method is
    // called directly.
    EditorSystemMgr::S().Reset();
    GameMgr& game = GameMgr::S();
    game.gamingData->SetData(row, false);
    StageDataMgr::InstallStageSeams();
    // A row without a type, or with a type other than these two, leaves the game's model type as
    // it was.
    const std::string type = row->Type.value_or("");
    if (type == "Main")
        game.SetGameModelType(GameModelType::Main);
    else if (type == "FindHide")
        game.SetGameModelType(GameModelType::FindHide);
    PlaceGamingPanel();
    ShowPreview(true);
    game.gamingData->SetCurScene(scene);
    gamingPanel->PanelOpen({});
    UIMgr::S().OpenPanelTop(UIID::GamingFrontPanel);
    game.GameState(GameState::Start);
}

void EditorPanel::Back2Editor() {
    if (ShowPanel* canvas = m_ShowPanel.get()) canvas->gameObject()->SetActive(true);
    SystemMgr::S().Reset();
    // Every panel the play opened goes, the front panel among them; the gaming panel too when the play took
    // it over for the next stage.
    UIMgr::S().CloseAllPanel();
    // CloseAllPanel may have closed the gaming panel already; the active check keeps it from being
    // closed twice.
    if (GamingPanel* panel = gamingPanel.get(); panel && panel->gameObject()->activeSelf())
        panel->PanelClose();
    PlaceGamingPanel();
    ShowPreview(false);
    // The editor's hold timer adds scaled time, so a scale of 0 left over from play would keep
    // every hold below the drag threshold.
    Engine::Time::setTimeScale(1.0f);
    GameMgr::S().GameState(GameState::Null);
    StartEditing();
}
