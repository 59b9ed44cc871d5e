/*
 * Ties one event of the event system to the step's callback: SetParam picks the event, Start
 * registers for it, and each send marks the trigger ready and calls back. SetParam has to come
 * before Start, because registering and unregistering both use the current m_EventID and must name
 * the same event.
 */
#include "guide/triggers/EventTrigger.h"

#include "core/log/Log.h"
#include "core/utility/UtilityTypeCast.h"

#include <exception>
#include <string>

namespace Vantrel {

EventTrigger::~EventTrigger() {
    if (m_Listening) EventSystem::S().UnRegister(m_EventID, this, &EventTrigger::OnEvent);
}

void EventTrigger::SetParam(const GuideParams& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null for a value of another type, so such a parameter
    // leaves the event as it was.
    const std::string* text = std::any_cast<std::string>(&param[0]);
    if (text == nullptr) return;
    try {
        m_EventID = Utility::TypeCast::ParseEnum<GEID>(*text);
    } catch (const std::exception& e) {
        Log::E(e);
    }
}

void EventTrigger::Start(std::function<void()> finishAction) {
    m_Listener = std::move(finishAction);
    EventSystem::S().Register(m_EventID, this, &EventTrigger::OnEvent);
    m_Listening = true;
}

void EventTrigger::Finish() {
    // m_IsReady is not cleared, so a trigger that has heard its event still reads ready after
    // finishing.
    m_Listener = nullptr;
    if (m_Listening) EventSystem::S().UnRegister(m_EventID, this, &EventTrigger::OnEvent);
    m_Listening = false;
}

void EventTrigger::OnEvent(int, const EventParams&) {
    m_IsReady = true;
    // A copy: the step may finish this trigger, dropping the callback, while it runs.
    if (const std::function<void()> listener = m_Listener) listener();
}

} // namespace Vantrel
