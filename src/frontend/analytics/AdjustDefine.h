// AdjustDefine: the attribution tokens of the analytics events the attribution service tracks, looked up by
// the event id exactly as it is sent (ids with context appended never match).
#pragma once

#include "core/collections/OrderedMap.h"

#include <string>

class AdjustDefine {
public:
    // Event id -> token; filled by Init.
    Vantrel::OrderedMap<std::string, std::string> defineMap;

    std::string PlayStage = "kq3pwa";
    std::string PassStage = "ha7ymu";
    std::string item_change = "fo9mzc";
    std::string money_change = "tg5kub";
    std::string payment = "pcxm2n";
    std::string quest_complete = "zl8hre";
    std::string set_player_id = "uj4tsg";
    std::string AD_Tips = "ymd6qo";
    std::string Guide_Step = "wx0bkf";

    void Init();
    // The token of the exact event id, or null.
    const std::string* GetValueByKey(const std::string& key) const;
};
