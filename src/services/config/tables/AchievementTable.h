/*
 * Describes an achievement row by pairing each column's number and name with the member that holds
 * its value, and gives those rows a table type. Each class passes itself to its base as a template
 * argument, so the bases can reach the concrete type's statics, such as the column list, at
 * compile time. The table adds no lookup of its own.
 */
#pragma once
// Achievements and achievement groups, one row each.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDAchievement : public Vantrel::ConfigRow<TDAchievement> {
public:
    static constexpr std::string_view ClassName = "TDAchievement";

    int32_t Chapter = 0;
    int32_t Part = 0;
    // The optional texts can tell an absent value from an empty one; the integers cannot, since
    // they simply start at 0.
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> Type;
    int32_t TargetValue = 0;
    std::optional<std::string> Reward;

    static std::span<const Vantrel::ProtoColumn<TDAchievement>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDAchievement>> TDAchievement::Columns() {
    // Static storage keeps the array alive after the call, which the returned span relies on
    // because it does not own its elements.
    static constexpr Vantrel::ProtoColumn<TDAchievement> columns[] = {
        Vantrel::IntColumn<TDAchievement>(1, "Id", &TDAchievement::Id),
        Vantrel::IntColumn<TDAchievement>(2, "Chapter", &TDAchievement::Chapter),
        Vantrel::IntColumn<TDAchievement>(3, "Part", &TDAchievement::Part),
        Vantrel::TextColumn<TDAchievement>(4, "Title", &TDAchievement::Title),
        Vantrel::TextColumn<TDAchievement>(5, "Description", &TDAchievement::Description),
        Vantrel::TextColumn<TDAchievement>(6, "Type", &TDAchievement::Type),
        Vantrel::IntColumn<TDAchievement>(7, "TargetValue", &TDAchievement::TargetValue),
        Vantrel::TextColumn<TDAchievement>(8, "Reward", &TDAchievement::Reward),
    };
    return columns;
}

class AchievementTable : public Vantrel::ConfigTable<AchievementTable, TDAchievement> {
public:
    static constexpr std::string_view ClassName = "AchievementTable";
};
