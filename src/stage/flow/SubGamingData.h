// SubGamingData: the side mission being played.
#pragma once

#include "services/config/tables/SubMissionTable.h"

#include <string>

class SubGamingData {
public:
    SubMissionTable::RowPtr tdSubMission;
    std::string SubMissionBindProp;
    bool GetNewSubMission = false;
    // Set by a side mission that is won.
    bool bPass = false;

    void Clear() {
        tdSubMission = nullptr;
        SubMissionBindProp.clear();
        GetNewSubMission = false;
        bPass = false;
    }
    void SetData(SubMissionTable::RowPtr row) { tdSubMission = std::move(row); }
};
