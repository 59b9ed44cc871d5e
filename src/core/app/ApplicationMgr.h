// ApplicationMgr: the persistent application manager. It turns the engine's focus, pause and quit
// notifications into engine events on the event bus, calls the per-frame callbacks of onUpdate and, in the
// late-update phase, those of onApplicationOnGUI, and hosts the routines spread over frames that the services
// start.
#pragma once

#include "core/app/UpdateCallback.h"
#include "core/singleton/MonoSingleton.h"
#include "engine/App.h"
#include "engine/Routine.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Vantrel {

class ApplicationMgr : public MonoSingleton<ApplicationMgr> {
public:
    ApplicationMgr();

    // onUpdate: callbacks run once a frame in the order they were added; adding one twice runs it twice.
    // Removing drops its last occurrence. A change made while the callbacks run applies from the next frame.
    // Both are safe from any thread (the list is swapped by compare-and-swap). A member callback whose
    // owner is gone is skipped and dropped.
    void AddOnUpdate(UpdateCallback callback);
    void RemoveOnUpdate(const UpdateCallback& callback);
    // onApplicationOnGUI: the immediate-mode pass, once a frame in the late-update phase, with the rules of
    // onUpdate. Nothing in the program adds one.
    void AddOnApplicationOnGUI(UpdateCallback callback);
    void RemoveOnApplicationOnGUI(const UpdateCallback& callback);

    // Starts a routine on this persistent object; it lives as long as the manager.
    Engine::RoutineId StartCoroutine(Engine::Routine routine);
    bool StopCoroutine(Engine::RoutineId id);

    // The engine notifications, as events: focus sends 1000001 then 1000004, pause 1000002 then 1000003
    // (each with its own one-element argument array holding the flag), quit 1000005 with no arguments.
    // A throwing listener's exception leaves the handler and the second event of the pair is not sent.
    void OnApplicationFocus(bool focusStatus);
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using CallbackList = std::vector<UpdateCallback>;
    using SharedList = std::atomic<std::shared_ptr<const CallbackList>>;

    template <class Edit> static void Change(SharedList& shared, Edit edit);
    static void Add(SharedList& shared, UpdateCallback callback);
    static void Remove(SharedList& shared, const UpdateCallback& callback);
    // Runs the callbacks in order; one that throws is logged and the rest wait for the next frame.
    static void Run(SharedList& shared);

    SharedList m_OnUpdate;
    SharedList m_OnApplicationOnGUI;
    std::vector<Engine::CallbackToken> m_Notifications;
};

} // namespace Vantrel
