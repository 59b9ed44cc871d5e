/*
 * Turns loaded stage rows into a form that can be searched. Each row first splits its own list
 * cells in EndInit; the table then indexes the rows by chapter and stage in AfterEndInit, and the
 * two getters only read those maps.
 */
#include "services/config/tables/StageTable.h"

#include "services/config/ConfigCells.h"

#include <algorithm>

namespace {

// Compares against everything already in out, so order of first appearance is kept: "a;b;;a" gives
// a, b. Running it again with the same list adds nothing.
void AppendDistinct(std::vector<std::string>& out, const std::string& list) {
    for (std::string& entry : Vantrel::ConfigCells::Split(list))
        if (!entry.empty() && std::find(out.begin(), out.end(), entry) == out.end())
            out.push_back(std::move(entry));
}

} // namespace

void TDStage::EndInit() {
    AppendDistinct(SceneList, Vantrel::ConfigCells::Required(Scene, ClassName, Id, "Scene"));
    AppendDistinct(RecyclePackageList,
                   Vantrel::ConfigCells::Required(RecyclePackage, ClassName, Id, "RecyclePackage"));
}

void StageTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        // try_emplace leaves an existing entry alone, so a repeated chapter and stage pair keeps
        // its first row here, while the list below receives both rows.
        stageMap[row->Chapter].try_emplace(row->Stage, row);
        chapterMap[row->Chapter].push_back(row);
    }
}

StageTable::RowPtr StageTable::GetTDStageByID(int32_t chapter, int32_t stageID) const {
    // find is used instead of [], which would insert an empty chapter and is not allowed on a
    // const map.
    const auto byChapter = stageMap.find(chapter);
    if (byChapter == stageMap.end()) return nullptr;
    const auto byStage = byChapter->second.find(stageID);
    return byStage == byChapter->second.end() ? nullptr : byStage->second;
}

std::shared_ptr<const std::vector<StageTable::RowPtr>>
StageTable::GetTDStageListByChapter(int32_t chapter) const {
    const auto found = chapterMap.find(chapter);
    return found == chapterMap.end() ? nullptr : Share(found->second);
}
