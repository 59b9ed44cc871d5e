/*
 * Defines the row type for shop goods, with its mix of int and text columns, and a table that
 * relies on ConfigTable for its behaviour. No lookup by Key or Index is declared here.
 */
#pragma once
// Shop goods.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDShop : public Vantrel::ConfigRow<TDShop> {
public:
    static constexpr std::string_view ClassName = "TDShop";

    int32_t Index = 0;
    // Key and Consume may be absent, so a reader must check them or supply a default before using
    // the text.
    std::optional<std::string> Key;
    std::optional<std::string> Consume;
    int32_t ObjectType = 0;
    int32_t ObjectSum = 0;
    int32_t Limit = 0;
    int32_t GoogleType = 0;

    static std::span<const Vantrel::ProtoColumn<TDShop>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDShop>> TDShop::Columns() {
    // IntColumn and TextColumn have to match the member's type: int32_t for the first, optional
    // string for the second. The member pointer ties the entry to the field, so renaming a field
    // means changing it here too.
    static constexpr Vantrel::ProtoColumn<TDShop> columns[] = {
        Vantrel::IntColumn<TDShop>(1, "Id", &TDShop::Id),
        Vantrel::IntColumn<TDShop>(2, "Index", &TDShop::Index),
        Vantrel::TextColumn<TDShop>(3, "Key", &TDShop::Key),
        Vantrel::TextColumn<TDShop>(4, "Consume", &TDShop::Consume),
        Vantrel::IntColumn<TDShop>(5, "ObjectType", &TDShop::ObjectType),
        Vantrel::IntColumn<TDShop>(6, "ObjectSum", &TDShop::ObjectSum),
        Vantrel::IntColumn<TDShop>(7, "Limit", &TDShop::Limit),
        Vantrel::IntColumn<TDShop>(8, "GoogleType", &TDShop::GoogleType),
    };
    return columns;
}

class ShopTable : public Vantrel::ConfigTable<ShopTable, TDShop> {
public:
    static constexpr std::string_view ClassName = "ShopTable";
};
