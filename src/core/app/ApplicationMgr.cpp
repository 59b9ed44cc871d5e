#include "core/app/ApplicationMgr.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"

#include <algorithm>
#include <exception>

namespace Vantrel {

ApplicationMgr::ApplicationMgr() : m_OnUpdate(std::make_shared<const CallbackList>()) {
}

void ApplicationMgr::AddOnUpdate(UpdateCallback callback) {
    std::shared_ptr<const CallbackList> current = m_OnUpdate.load();
    std::shared_ptr<const CallbackList> next;
    do {
        auto list = std::make_shared<CallbackList>(*current);
        list->push_back(callback);
        next = std::move(list);
    } while (!m_OnUpdate.compare_exchange_weak(current, next));
}

void ApplicationMgr::RemoveOnUpdate(const UpdateCallback& callback) {
    std::shared_ptr<const CallbackList> current = m_OnUpdate.load();
    std::shared_ptr<const CallbackList> next;
    do {
        const auto last = std::find(current->rbegin(), current->rend(), callback);
        if (last == current->rend()) return;
        auto list = std::make_shared<CallbackList>(*current);
        list->erase(list->begin() + (std::distance(last, current->rend()) - 1));
        next = std::move(list);
    } while (!m_OnUpdate.compare_exchange_weak(current, next));
}

Engine::RoutineId ApplicationMgr::StartCoroutine(Engine::Routine routine) {
    return Engine::StartRoutine(this, std::move(routine));
}

bool ApplicationMgr::StopCoroutine(Engine::RoutineId id) {
    return Engine::StopRoutine(id);
}

void ApplicationMgr::OnApplicationFocus(bool focusStatus) {
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, EventParams{focusStatus});
    EventSystem::S().Send(EngineEventID::OnAfterApplicationFocusChange, EventParams{focusStatus});
}

void ApplicationMgr::OnApplicationPause(bool pauseStatus) {
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, EventParams{pauseStatus});
    EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, EventParams{pauseStatus});
}

void ApplicationMgr::OnApplicationQuit() {
    EventSystem::S().Send(EngineEventID::OnApplicationQuit, EventParams{});
}

void ApplicationMgr::Awake() {
    Engine::App& app = Engine::App::Get();
    m_Notifications.push_back(app.AddFocusListener([this](bool focused) { OnApplicationFocus(focused); }));
    m_Notifications.push_back(app.AddPauseListener([this](bool paused) { OnApplicationPause(paused); }));
    m_Notifications.push_back(app.AddQuitListener([this] { OnApplicationQuit(); }));
}

void ApplicationMgr::Update() {
    const std::shared_ptr<const CallbackList> callbacks = m_OnUpdate.load();
    for (const UpdateCallback& callback : *callbacks) {
        try {
            callback();
        } catch (...) {
            Log::E(std::current_exception());
            return;
        }
    }
}

void ApplicationMgr::OnDestroy() {
    if (Engine::App* app = Engine::App::Instance())
        for (Engine::CallbackToken token : m_Notifications)
            app->RemoveListener(token);
    m_Notifications.clear();
}

} // namespace Vantrel
