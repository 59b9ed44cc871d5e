// IRuntimeParam: a parameter object created by class name from a guide step's cells.
#pragma once

#include "guide/GuideParams.h"

class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;

    virtual void SetParam(const GuideParams& param) = 0;
};
