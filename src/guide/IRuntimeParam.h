// IRuntimeParam: a parameter object created by class name from a guide step's cells; a parameter list holds
// it as std::shared_ptr<IRuntimeParam>.
#pragma once

#include "guide/GuideParams.h"

#include <memory>

class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;

    virtual void SetParam(const GuideParams& param) = 0;
};

// The runtime parameter object at `index` seen as T (a contract it implements); null otherwise.
template <class T> std::shared_ptr<T> ParamObject(const GuideParams& param, std::size_t index) {
    if (index >= param.size()) return nullptr;
    const auto* object = std::any_cast<std::shared_ptr<IRuntimeParam>>(&param[index]);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}
