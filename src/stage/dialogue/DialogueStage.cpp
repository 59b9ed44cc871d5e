/*
 * Works straight on the GameMgr singleton and keeps no state of its own; the hold through the
 * start is posted to the app, so it acts after the calling code has moved on.
 */
#include "stage/dialogue/DialogueStage.h"

#include "engine/App.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"

void DialogueStage::SetPaused(bool paused) {
    GameMgr& game = GameMgr::S();
    if (paused)
        game.GameState(GameState::Pause);
    else if (game.GameState() == GameState::Pause)
        game.GameState(GameState::Gaming);
}

void DialogueStage::HoldPauseThroughStart(std::function<bool()> holding) {
    Engine::App* app = Engine::App::Instance();
    if (!app) return;
    app->Post([holding = std::move(holding)] {
        GameMgr& game = GameMgr::S();
        // State and holder are asked when the task runs, not when it is posted, so a conversation
        // closed in between leaves the game playing.
        if (holding && holding() && game.GameState() == GameState::Gaming) game.GameState(GameState::Pause);
    });
}

std::optional<std::pair<int, int>> DialogueStage::Current() {
    const auto& playing = GameMgr::S().gamingData;
    if (!playing || !playing->tdStage) return std::nullopt;
    return std::pair{playing->tdStage->Chapter, playing->tdStage->Stage};
}
