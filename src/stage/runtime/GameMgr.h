// GameMgr: the game flow's manager: the game state machine, the kind of play and input mode running, the
// data of the current main stage and side mission, and the sprite atlases every stage shares. The start-up
// sequence hands over to it once every service is up.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/ui/SpriteAtlas.h"

#include <memory>

namespace Vantrel {
class ResLoader;
}
class MainGamingData;
class SubGamingData;

enum class GameState {
    Null = 0,
    Preparing = 1,
    Start = 2,
    StartWithGuide = 3,
    Gaming = 4,
    Pause = 5,
    Over = 6
};

// Input mode of the current stage: which input systems run.
enum class GameModelType { Null = 0, Main = 1, FindHide = 2 };

// Kind of play running.
enum class GameProcessType { Main = 0, Submission = 1 };

class GameMgr : public Vantrel::Singleton<GameMgr> {
public:
    // Seconds of real time between the end of the start-up and the title screen.
    static constexpr float kEnterGameDelay = 1.5f;

    GameModelType gameModelType = GameModelType::Null;
    std::unique_ptr<MainGamingData> gamingData;
    std::unique_ptr<SubGamingData> subGamingData;
    GameProcessType gameProcessType = GameProcessType::Main;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    // Null when the atlas is missing or is no sprite atlas.
    Engine::SpriteAtlasPtr rewardAtlas;
    Engine::SpriteAtlasPtr packageAtlas;
    int gamingADTimeIndex = -1;

    ::GameState GameState() const { return m_GameState; }
    // Stores the state, then: Start sends GameStart, becomes Gaming and starts the input systems;
    // StartWithGuide sends GameStartWithGuide and becomes Gaming; Gaming and Pause resume and pause the
    // input systems; Over cancels the advert timer, pauses the input systems, sends GameOver and ends the
    // play (GameOver()).
    void GameState(::GameState state);

    // Resets the input systems; state and input mode become Null without any event.
    void Reset();
    // Resets the input systems and installs the systems of the mode.
    void SetGameModelType(GameModelType type);
    // Ends the main stage or the side mission being played.
    void GameOver();

    // In the scene "Main": hooks the stage's record of play into every write of the save, and after
    // kEnterGameDelay seconds of real time opens the title screen, then closes the loading screen. In any
    // other scene nothing.
    void OnEnterGame();

    void OnSingletonInit() override;
    ~GameMgr() override;

private:
    friend class Vantrel::Singleton<GameMgr>;
    GameMgr();

    void CancelADTimer();

    ::GameState m_GameState = ::GameState::Null;
};
