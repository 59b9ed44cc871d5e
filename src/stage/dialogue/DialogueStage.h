#pragma once
// What the dialogue reads and changes of the stage being played: the game state it pauses and the chapter
// and stage of the current stage row.
#include <functional>
#include <optional>
#include <string>
#include <utility>

struct DialogueStage {
    // Pauses the game (state Pause), or resumes it (state Gaming) when it is paused: a game reset or over
    // meanwhile stays as it is.
    static void SetPaused(bool paused);
    // Called when the stage's start is announced while a conversation is open: once the start has set the
    // game playing, it is paused again while `holding` still says so, before the next frame's updates.
    static void HoldPauseThroughStart(std::function<bool()> holding);
    // Chapter and stage of the stage row being played; nothing while none is.
    static std::optional<std::pair<int, int>> Current();
};
