// EventTrigger: the guide trigger that becomes ready when the event it names (a GEID member) is sent, and
// calls the step back on every send while the step runs.
#pragma once

#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "guide/IGuideTrigger.h"

namespace Vantrel {

class EventTrigger : public IGuideTrigger {
public:
    ~EventTrigger() override;

    bool isReady() const override { return m_IsReady; }
    // Value 0: a GEID member name or its decimal value; a text that names none is logged and keeps key 0.
    void SetParam(const GuideParams& param) override;
    void Start(std::function<void()> finishAction) override;
    void Finish() override;

private:
    void OnEvent(int key, const EventParams& param);

    bool m_IsReady = false;
    GEID m_EventID = GEID::AddItemData;
    std::function<void()> m_Listener;
    bool m_Listening = false;
};

} // namespace Vantrel
