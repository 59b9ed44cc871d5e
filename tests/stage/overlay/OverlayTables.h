#pragma once
// Small tables for the overlay's tests: language texts in English and Chinese, and clue rows.
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/StageTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OverlayTest {

inline void PublishLanguage(const std::vector<std::pair<std::string, std::string>>& texts) {
    auto table = std::make_shared<LanguageTable>();
    int id = 0;
    for (const auto& [key, value] : texts) {
        auto row = std::make_shared<TDLanguage>();
        row->Id = ++id;
        row->Key = key;
        row->Value = value;
        table->list.push_back(row);
    }
    table->EndInit();
}

struct ClueRow {
    int chapter;
    int stage;
    std::string scene;
    std::string key;
};

inline void PublishClues(const std::vector<ClueRow>& rows) {
    auto table = std::make_shared<ClueTable>();
    int id = 0;
    for (const ClueRow& r : rows) {
        auto row = std::make_shared<TDClue>();
        row->Id = ++id;
        row->Chapter = r.chapter;
        row->StageID = r.stage;
        row->Scene = r.scene;
        row->Key = r.key;
        table->list.push_back(row);
    }
    table->EndInit();
}

// Main stages (chapter, stage) of scene "Enter", titled "Title {c}-{s}" with the epilogue "Fin.".
inline void PublishStages(const std::vector<std::pair<int, int>>& stages) {
    auto table = std::make_shared<StageTable>();
    int id = 0;
    for (const auto& [chapter, stage] : stages) {
        auto row = std::make_shared<TDStage>();
        row->Id = ++id;
        row->Chapter = chapter;
        row->Stage = stage;
        row->Type = "Story";
        row->Scene = "Enter";
        row->RecyclePackage = "";
        row->Title = "Title " + std::to_string(chapter) + "-" + std::to_string(stage);
        row->Epilogue = "Fin.";
        table->list.push_back(row);
    }
    table->EndInit();
}

} // namespace OverlayTest
