/*
 * Maps the five int columns of a saving pot reward onto its row type and declares the table for
 * those rows. The table adds no index or lookup of its own, so what it offers comes from
 * ConfigTable.
 */
#pragma once
// The saving pot's rewards, drawn by weight.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDSavingPot : public Vantrel::ConfigRow<TDSavingPot> {
public:
    static constexpr std::string_view ClassName = "TDSavingPot";

    // Separate from the inherited Id; the two have their own columns, and nothing here ties their
    // values together.
    int32_t Index = 0;
    int32_t Type = 0;
    int32_t Sum = 0;
    int32_t Weight = 0;

    static std::span<const Vantrel::ProtoColumn<TDSavingPot>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDSavingPot>> TDSavingPot::Columns() {
    // Each entry pairs a column number and name with a member, so a new field needs an entry here
    // as well as a declaration.
    static constexpr Vantrel::ProtoColumn<TDSavingPot> columns[] = {
        Vantrel::IntColumn<TDSavingPot>(1, "Id", &TDSavingPot::Id),
        Vantrel::IntColumn<TDSavingPot>(2, "Index", &TDSavingPot::Index),
        Vantrel::IntColumn<TDSavingPot>(3, "Type", &TDSavingPot::Type),
        Vantrel::IntColumn<TDSavingPot>(4, "Sum", &TDSavingPot::Sum),
        Vantrel::IntColumn<TDSavingPot>(5, "Weight", &TDSavingPot::Weight),
    };
    return columns;
}

class SavingPotTable : public Vantrel::ConfigTable<SavingPotTable, TDSavingPot> {
public:
    static constexpr std::string_view ClassName = "SavingPotTable";
};
