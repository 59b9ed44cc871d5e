#pragma once
// Publishes small configuration tables for the save model's tests.
#include "services/config/tables/AchievementTable.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/ShopTable.h"
#include "services/config/tables/StageTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace StageDataTest {

struct Constants {
    int InitHP = 5;
    int CommonMaxHP = 5;
    int OutLineRevertMaxHP = 10;
    int Version = 30;
};

inline void Publish(const Constants& c) {
    auto table = std::make_shared<ConstTable>();
    const std::pair<const char*, int> values[] = {{"OutLineRevertMaxHP", c.OutLineRevertMaxHP},
                                                  {"CommonMaxHP", c.CommonMaxHP},
                                                  {"ConsumeHP", 1},
                                                  {"SkipSceneConsumeHP", 1},
                                                  {"TipConsumeHP", 1},
                                                  {"InitHP", c.InitHP},
                                                  {"ADGainHP", 1},
                                                  {"Version", c.Version}};
    int id = 0;
    for (const auto& [key, value] : values) {
        auto row = std::make_shared<TDConst>();
        row->Id = ++id;
        row->Key = key;
        row->Value = std::to_string(value);
        table->list.push_back(row);
    }
    table->EndInit();
}

// (chapter, stage) rows of the stage table.
inline void PublishStages(const std::vector<std::pair<int, int>>& stages) {
    auto table = std::make_shared<StageTable>();
    int id = 0;
    for (const auto& [chapter, stage] : stages) {
        auto row = std::make_shared<TDStage>();
        row->Id = ++id;
        row->Chapter = chapter;
        row->Stage = stage;
        row->Scene = "Enter";
        row->RecyclePackage = "";
        table->list.push_back(row);
    }
    table->EndInit();
}

// (Index, Limit) rows of the shop table.
inline void PublishShop(const std::vector<std::pair<int, int>>& slots) {
    auto table = std::make_shared<ShopTable>();
    int id = 0;
    for (const auto& [index, limit] : slots) {
        auto row = std::make_shared<TDShop>();
        row->Id = ++id;
        row->Index = index;
        row->Limit = limit;
        table->list.push_back(row);
    }
    table->EndInit();
}

inline void PublishAchievements(const std::vector<int>& ids) {
    auto table = std::make_shared<AchievementTable>();
    for (int id : ids) {
        auto row = std::make_shared<TDAchievement>();
        row->Id = id;
        table->list.push_back(row);
    }
    table->EndInit();
}

} // namespace StageDataTest
