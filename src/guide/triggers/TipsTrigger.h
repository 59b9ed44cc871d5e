// TipsTrigger: a placeholder guide trigger for the parallel tips; it keeps the step's callback and never
// becomes ready. OnTakeAnswer, an event handler nothing registers, cancels its timer.
#pragma once

#include "core/event/EventSystem.h"
#include "guide/IGuideTrigger.h"

#include <functional>

class TipsTrigger : public IGuideTrigger {
public:
    bool isReady() const override { return m_IsReady; }
    void SetParam(const GuideParams&) override {}
    void Start(std::function<void()> finishAction) override { m_Listener = std::move(finishAction); }
    void Finish() override { m_Listener = nullptr; }

    // Cancels the timer when there is one.
    void OnTakeAnswer(int key, const Vantrel::EventParams& args);

    bool m_IsReady = false;
    std::function<void()> m_Listener;
    // The pending timer's id; -1 for none. Nothing sets it.
    int timerIndex = -1;
};
