// IGuideTrigger: the condition a guide step waits for. Started with the step's callback, which it calls
// whenever it becomes ready; finished when the step ends.
#pragma once

#include "guide/GuideParams.h"

#include <functional>

class IGuideTrigger {
public:
    virtual ~IGuideTrigger() = default;

    virtual bool isReady() const = 0;
    virtual void SetParam(const GuideParams& param) = 0;
    virtual void Start(std::function<void()> finishAction) = 0;
    virtual void Finish() = 0;
};
