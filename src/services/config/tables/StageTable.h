/*
 * Declares the stage row with its sixteen columns and the table that finds stages. A row carries
 * both the raw text of its list cells and the split lists made from them, and the table keeps two
 * maps over the same rows: one for a single stage, one for a whole chapter.
 */
#pragma once
// Main stages: one row per stage, looked up by chapter and stage number.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TDStage : public Vantrel::ConfigRow<TDStage> {
public:
    static constexpr std::string_view ClassName = "TDStage";

    // Chapter and Stage together form the lookup key; the inherited Id plays no part in the maps
    // below.
    int32_t Chapter = 0;
    int32_t Stage = 0;
    std::optional<std::string> Type;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> Epilogue;
    std::optional<std::string> MainProp;
    std::optional<std::string> MainPropDes;
    std::optional<std::string> SubProp;
    std::optional<std::string> Reward;
    std::optional<std::string> BGM;
    int32_t NeedStar = 0;
    std::optional<std::string> Position;
    // Raw cell text. Changing it after EndInit does not update SceneList, and the same holds for
    // RecyclePackage and its list.
    std::optional<std::string> Scene;
    std::optional<std::string> RecyclePackage;

    // Scene and RecyclePackage split at ";", empty entries and repeats dropped.
    std::vector<std::string> SceneList;
    // Has no column of its own; it is empty until EndInit derives it from RecyclePackage.
    std::vector<std::string> RecyclePackageList;

    // Needs the Scene and RecyclePackage cells to be filled in already, since it reads both.
    void EndInit() override;
    static std::span<const Vantrel::ProtoColumn<TDStage>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDStage>> TDStage::Columns() {
    // Static storage keeps the returned span valid. The two split lists are left out because they
    // are derived, not read from a column.
    static constexpr Vantrel::ProtoColumn<TDStage> columns[] = {
        Vantrel::IntColumn<TDStage>(1, "Id", &TDStage::Id),
        Vantrel::IntColumn<TDStage>(2, "Chapter", &TDStage::Chapter),
        Vantrel::IntColumn<TDStage>(3, "Stage", &TDStage::Stage),
        Vantrel::TextColumn<TDStage>(4, "Type", &TDStage::Type),
        Vantrel::TextColumn<TDStage>(5, "Title", &TDStage::Title),
        Vantrel::TextColumn<TDStage>(6, "Description", &TDStage::Description),
        Vantrel::TextColumn<TDStage>(7, "Epilogue", &TDStage::Epilogue),
        Vantrel::TextColumn<TDStage>(8, "MainProp", &TDStage::MainProp),
        Vantrel::TextColumn<TDStage>(9, "MainPropDes", &TDStage::MainPropDes),
        Vantrel::TextColumn<TDStage>(10, "SubProp", &TDStage::SubProp),
        Vantrel::TextColumn<TDStage>(11, "Reward", &TDStage::Reward),
        Vantrel::TextColumn<TDStage>(12, "BGM", &TDStage::BGM),
        Vantrel::IntColumn<TDStage>(13, "NeedStar", &TDStage::NeedStar),
        Vantrel::TextColumn<TDStage>(14, "Position", &TDStage::Position),
        Vantrel::TextColumn<TDStage>(15, "Scene", &TDStage::Scene),
        Vantrel::TextColumn<TDStage>(16, "RecyclePackage", &TDStage::RecyclePackage),
    };
    return columns;
}

// Both maps hold pointers to the rows in the table's list, so the row data itself is not
// duplicated.
class StageTable : public Vantrel::ConfigTable<StageTable, TDStage> {
public:
    static constexpr std::string_view ClassName = "StageTable";

    // Chapter, then stage number, to the first row of that pair.
    std::unordered_map<int32_t, std::unordered_map<int32_t, RowPtr>> stageMap;
    // Chapter to its rows in file order.
    std::unordered_map<int32_t, std::vector<RowPtr>> chapterMap;

    // Fills both maps from the table's rows; before it has run, both getters return null.
    void AfterEndInit() override;

    // Null when either the chapter or the stage within it is unknown.
    RowPtr GetTDStageByID(int32_t chapter, int32_t stageID) const;
    // Null when the chapter has no rows.
    std::shared_ptr<const std::vector<RowPtr>> GetTDStageListByChapter(int32_t chapter) const;
};
