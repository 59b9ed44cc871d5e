/*
 * Lists the columns of a reward row, all of them integers, and declares the table that holds such
 * rows. The weights are only stored here; making the draw is left to the code that reads the rows.
 */
#pragma once
// The in-stage reward offer's rewards, drawn by weight.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDGamingReward : public Vantrel::ConfigRow<TDGamingReward> {
public:
    static constexpr std::string_view ClassName = "TDGamingReward";

    int32_t Index = 0;
    int32_t Type = 0;
    int32_t Sum = 0;
    // Kept as a plain integer with no range check here, and 0 is also its starting value.
    int32_t Weight = 0;

    static std::span<const Vantrel::ProtoColumn<TDGamingReward>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDGamingReward>> TDGamingReward::Columns() {
    // Being static, the array is still there when the caller walks the returned span.
    static constexpr Vantrel::ProtoColumn<TDGamingReward> columns[] = {
        Vantrel::IntColumn<TDGamingReward>(1, "Id", &TDGamingReward::Id),
        Vantrel::IntColumn<TDGamingReward>(2, "Index", &TDGamingReward::Index),
        Vantrel::IntColumn<TDGamingReward>(3, "Type", &TDGamingReward::Type),
        Vantrel::IntColumn<TDGamingReward>(4, "Sum", &TDGamingReward::Sum),
        Vantrel::IntColumn<TDGamingReward>(5, "Weight", &TDGamingReward::Weight),
    };
    return columns;
}

class GamingRewardTable : public Vantrel::ConfigTable<GamingRewardTable, TDGamingReward> {
public:
    static constexpr std::string_view ClassName = "GamingRewardTable";
};
