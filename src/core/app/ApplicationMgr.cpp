/*
 * Runs per-frame callbacks and forwards the engine's notifications to the event bus. Each callback
 * list is a constant snapshot behind an atomic shared pointer: adding and removing build a new
 * list and swap it in, while Update and LateUpdate run the one they loaded. Awake registers the
 * app listeners and OnDestroy removes them by token.
 */
#include "core/app/ApplicationMgr.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace Vantrel {

// Both lists start empty rather than null, because Change and Run dereference what they load.
ApplicationMgr::ApplicationMgr()
    : m_OnUpdate(std::make_shared<const CallbackList>()),
      m_OnApplicationOnGUI(std::make_shared<const CallbackList>()) {
}

// Replaces the list by `edit` of a copy of it, by compare-and-swap; `edit` returns false to leave it as it
// is.
template <class Edit> void ApplicationMgr::Change(SharedList& shared, Edit edit) {
    std::shared_ptr<const CallbackList> current = shared.load();
    std::shared_ptr<const CallbackList> next;
    // When another thread has swapped first, the exchange loads that thread's list into current
    // and the edit runs again on a fresh copy, so an edit must tolerate being repeated.
    do {
        auto list = std::make_shared<CallbackList>();
        // Callbacks whose owner is gone are left out of every new list.
        std::copy_if(current->begin(), current->end(), std::back_inserter(*list),
                     [](const UpdateCallback& callback) { return callback.alive(); });
        // Nothing is stored on this path, so the pruning of dead callbacks is discarded too.
        if (!edit(*list)) return;
        next = std::move(list);
    } while (!shared.compare_exchange_weak(current, next));
}

void ApplicationMgr::AddOnUpdate(UpdateCallback callback) {
    Add(m_OnUpdate, std::move(callback));
}

void ApplicationMgr::RemoveOnUpdate(const UpdateCallback& callback) {
    Remove(m_OnUpdate, callback);
}

void ApplicationMgr::AddOnApplicationOnGUI(UpdateCallback callback) {
    Add(m_OnApplicationOnGUI, std::move(callback));
}

void ApplicationMgr::RemoveOnApplicationOnGUI(const UpdateCallback& callback) {
    Remove(m_OnApplicationOnGUI, callback);
}

void ApplicationMgr::Add(SharedList& shared, UpdateCallback callback) {
    Change(shared, [&callback](CallbackList& list) {
        // Copied, not moved, because a repeated edit needs the callback again.
        list.push_back(callback);
        return true;
    });
}

void ApplicationMgr::Remove(SharedList& shared, const UpdateCallback& callback) {
    Change(shared, [&callback](CallbackList& list) {
        const auto last = std::find(list.rbegin(), list.rend(), callback);
        if (last == list.rend()) return false;
        // A reverse iterator's base lies one past its element, hence the step: removing A from A,
        // B, A finds the A at index 2 and erases it, leaving A, B.
        list.erase(std::next(last).base());
        return true;
    });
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
    // The listeners capture this, so their tokens are kept for removal before the manager goes.
    m_Notifications.push_back(app.AddFocusListener([this](bool focused) { OnApplicationFocus(focused); }));
    m_Notifications.push_back(app.AddPauseListener([this](bool paused) { OnApplicationPause(paused); }));
    m_Notifications.push_back(app.AddQuitListener([this] { OnApplicationQuit(); }));
}

void ApplicationMgr::Update() {
    Run(m_OnUpdate);
}

void ApplicationMgr::LateUpdate() {
    Run(m_OnApplicationOnGUI);
}

void ApplicationMgr::Run(SharedList& shared) {
    // Holding the pointer keeps this list alive while a callback or another thread swaps in a new
    // one.
    const std::shared_ptr<const CallbackList> callbacks = shared.load();
    bool ownerGone = false;
    for (const UpdateCallback& callback : *callbacks) {
        if (!callback.alive()) {
            ownerGone = true;
            continue;
        }
        try {
            callback();
        } catch (...) {
            Log::E(std::current_exception());
            // Leaves only the loop; owners already found gone are still cleared out below.
            break;
        }
    }
    // The edit changes nothing itself; Change drops the dead callbacks while copying.
    if (ownerGone) Change(shared, [](CallbackList&) { return true; });
}

void ApplicationMgr::OnDestroy() {
    // The app may already be gone at teardown, and then there is nothing to unregister from.
    if (Engine::App* app = Engine::App::Instance())
        for (Engine::CallbackToken token : m_Notifications)
            app->RemoveListener(token);
    m_Notifications.clear();
}

} // namespace Vantrel
