/*
 * Builds two indexes over the side missions and answers lookups from them. AfterEndInit walks the
 * rows once and files each under its chapter and StageID and under its prop text; the getters then
 * search without changing the maps.
 */
#include "services/config/tables/SubMissionTable.h"

#include "services/config/ConfigCells.h"

void SubMissionTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        // The first row of a pair wins. A later row with the same pair is still added to its
        // prop's list below, so it can be reached only that way.
        SubmissionMap[row->Chapter].try_emplace(row->StageID, row);
        PropSubmissionMap[Vantrel::ConfigCells::Required(row->SubProp, TDSubMission::ClassName, row->Id,
                                                         "SubProp")]
            .push_back(row);
    }
}

SubMissionTable::RowPtr SubMissionTable::GetTDSubMission(int32_t chapter, int32_t stageID) const {
    const auto byChapter = SubmissionMap.find(chapter);
    if (byChapter == SubmissionMap.end()) return nullptr;
    const auto byStage = byChapter->second.find(stageID);
    return byStage == byChapter->second.end() ? nullptr : byStage->second;
}

std::shared_ptr<const std::vector<SubMissionTable::RowPtr>>
SubMissionTable::GetTDSubMissionList(const std::string& subProp) const {
    // Matches the whole prop text exactly, including case.
    const auto found = PropSubmissionMap.find(subProp);
    return found == PropSubmissionMap.end() ? nullptr : Share(found->second);
}
