#pragma once
// Tip texts by chapter, stage and key.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class TDTip : public Vantrel::ConfigRow<TDTip> {
public:
    static constexpr std::string_view ClassName = "TDTip";

    int32_t Chapter = 0;
    int32_t StageID = 0;
    std::optional<std::string> Key;
    std::optional<std::string> Value;

    static std::span<const Vantrel::ProtoColumn<TDTip>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDTip>> TDTip::Columns() {
    static constexpr Vantrel::ProtoColumn<TDTip> columns[] = {
        Vantrel::IntColumn<TDTip>(1, "Id", &TDTip::Id),
        Vantrel::IntColumn<TDTip>(2, "Chapter", &TDTip::Chapter),
        Vantrel::IntColumn<TDTip>(3, "StageID", &TDTip::StageID),
        Vantrel::TextColumn<TDTip>(4, "Key", &TDTip::Key),
        Vantrel::TextColumn<TDTip>(5, "Value", &TDTip::Value),
    };
    return columns;
}

class TipTable : public Vantrel::ConfigTable<TipTable, TDTip> {
public:
    static constexpr std::string_view ClassName = "TipTable";

    // Chapter, then StageID, then Key, to the text; a key given twice in a stage keeps its first text.
    std::unordered_map<int32_t, std::unordered_map<int32_t, std::unordered_map<std::string, std::string>>>
        kvMap;

    void AfterEndInit() override;

    // Empty when there is no such tip.
    std::string GetTipValueByKey(int32_t chapter, int32_t stageID, const std::string& key) const;
};
