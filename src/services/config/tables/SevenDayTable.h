/*
 * Describes a sign-in reward row of four int columns and the table that holds such rows. The table
 * type supplies only its name and row type to ConfigTable and keeps no map of its own.
 */
#pragma once
// The seven-day sign-in's daily rewards.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDSevenDay : public Vantrel::ConfigRow<TDSevenDay> {
public:
    static constexpr std::string_view ClassName = "TDSevenDay";

    // An int that is never assigned reads as 0, so it looks the same as a 0 given in the data.
    int32_t Index = 0;
    int32_t ObjectType = 0;
    int32_t Sum = 0;

    static std::span<const Vantrel::ProtoColumn<TDSevenDay>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDSevenDay>> TDSevenDay::Columns() {
    // The array lives for the whole program, which keeps the span valid for callers that store it.
    static constexpr Vantrel::ProtoColumn<TDSevenDay> columns[] = {
        Vantrel::IntColumn<TDSevenDay>(1, "Id", &TDSevenDay::Id),
        Vantrel::IntColumn<TDSevenDay>(2, "Index", &TDSevenDay::Index),
        Vantrel::IntColumn<TDSevenDay>(3, "ObjectType", &TDSevenDay::ObjectType),
        Vantrel::IntColumn<TDSevenDay>(4, "Sum", &TDSevenDay::Sum),
    };
    return columns;
}

class SevenDayTable : public Vantrel::ConfigTable<SevenDayTable, TDSevenDay> {
public:
    static constexpr std::string_view ClassName = "SevenDayTable";
};
