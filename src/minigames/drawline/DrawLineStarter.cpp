/*
 * Starts the game through the shared StartMiniGame template, giving it the system class, the panel
 * id and the game's name; the mission row is not used.
 */
#include "minigames/drawline/DrawLineStarter.h"

#include "minigames/drawline/DrawLineSystem.h"
#include "minigames/frame/MiniGameStarter.h"

bool StartDrawLineJump(const SubMissionTable::RowPtr&) {
    return StartMiniGame<DrawLineSystem>(Vantrel::UIID::DrawLinePanel, "DrawLineJump", "a cat and a line");
}
