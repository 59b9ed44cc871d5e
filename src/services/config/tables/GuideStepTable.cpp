/*
 * Answers step queries by scanning the row list on each call, with no index to build or keep in
 * step, so the cost grows with the table.
 */
#include "services/config/tables/GuideStepTable.h"

#include <algorithm>

std::vector<GuideStepTable::RowPtr> GuideStepTable::GetDataAsGuideID(int32_t guideID) const {
    std::vector<RowPtr> steps;
    // Rows of one guide need not be adjacent; the scan collects them wherever they stand.
    for (const RowPtr& row : list)
        if (row->GuideID == guideID) steps.push_back(row);
    return steps;
}

GuideStepTable::RowPtr GuideStepTable::GetDataByStepID(int32_t stepID) const {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const RowPtr& row) { return row->Id == stepID; });
    return found == list.end() ? nullptr : *found;
}

GuideStepTable::RowPtr GuideStepTable::GetGuideFirstStep(int32_t guideID) const {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const RowPtr& row) { return row->GuideID == guideID; });
    return found == list.end() ? nullptr : *found;
}

GuideStepTable::RowPtr GuideStepTable::GetGuideLastStep(int32_t guideID) const {
    // Searches from the back: for guide ids 1, 1, 2, 1, guide 1 ends at the fourth row.
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const RowPtr& row) { return row->GuideID == guideID; });
    return found == list.rend() ? nullptr : *found;
}
