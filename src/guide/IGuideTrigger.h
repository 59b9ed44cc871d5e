// IGuideTrigger: the condition a guide step waits for. Started with the step's callback, which it calls
// whenever it becomes ready; finished when the step ends. A Lifetime, so the listeners and timers a trigger
// registers end with it.
#pragma once

#include "core/life/Lifetime.h"
#include "guide/GuideParams.h"

#include <functional>

class IGuideTrigger : public Vantrel::Lifetime {
public:
    virtual ~IGuideTrigger() = default;

    virtual bool isReady() const = 0;
    virtual void SetParam(const GuideParams& param) = 0;
    virtual void Start(std::function<void()> finishAction) = 0;
    virtual void Finish() = 0;
};
