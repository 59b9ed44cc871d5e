/*
 * Binds the columns of an inventory row to the members of its row type and declares the table that
 * indexes those rows. The table holds row pointers in two hash maps, one keyed by number and one
 * by text, and both lookups return the same pointer type.
 */
#pragma once
// Inventory items, looked up by id or by sprite name.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// Id is inherited from ConfigRow, which is why it has a column below but no declaration here.
class TDPackage : public Vantrel::ConfigRow<TDPackage> {
public:
    static constexpr std::string_view ClassName = "TDPackage";

    int32_t Chapter = 0;
    int32_t StageID = 0;
    // Texts are optional, so a missing text stays distinct from an empty one; the int fields start
    // at 0 and cannot make that difference.
    std::optional<std::string> Name;
    std::optional<std::string> Sprite;
    std::optional<std::string> Details;
    int32_t Picture = 0;

    static std::span<const Vantrel::ProtoColumn<TDPackage>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDPackage>> TDPackage::Columns() {
    // Static, because the returned span only points at this array and would dangle if it were a
    // local.
    static constexpr Vantrel::ProtoColumn<TDPackage> columns[] = {
        Vantrel::IntColumn<TDPackage>(1, "Id", &TDPackage::Id),
        Vantrel::IntColumn<TDPackage>(2, "Chapter", &TDPackage::Chapter),
        Vantrel::IntColumn<TDPackage>(3, "StageID", &TDPackage::StageID),
        Vantrel::TextColumn<TDPackage>(4, "Name", &TDPackage::Name),
        Vantrel::TextColumn<TDPackage>(5, "Sprite", &TDPackage::Sprite),
        Vantrel::TextColumn<TDPackage>(6, "Details", &TDPackage::Details),
        Vantrel::IntColumn<TDPackage>(7, "Picture", &TDPackage::Picture),
    };
    return columns;
}

class PackageTable : public Vantrel::ConfigTable<PackageTable, TDPackage> {
public:
    static constexpr std::string_view ClassName = "PackageTable";

    std::unordered_map<int32_t, RowPtr> idMap;
    // Sprite to row; a sprite name may stand in one row only.
    std::unordered_map<std::string, RowPtr> imgNameMap;

    void AfterEndInit() override;

    RowPtr GetDataBySpriteName(const std::string& spriteName) const;
    RowPtr GetDataByID(int32_t id) const;
};
