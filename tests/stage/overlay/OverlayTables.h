#pragma once
// Small tables for the overlay's tests: language texts in English and Chinese, and clue rows.
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/StageTable.h"
#include "stage/data/TableSetup.h"

#include <string>
#include <utility>
#include <vector>

namespace OverlayTest {

using StageDataTest::PublishLanguage;

struct ClueRow {
    int chapter;
    int stage;
    std::string scene;
    std::string key;
};

inline void PublishClues(const std::vector<ClueRow>& rows) {
    StageDataTest::PublishRows<ClueTable>(rows, [](TDClue& row, const ClueRow& r) {
        row.Chapter = r.chapter;
        row.StageID = r.stage;
        row.Scene = r.scene;
        row.Key = r.key;
    });
}

// Main stages (chapter, stage) of scene "Enter", titled "Title {c}-{s}" with the epilogue "Fin.".
inline void PublishStages(const std::vector<std::pair<int, int>>& stages) {
    StageDataTest::PublishRows<StageTable>(stages, [](TDStage& row, const std::pair<int, int>& stage) {
        const auto [chapter, number] = stage;
        row.Chapter = chapter;
        row.Stage = number;
        row.Type = "Story";
        row.Scene = "Enter";
        row.RecyclePackage = "";
        row.Title = "Title " + std::to_string(chapter) + "-" + std::to_string(number);
        row.Epilogue = "Fin.";
    });
}

} // namespace OverlayTest
