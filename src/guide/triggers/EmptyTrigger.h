// EmptyTrigger: the guide trigger that is always ready; it calls the step back as soon as it starts.
#pragma once

#include "guide/IGuideTrigger.h"

class EmptyTrigger : public IGuideTrigger {
public:
    bool isReady() const override { return true; }
    void SetParam(const GuideParams&) override {}
    void Start(std::function<void()> finishAction) override {
        if (finishAction) finishAction();
    }
    void Finish() override {}
};
