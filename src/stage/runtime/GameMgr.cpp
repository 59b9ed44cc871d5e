/*
 * Runs the game state machine and sets up the atlases and play data it owns. GameState stores the
 * requested state, then drives events and the input systems from it. Over continues into GameOver,
 * where gameProcessType picks which kind of play StageDataMgr ends.
 */
#include "stage/runtime/GameMgr.h"

#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "core/timer/Timer.h"
#include "engine/SceneManager.h"
#include "services/resources/ResLoader.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"

namespace {

Engine::SpriteAtlasPtr LoadAtlas(Vantrel::ResLoader& loader, const std::string& name) {
    const Engine::AssetPtr asset = loader.LoadSync(name);
    return asset ? asset->As<Engine::SpriteAtlas>() : nullptr;
}

} // namespace

GameMgr::GameMgr() = default;

GameMgr::~GameMgr() = default;

void GameMgr::OnSingletonInit() {
    resLoader = Vantrel::ResLoader::Allocate();
    rewardAtlas = LoadAtlas(*resLoader, "RewardAtlas");
    packageAtlas = LoadAtlas(*resLoader, "PackageAtlas");
    gamingData = std::make_unique<MainGamingData>();
    subGamingData = std::make_unique<SubGamingData>();
    subGamingData->Clear();
}

void GameMgr::CancelADTimer() {
    if (gamingADTimeIndex != -1) Vantrel::Timer::S().Cancel(gamingADTimeIndex);
    // Back to -1, so a repeated call does not cancel the same index twice.
    gamingADTimeIndex = -1;
}

void GameMgr::GameState(::GameState state) {
    m_GameState = state;
    switch (state) {
    case ::GameState::Null:
    case ::GameState::Preparing:
        break;
    case ::GameState::Start:
        Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
        // Gaming is assigned directly instead of through GameState(Gaming), so the SetPause(false)
        // of that case does not run here.
        m_GameState = ::GameState::Gaming;
        SystemMgr::S().OnStart();
        break;
    case ::GameState::StartWithGuide:
        Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStartWithGuide);
        m_GameState = ::GameState::Gaming;
        break;
    case ::GameState::Gaming:
        SystemMgr::S().SetPause(false);
        break;
    case ::GameState::Pause:
        SystemMgr::S().SetPause(true);
        break;
    case ::GameState::Over:
        // The order counts: the timer is cancelled and input paused before the event goes out, and
        // the play is ended last.
        CancelADTimer();
        SystemMgr::S().SetPause(true);
        Vantrel::EventSystem::S().Send(Vantrel::GEID::GameOver);
        GameOver();
        break;
    }
}

void GameMgr::Reset() {
    CancelADTimer();
    SystemMgr::S().Reset();
    m_GameState = ::GameState::Null;
    gameModelType = GameModelType::Null;
}

void GameMgr::SetGameModelType(GameModelType type) {
    // The reset comes before the new type is stored, so it clears the old mode's systems before
    // SetModel installs the next ones.
    SystemMgr::S().Reset();
    gameModelType = type;
    SystemMgr::S().SetModel(type);
}

void GameMgr::GameOver() {
    if (gameProcessType == GameProcessType::Main)
        StageDataMgr::S().MainGameOver();
    else
        StageDataMgr::S().SubGameOver();
}

void GameMgr::OnEnterGame() {
    // Returning here also leaves the save hook unset in other scenes.
    if (Engine::SceneManager::ActiveSceneName() != "Main") return;
    // From the title on, every write of the save records where play stands (a first start's new save too).
    if (Vantrel::LocalSaveDataComponent* save = Vantrel::LocalSaveDataComponent::S)
        save->beforeWrite = &StageDataMgr::RecordCurScene;
    Vantrel::Timer::S().Post2Really(
        [](int) {
            // The title opens before the loading panel closes, so there is no gap with neither
            // requested.
            Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::StandbyPanel);
            Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::LoadingPanel);
        },
        kEnterGameDelay);
}
