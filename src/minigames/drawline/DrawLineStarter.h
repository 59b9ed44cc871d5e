#pragma once
// The start of a draw-line side mission: its heads-up panel opened, and a DrawLineSystem on the panel's
// "Map" added to SystemMgr. False (logged) when the panel or a map with a cat and a line is missing.
#include "services/config/tables/SubMissionTable.h"

bool StartDrawLineJump(const SubMissionTable::RowPtr& row);
