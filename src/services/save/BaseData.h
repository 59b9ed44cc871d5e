#pragma once
// The base of saved data (not the scene-object BaseData of stage data): the life-cycle hooks the save
// service calls on every saved class.
#include "services/save/DataDirty.h"

#include <memory>

namespace Vantrel {

class BaseData : public DataDirtyHandler {
public:
    // Fills a new save when no readable file exists.
    virtual void InitWithEmptyData() {}
    // Runs once after loading, with the tree's recorder already set.
    virtual void OnDataLoadFinish() {}
    virtual void Clear() {}
    virtual std::shared_ptr<BaseData> Clone() const { return nullptr; }
};

} // namespace Vantrel
