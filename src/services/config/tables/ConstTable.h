#pragma once
// The game's tuning numbers by key.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class TDConst : public Vantrel::ConfigRow<TDConst> {
public:
    static constexpr std::string_view ClassName = "TDConst";

    std::optional<std::string> Key;
    std::optional<std::string> Value;
    std::optional<std::string> Description;

    static std::span<const Vantrel::ProtoColumn<TDConst>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDConst>> TDConst::Columns() {
    static constexpr Vantrel::ProtoColumn<TDConst> columns[] = {
        Vantrel::IntColumn<TDConst>(1, "Id", &TDConst::Id),
        Vantrel::TextColumn<TDConst>(2, "Key", &TDConst::Key),
        Vantrel::TextColumn<TDConst>(3, "Value", &TDConst::Value),
        Vantrel::TextColumn<TDConst>(4, "Description", &TDConst::Description),
    };
    return columns;
}

class ConstTable : public Vantrel::ConfigTable<ConstTable, TDConst> {
public:
    static constexpr std::string_view ClassName = "ConstTable";

    // Key to value text; a key given twice keeps its first value.
    std::unordered_map<std::string, std::string> kvMap;

    // Filled from kvMap when the table is built; every one of these keys must hold a decimal integer.
    int32_t OutLineRevertMaxHP = 0;
    int32_t CommonMaxHP = 0;
    int32_t ConsumeHP = 0;
    int32_t SkipSceneConsumeHP = 0;
    int32_t TipConsumeHP = 0;
    int32_t InitHP = 0;
    int32_t ADGainHP = 0;
    int32_t Version = 0;

    void AfterEndInit() override;

    // Empty when the key is missing.
    std::string GetDataByKey(const std::string& key) const;
};
