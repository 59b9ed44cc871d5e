/*
 * Maps the three columns of a guide row to members and declares its table, which adds no lookup of
 * its own.
 */
#pragma once
// Tutorial guides, one per row; their steps are in the guide-step table.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDGuide : public Vantrel::ConfigRow<TDGuide> {
public:
    static constexpr std::string_view ClassName = "TDGuide";

    // Absent and empty stay distinct here, so test the optional before reading it.
    std::optional<std::string> Name;
    std::optional<std::string> Description;

    static std::span<const Vantrel::ProtoColumn<TDGuide>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDGuide>> TDGuide::Columns() {
    // Must stay static: a plain local array would be gone by the time the caller used the span.
    static constexpr Vantrel::ProtoColumn<TDGuide> columns[] = {
        Vantrel::IntColumn<TDGuide>(1, "Id", &TDGuide::Id),
        Vantrel::TextColumn<TDGuide>(2, "Name", &TDGuide::Name),
        Vantrel::TextColumn<TDGuide>(3, "Description", &TDGuide::Description),
    };
    return columns;
}

class GuideTable : public Vantrel::ConfigTable<GuideTable, TDGuide> {
public:
    static constexpr std::string_view ClassName = "GuideTable";
};
