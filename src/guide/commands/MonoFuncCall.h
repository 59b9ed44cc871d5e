// MonoFuncCall: the guide command and runtime parameter that calls a named method of a component on a node
// found inside a panel.
#pragma once

#include "guide/AbstractGuideCommand.h"
#include "guide/IRuntimeParam.h"

class MonoFuncCall : public AbstractGuideCommand, public IRuntimeParam {
public:
    void SetParam(const GuideParams& param) override {}
};
