/*
 * Indexes the clue rows twice, by key and by scene, both under a text made of chapter and stage,
 * and answers lookups from those maps. AfterEndInit has to run before a lookup can find anything.
 * GetDataByKey asks the installed callback which stage is current, while GetCurSceneList takes the
 * stage text from its caller.
 */
#include "services/config/tables/ClueTable.h"

#include "core/Format.h"
#include "services/config/ConfigCells.h"

void TDClue::EndInit() {
    if (!BottomQuestion || BottomQuestion->empty()) return;
    for (std::string& entry : Vantrel::ConfigCells::Split(*BottomQuestion))
        if (!entry.empty()) BottomQuestionList.push_back(std::move(entry));
}

void ClueTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        // Chapter 1, stage 12 gives "1_12" and chapter 11, stage 2 gives "11_2"; without the
        // separator both would be "112". GetDataByKey must build the same form.
        const std::string stageKey = Vantrel::Format("{0}_{1}", row->Chapter, row->StageID);
        const std::string& key = Vantrel::ConfigCells::Required(row->Key, TDClue::ClassName, row->Id, "Key");
        const std::string& scene =
            Vantrel::ConfigCells::Required(row->Scene, TDClue::ClassName, row->Id, "Scene");
        // A repeated key leaves the first row in place, but the later row still joins its scene's
        // list below.
        kvMap[stageKey].try_emplace(key, row);
        scene2ValueMap[stageKey][scene].push_back(row);
    }
}

void ClueTable::SetCurrentStageSource(CurrentStageSource source) {
    s_CurrentStage = std::move(source);
}

ClueTable::RowPtr ClueTable::GetDataByKey(const std::string& key) const {
    // Calling an empty std::function throws, so an uninstalled source is treated as no stage.
    const auto stage = s_CurrentStage ? s_CurrentStage() : std::nullopt;
    if (!stage) return nullptr;
    const auto byStage = kvMap.find(Vantrel::Format("{0}_{1}", stage->first, stage->second));
    if (byStage == kvMap.end()) return nullptr;
    const auto byKey = byStage->second.find(key);
    return byKey == byStage->second.end() ? nullptr : byKey->second;
}

std::shared_ptr<const std::vector<ClueTable::RowPtr>>
ClueTable::GetCurSceneList(const std::string& chapterWithStage, const std::string& scene) const {
    const auto byStage = scene2ValueMap.find(chapterWithStage);
    if (byStage == scene2ValueMap.end()) return nullptr;
    const auto byScene = byStage->second.find(scene);
    return byScene == byStage->second.end() ? nullptr : Share(byScene->second);
}
