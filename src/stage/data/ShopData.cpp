/*
 * Holds the purchases left per shop slot. Reset fills them from the limits in ShopTable,
 * ChangeLimit takes one away, and Count reads a slot, adding it when it is absent.
 */
#include "stage/data/ShopData.h"

#include "core/log/Log.h"
#include "services/config/tables/ShopTable.h"

void ShopData::InitWithEmptyData() {
    ShopMap.clear();
    Reset();
}

void ShopData::Reset() {
    ShopMap.clear();
    // Without the table the map stays empty, and Count then adds slots one by one with its
    // caller's limit.
    if (const auto table = ShopTable::S()) {
        for (const auto& row : table->GetList())
            ShopMap.insert_or_assign(row->Index, row->Limit);
    } else {
        Vantrel::Log::E("ShopData.Reset: the shop table is not loaded");
    }
    SetDirty();
}

void ShopData::ChangeLimit(int index) {
    const auto found = ShopMap.find(index);
    if (found == ShopMap.end()) return;
    if (found->second != -1) --found->second;
    SetDirty();
}

int ShopData::Count(int index, int limit) {
    const auto found = ShopMap.find(index);
    // A stored count wins over `limit`, even when it is 0.
    if (found != ShopMap.end()) return found->second;
    ShopMap.insert_or_assign(index, limit);
    SetDirty();
    return limit;
}
