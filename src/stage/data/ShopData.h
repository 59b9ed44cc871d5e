#pragma once
// Shop purchase limits: slot index to the purchases still allowed, -1 without limit.
#include "core/collections/OrderedMap.h"
#include "services/save/BaseData.h"

class ShopData : public Vantrel::BaseData {
public:
    Vantrel::OrderedMap<int, int> ShopMap;

    void InitWithEmptyData() override;

    // Restores every slot's limit from the shop table, in table order.
    void Reset();
    // One purchase fewer for the slot; nothing for a slot without limit or not listed.
    void ChangeLimit(int index);
    // The purchases left today for the slot; a slot the save does not list yet (a row added to the table
    // after the save was made) is added with `limit`.
    int Count(int index, int limit);

    template <class V> void Fields(V& v) { v("ShopMap", ShopMap); }
};
