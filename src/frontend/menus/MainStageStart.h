// StartMainStage: the front end's way into a main stage by chapter and stage number, outside review mode;
// a stage the table lacks is logged with the caller's name and nothing starts. EnterStage: the menus' start
// of a stage row, which offers HP instead while the player has none. Both load the stage in the next frame
// behind the loading screen; a start while one is waiting is ignored.
#pragma once

#include "services/config/tables/StageTable.h"

#include <string_view>

void StartMainStage(int chapter, int stageID, std::string_view caller);

// HP 0 or less: opens AddHPPanel and the screen stays. Else closes every panel and loads the row (review:
// a replay that leaves the progress as it is). A null row is logged with the caller's name.
void EnterStage(StageTable::RowPtr row, bool review, std::string_view caller);
