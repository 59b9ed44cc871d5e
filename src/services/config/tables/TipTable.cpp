/*
 * Copies tip texts out of the loaded rows into a three-level map and looks them up by chapter,
 * stage and key. Lookups return text rather than rows, so callers never deal with a null.
 */
#include "services/config/tables/TipTable.h"

#include "core/log/Log.h"
#include "services/config/ConfigCells.h"

void TipTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        const std::string& key = Vantrel::ConfigCells::Required(row->Key, TDTip::ClassName, row->Id, "Key");
        // A missing Value is stored as "", which a lookup cannot tell from an unknown key. A
        // repeated key is logged and skipped, and loading goes on.
        if (!kvMap[row->Chapter][row->StageID].try_emplace(key, row->Value.value_or("")).second)
            Vantrel::Log::E("TipTable Had Key:{0}", key);
    }
}

// Returns a copy, so the text does not depend on the map afterwards.
std::string TipTable::GetTipValueByKey(int32_t chapter, int32_t stageID, const std::string& key) const {
    const auto byChapter = kvMap.find(chapter);
    if (byChapter == kvMap.end()) return {};
    const auto byStage = byChapter->second.find(stageID);
    if (byStage == byChapter->second.end()) return {};
    const auto byKey = byStage->second.find(key);
    return byKey == byStage->second.end() ? std::string() : byKey->second;
}
