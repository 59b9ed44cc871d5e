// StartMainStage: the front end's way into a main stage by chapter and stage number, outside review mode;
// a stage the table lacks is logged with the caller's name and nothing starts.
#pragma once

#include <string_view>

void StartMainStage(int chapter, int stageID, std::string_view caller);
