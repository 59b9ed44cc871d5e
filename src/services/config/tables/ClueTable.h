#pragma once
// Clue pages of the stages, looked up by key or by scene within a stage.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TDClue : public Vantrel::ConfigRow<TDClue> {
public:
    static constexpr std::string_view ClassName = "TDClue";

    int32_t Chapter = 0;
    int32_t StageID = 0;
    std::optional<std::string> Scene;
    std::optional<std::string> Key;
    std::optional<std::string> BottomQuestion;
    std::optional<std::string> Question;

    // BottomQuestion split at ";", empty entries dropped, repeats kept.
    std::vector<std::string> BottomQuestionList;

    void EndInit() override;
    static std::span<const Vantrel::ProtoColumn<TDClue>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDClue>> TDClue::Columns() {
    static constexpr Vantrel::ProtoColumn<TDClue> columns[] = {
        Vantrel::IntColumn<TDClue>(1, "Id", &TDClue::Id),
        Vantrel::IntColumn<TDClue>(2, "Chapter", &TDClue::Chapter),
        Vantrel::IntColumn<TDClue>(3, "StageID", &TDClue::StageID),
        Vantrel::TextColumn<TDClue>(4, "Scene", &TDClue::Scene),
        Vantrel::TextColumn<TDClue>(5, "Key", &TDClue::Key),
        Vantrel::TextColumn<TDClue>(6, "BottomQuestion", &TDClue::BottomQuestion),
        Vantrel::TextColumn<TDClue>(7, "Question", &TDClue::Question),
    };
    return columns;
}

class ClueTable : public Vantrel::ConfigTable<ClueTable, TDClue> {
public:
    static constexpr std::string_view ClassName = "ClueTable";

    // Chapter and stage of the stage being played, or nothing; installed by the game flow.
    using CurrentStageSource = std::function<std::optional<std::pair<int32_t, int32_t>>()>;

    // "{chapter}_{stage}", then Key, to the first row of that key.
    std::unordered_map<std::string, std::unordered_map<std::string, RowPtr>> kvMap;
    // "{chapter}_{stage}", then Scene, to its rows in file order.
    std::unordered_map<std::string, std::unordered_map<std::string, std::vector<RowPtr>>> scene2ValueMap;

    void AfterEndInit() override;

    static void SetCurrentStageSource(CurrentStageSource source);

    // The row of `key` in the stage being played; null when no stage is being played or it has no such key.
    RowPtr GetDataByKey(const std::string& key) const;
    // Null when the scene has no clue rows.
    std::shared_ptr<const std::vector<RowPtr>> GetCurSceneList(const std::string& chapterWithStage,
                                                               const std::string& scene) const;

private:
    static inline CurrentStageSource s_CurrentStage;
};
