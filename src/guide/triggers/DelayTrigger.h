// DelayTrigger: the guide trigger that becomes ready a number of real-time seconds after it starts (the
// time scale does not hold it back), then calls the step back.
#pragma once

#include "guide/IGuideTrigger.h"

class DelayTrigger : public IGuideTrigger {
public:
    ~DelayTrigger() override;

    bool isReady() const override { return m_IsReady; }
    // Value 0: the seconds; none keeps 0.
    void SetParam(const GuideParams& param) override;
    void Start(std::function<void()> finishAction) override;
    void Finish() override;

private:
    bool m_IsReady = false;
    // Seconds of real time.
    float m_DuringTime = 0.0f;
    // The step's callback; empty once finished.
    std::function<void()> m_Listener;
    // The pending timer's id; -1 for none.
    int m_TimerID = -1;
};
