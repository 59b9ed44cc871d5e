// AbstractGuideCommand: the base of guide commands, the actions a step performs once its triggers are ready.
// Start and Finish guard the running flag around the overridable OnStart and OnFinish; FinishStep reports to
// the owning step that this command has finished it. A Lifetime, so the listeners, per-frame callbacks and
// timers a command registers end with it.
#pragma once

#include "core/life/Lifetime.h"
#include "guide/GuideParams.h"

class GuideStep;

class AbstractGuideCommand : public Vantrel::Lifetime {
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
    // Nothing when the command has no step.
    void FinishStep();

    bool isRunning() const { return m_IsRunning; }
    GuideStep* guideStep() const { return m_GuideStep; }
    void setGuideStep(GuideStep* step) { m_GuideStep = step; }

protected:
    // The owning step, set when the step starts its commands; null before.
    GuideStep* m_GuideStep = nullptr;
    bool m_IsRunning = false;
};
