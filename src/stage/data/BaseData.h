#pragma once
// One scene object of a stage scene: its id, its place in the object tree and its live state.
#include "stage/data/ComData.h"

#include <vector>

class BaseData : public ComData {
public:
    int ID = 0;
    int SiblingIndex = 0;
    int MaxStateIndex = 0;
    int parentObjectID = -1;
    std::vector<int> childObjectIDList;

    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("SiblingIndex", SiblingIndex);
        v("MaxStateIndex", MaxStateIndex);
        v("parentObjectID", parentObjectID);
        v("childObjectIDList", childObjectIDList);
        ComData::Fields(v);
    }
};
