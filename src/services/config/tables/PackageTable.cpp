/*
 * Indexes the package rows by id and by sprite name, then serves both lookups from those maps,
 * with null for an unknown value.
 */
#include "services/config/tables/PackageTable.h"

#include "services/config/ConfigCells.h"

void PackageTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        // Assignment lets a later row with the same Id replace the earlier one, whereas a repeated
        // sprite below throws.
        idMap[row->Id] = row;
        const std::string& sprite =
            Vantrel::ConfigCells::Required(row->Sprite, TDPackage::ClassName, row->Id, "Sprite");
        if (!imgNameMap.try_emplace(sprite, row).second)
            throw Vantrel::ConfigDataError("PackageTable: duplicate Sprite " + sprite);
    }
}

PackageTable::RowPtr PackageTable::GetDataBySpriteName(const std::string& spriteName) const {
    const auto found = imgNameMap.find(spriteName);
    return found == imgNameMap.end() ? nullptr : found->second;
}

PackageTable::RowPtr PackageTable::GetDataByID(int32_t id) const {
    const auto found = idMap.find(id);
    return found == idMap.end() ? nullptr : found->second;
}
