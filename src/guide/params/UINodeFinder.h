// UINodeFinder: the runtime parameter that locates a UI node by a panel's short name and a child path.
#pragma once

#include "guide/IRuntimeParam.h"

class UINodeFinder : public IRuntimeParam {
public:
    void SetParam(const GuideParams& param) override {}
};
