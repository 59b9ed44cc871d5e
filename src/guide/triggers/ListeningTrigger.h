// ListeningTrigger: the base of the game's guide triggers that keep the step's callback and listen to one
// event while their step runs; the event handler decides whether the trigger becomes ready.
#pragma once

#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "guide/IGuideTrigger.h"

#include <functional>

class ListeningTrigger : public IGuideTrigger {
public:
    explicit ListeningTrigger(Vantrel::GEID event) : m_Event(event) {}
    ~ListeningTrigger() override { Listen(false); }

    bool isReady() const override { return m_IsReady; }
    // Keeps the callback and listens.
    void Start(std::function<void()> finishAction) override {
        m_Listener = std::move(finishAction);
        Listen(true);
    }
    // Drops the callback and stops listening.
    void Finish() override {
        m_Listener = nullptr;
        Listen(false);
    }

protected:
    // The event arrived while the step runs.
    virtual void OnEvent(const Vantrel::EventParams& param) {}
    // Ready from now on, and the step is called back.
    void BecomeReady() {
        m_IsReady = true;
        // A copy: the step may finish this trigger, dropping the callback, while it runs.
        if (const std::function<void()> listener = m_Listener) listener();
    }

    bool m_IsReady = false;
    // The step's callback; empty once finished.
    std::function<void()> m_Listener;

private:
    void Heard(int, const Vantrel::EventParams& param) { OnEvent(param); }
    void Listen(bool on) {
        if (on == m_Listening) return;
        m_Listening = on;
        if (on)
            Vantrel::EventSystem::S().Register(m_Event, this, &ListeningTrigger::Heard);
        else
            Vantrel::EventSystem::S().UnRegister(m_Event, this, &ListeningTrigger::Heard);
    }

    Vantrel::GEID m_Event;
    bool m_Listening = false;
};
