/*
 * Turns short lists of test values into whole configuration tables in memory. The publishing
 * functions differ in the row type and in the lambda that copies an entry into its row, while
 * PublishRows does the numbering, collecting and finishing for them. Each call builds a new table
 * from its own entries alone, so a test must pass all the rows it needs in one call.
 */
#pragma once
// Publishes small configuration tables for the stage tests.
#include "services/config/tables/AchievementTable.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/ShopTable.h"
#include "services/config/tables/StageTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace StageDataTest {

// Publishes a table of one row per entry, ids counted from 1, each row then filled from its entry.
template <class Table, class Entries, class Fill> void PublishRows(const Entries& entries, Fill fill) {
    auto table = std::make_shared<Table>();
    int id = 0;
    for (const auto& entry : entries) {
        auto row = std::make_shared<typename Table::Row>();
        // The id is set before fill runs, so fill may replace it. PublishAchievements relies on
        // this: for ids 7 and 9 the counter gives 1 and 2, and the lambda then makes them 7 and 9.
        row->Id = ++id;
        fill(*row, entry);
        table->list.push_back(row);
    }
    // This has to follow the loop so that the list is complete when it runs. With no entries it
    // still runs, on an empty list.
    table->EndInit();
}

// The values a test may vary. The remaining keys that Publish writes are fixed at 1.
struct Constants {
    int InitHP = 5;
    int CommonMaxHP = 5;
    int OutLineRevertMaxHP = 10;
    int Version = 30;
};

inline void Publish(const Constants& c) {
    const std::pair<const char*, int> values[] = {{"OutLineRevertMaxHP", c.OutLineRevertMaxHP},
                                                  {"CommonMaxHP", c.CommonMaxHP},
                                                  {"ConsumeHP", 1},
                                                  {"SkipSceneConsumeHP", 1},
                                                  {"TipConsumeHP", 1},
                                                  {"InitHP", c.InitHP},
                                                  {"ADGainHP", 1},
                                                  {"Version", c.Version}};
    PublishRows<ConstTable>(values, [](TDConst& row, const std::pair<const char*, int>& value) {
        row.Key = value.first;
        // Constants are stored as text, so 10 goes into the row as "10".
        row.Value = std::to_string(value.second);
    });
}

// (key, text) rows of the language table.
inline void PublishLanguage(const std::vector<std::pair<std::string, std::string>>& texts) {
    PublishRows<LanguageTable>(texts, [](TDLanguage& row, const std::pair<std::string, std::string>& text) {
        row.Key = text.first;
        row.Value = text.second;
    });
}

// (chapter, stage) rows of the stage table.
inline void PublishStages(const std::vector<std::pair<int, int>>& stages) {
    PublishRows<StageTable>(stages, [](TDStage& row, const std::pair<int, int>& stage) {
        row.Chapter = stage.first;
        row.Stage = stage.second;
        // Every row gets the same scene, so stages published here differ only by id, chapter and
        // stage number.
        row.Scene = "Enter";
        row.RecyclePackage = "";
    });
}

// (Index, Limit) rows of the shop table.
inline void PublishShop(const std::vector<std::pair<int, int>>& slots) {
    PublishRows<ShopTable>(slots, [](TDShop& row, const std::pair<int, int>& slot) {
        row.Index = slot.first;
        row.Limit = slot.second;
    });
}

inline void PublishAchievements(const std::vector<int>& ids) {
    PublishRows<AchievementTable>(ids, [](TDAchievement& row, int id) { row.Id = id; });
}

} // namespace StageDataTest
