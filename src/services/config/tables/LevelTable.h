/*
 * Gives a level row its column list and declares the table of levels; finding the level for a
 * number of stars is not done here.
 */
#pragma once
// Player levels.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDLevel : public Vantrel::ConfigRow<TDLevel> {
public:
    static constexpr std::string_view ClassName = "TDLevel";

    // Kept beside Id as a column of its own, so the two may differ.
    int32_t Index = 0;
    std::optional<std::string> Name;
    int32_t NeedStar = 0;

    static std::span<const Vantrel::ProtoColumn<TDLevel>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDLevel>> TDLevel::Columns() {
    // Each entry names its member explicitly, so reordering the members does not disturb the
    // mapping; static storage keeps the span valid.
    static constexpr Vantrel::ProtoColumn<TDLevel> columns[] = {
        Vantrel::IntColumn<TDLevel>(1, "Id", &TDLevel::Id),
        Vantrel::IntColumn<TDLevel>(2, "Index", &TDLevel::Index),
        Vantrel::TextColumn<TDLevel>(3, "Name", &TDLevel::Name),
        Vantrel::IntColumn<TDLevel>(4, "NeedStar", &TDLevel::NeedStar),
    };
    return columns;
}

class LevelTable : public Vantrel::ConfigTable<LevelTable, TDLevel> {
public:
    static constexpr std::string_view ClassName = "LevelTable";
};
