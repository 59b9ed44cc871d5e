// AbstractGuideCommand: the base of guide commands, the actions a step performs once its triggers are ready.
// Start and Finish guard the running flag around the overridable OnStart and OnFinish.
#pragma once

#include "guide/GuideParams.h"

class AbstractGuideCommand {
public:
    virtual ~AbstractGuideCommand() = default;

    virtual void SetParam(const GuideParams& param) {}
    virtual void OnStart() {}
    virtual void OnFinish(bool forceClean) {}

    void Start() {
        if (m_IsRunning) return;
        m_IsRunning = true;
        OnStart();
    }
    void Finish(bool forceClean) {
        if (!m_IsRunning) return;
        m_IsRunning = false;
        OnFinish(forceClean);
    }
    bool isRunning() const { return m_IsRunning; }

protected:
    bool m_IsRunning = false;
};
