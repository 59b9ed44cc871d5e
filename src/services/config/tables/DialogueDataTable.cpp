/*
 * Turns raw dialogue rows into usable structures in two stages. EndInit works on one row, pairing
 * its options with jumps and symbols, and AfterEndInit sorts the rows of stage type "Main" into
 * conversations through AddData. GetProcessedDialogueData then finds a conversation by its three
 * keys. Inconsistent data throws ConfigDataError.
 */
#include "services/config/tables/DialogueDataTable.h"

#include "services/config/ConfigCells.h"

#include <algorithm>

using Vantrel::ConfigCells::Required;
using Vantrel::ConfigCells::Split;

// The columns are matched by position: Option "Yes;No" with Jump "5;9" and Symbol "a" gives the
// jumps Yes to 5 and No to 9, and a symbol for Yes alone.
void TDDialogueData::EndInit() {
    const auto options = Split(Required(Option, ClassName, Id, "Option"));
    const auto jumps = Split(Required(Jump, ClassName, Id, "Jump"));
    const auto symbols = Split(Required(Symbol, ClassName, Id, "Symbol"));
    const auto exhibits = Split(Required(Exhibit, ClassName, Id, "Exhibit"));
    const std::string where = std::string(ClassName) + " " + std::to_string(Id) + ": option ";
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        // Skipping without removing keeps i in step with the jumps and symbols of later options.
        if (option.empty()) continue;
        // A jump list that is too short and an entry that does not parse both end as nullopt and
        // throw. A short symbol list is allowed.
        const auto jump = i < jumps.size() ? Vantrel::ConfigCells::ParseInt32(jumps[i]) : std::nullopt;
        if (!jump) throw Vantrel::ConfigDataError(where + option + " has no decimal jump entry");
        // A linear search, because optionMap is a vector to keep the column order. Once it passes,
        // the emplace into symbolMap cannot meet an existing key.
        const bool taken = std::any_of(optionMap.begin(), optionMap.end(),
                                       [&](const auto& entry) { return entry.first == option; });
        if (taken) throw Vantrel::ConfigDataError(where + option + " occurs twice");
        optionMap.emplace_back(option, *jump);
        if (i < symbols.size()) symbolMap.emplace(option, symbols[i]);
    }
    for (const std::string& exhibit : exhibits)
        if (!exhibit.empty()) exhibitList.push_back(exhibit);
}

ProcessedDialogueData::ProcessedDialogueData(int32_t chapter, int32_t stageID, std::string group,
                                             std::string stageType)
    : Chapter(chapter), StageID(stageID), Group(std::move(group)), StageType(std::move(stageType)) {
}

void ProcessedDialogueData::AddData(const std::shared_ptr<TDDialogueData>& row) {
    // Adding the same row object again is harmless; this test must come before the Index check,
    // which would otherwise throw on it.
    if (std::find(dialogueDataList.begin(), dialogueDataList.end(), row) != dialogueDataList.end()) return;
    // Done before the append, so a rejected row is left out of the list as well.
    if (!dialogueDataMap.try_emplace(row->Index, row).second)
        throw Vantrel::ConfigDataError("DialogueDataTable: Index " + std::to_string(row->Index) +
                                       " twice in conversation " + Group);
    dialogueDataList.push_back(row);
}

void DialogueDataTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        // An absent StageType compares unequal to "Main", so such rows are skipped too, before
        // their Group is looked at.
        if (row->StageType != "Main") continue;
        const std::string& group = Required(row->Group, TDDialogueData::ClassName, row->Id, "Group");
        // The subscripts create missing levels and leave a null pointer for a new group, which the
        // next test fills.
        auto& conversation = MainDialogueDataMap[row->Chapter][row->StageID][group];
        if (!conversation)
            conversation = std::make_shared<ProcessedDialogueData>(row->Chapter, row->StageID, group, "Main");
        conversation->AddData(row);
    }
}

std::shared_ptr<ProcessedDialogueData>
DialogueDataTable::GetProcessedDialogueData(int32_t chapter, int32_t stageID,
                                            const std::string& group) const {
    // Uses find at each level because subscripting would insert empty entries and is not available
    // on a const map.
    const auto byChapter = MainDialogueDataMap.find(chapter);
    if (byChapter == MainDialogueDataMap.end()) return nullptr;
    const auto byStage = byChapter->second.find(stageID);
    if (byStage == byChapter->second.end()) return nullptr;
    const auto byGroup = byStage->second.find(group);
    return byGroup == byStage->second.end() ? nullptr : byGroup->second;
}
