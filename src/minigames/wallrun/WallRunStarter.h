#pragma once
// The start of a wall-run side mission: its heads-up panel opened, and a WallRunSystem on the panel's "Map"
// added to SystemMgr. False (logged) when the panel or a map with a runner is missing.
#include "services/config/tables/SubMissionTable.h"

bool StartWallRun(const SubMissionTable::RowPtr& row);
