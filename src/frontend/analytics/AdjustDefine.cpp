/*
 * Fills the table that decides which event ids have an attribution token and answers exact lookups
 * in it; until Init has run the table is empty and lookups give null.
 */
#include "frontend/analytics/AdjustDefine.h"

#include "frontend/analytics/AnaDefine.h"

void AdjustDefine::Init() {
    defineMap = {
        {AnaDefine::EnterStage, PlayStage},
        {AnaDefine::PassStage, PassStage},
        {AnaDefine::RestartStage, item_change},
        {AnaDefine::WatchTips, money_change},
        {"payment", payment},
        {"quest_complete", quest_complete},
        {"set_player_id", set_player_id},
        {AnaDefine::WatchTipsByADSuccess, AD_Tips},
        {"Guide", Guide_Step},
    };
}

// The pointer refers into defineMap, so it must not be kept across another Init.
const std::string* AdjustDefine::GetValueByKey(const std::string& key) const {
    const auto found = defineMap.find(key);
    return found == defineMap.end() ? nullptr : &found->second;
}
