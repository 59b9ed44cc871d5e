/*
 * Declares the side mission row and a table with two ways into the same rows. A chapter and
 * StageID pair leads to one row, whereas a prop can belong to several missions and so leads to a
 * list. Both indexes are filled in AfterEndInit and only read afterwards by the getters.
 */
#pragma once
// Side missions, looked up by chapter and number or by prop.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TDSubMission : public Vantrel::ConfigRow<TDSubMission> {
public:
    static constexpr std::string_view ClassName = "TDSubMission";

    // Chapter and StageID form the key of the first index; StageID alone is not enough, as the
    // same number can occur in several chapters.
    int32_t Chapter = 0;
    int32_t StageID = 0;
    // Key of the second index. It is optional in the row, yet indexing asks for it in every row.
    std::optional<std::string> SubProp;
    int32_t FreeSum = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> Reward;
    int32_t RewardTime = 0;
    // A text column, unlike RewardTime above, so it needs parsing before it can be used as a
    // number.
    std::optional<std::string> LimitTime;
    std::optional<std::string> StageType;
    std::optional<std::string> BGM;
    std::optional<std::string> Position;

    static std::span<const Vantrel::ProtoColumn<TDSubMission>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDSubMission>> TDSubMission::Columns() {
    // The array is static so that the span returned below stays valid. Column numbers run from 1
    // to 13 without gaps, each used once.
    static constexpr Vantrel::ProtoColumn<TDSubMission> columns[] = {
        Vantrel::IntColumn<TDSubMission>(1, "Id", &TDSubMission::Id),
        Vantrel::IntColumn<TDSubMission>(2, "Chapter", &TDSubMission::Chapter),
        Vantrel::IntColumn<TDSubMission>(3, "StageID", &TDSubMission::StageID),
        Vantrel::TextColumn<TDSubMission>(4, "SubProp", &TDSubMission::SubProp),
        Vantrel::IntColumn<TDSubMission>(5, "FreeSum", &TDSubMission::FreeSum),
        Vantrel::TextColumn<TDSubMission>(6, "Title", &TDSubMission::Title),
        Vantrel::TextColumn<TDSubMission>(7, "Description", &TDSubMission::Description),
        Vantrel::TextColumn<TDSubMission>(8, "Reward", &TDSubMission::Reward),
        Vantrel::IntColumn<TDSubMission>(9, "RewardTime", &TDSubMission::RewardTime),
        Vantrel::TextColumn<TDSubMission>(10, "LimitTime", &TDSubMission::LimitTime),
        Vantrel::TextColumn<TDSubMission>(11, "StageType", &TDSubMission::StageType),
        Vantrel::TextColumn<TDSubMission>(12, "BGM", &TDSubMission::BGM),
        Vantrel::TextColumn<TDSubMission>(13, "Position", &TDSubMission::Position),
    };
    return columns;
}

// The getters differ in shape: one returns a row pointer, the other a shared read-only list, and
// both use null for "not found".
class SubMissionTable : public Vantrel::ConfigTable<SubMissionTable, TDSubMission> {
public:
    static constexpr std::string_view ClassName = "SubMissionTable";

    // Chapter, then StageID, to the first row of that pair.
    std::unordered_map<int32_t, std::unordered_map<int32_t, RowPtr>> SubmissionMap;
    // SubProp to its rows in file order.
    std::unordered_map<std::string, std::vector<RowPtr>> PropSubmissionMap;

    // Must run before either getter can find anything, as it is what fills both maps.
    void AfterEndInit() override;

    // Null when the pair is unknown; if the data repeats a pair, the first row is returned.
    RowPtr GetTDSubMission(int32_t chapter, int32_t stageID) const;
    // Null when the prop has no side mission.
    std::shared_ptr<const std::vector<RowPtr>> GetTDSubMissionList(const std::string& subProp) const;
};
