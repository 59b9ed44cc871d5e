/*
 * Wraps each life-cycle call in a guard that logs exceptions, and uses the flags in Behaviour to
 * decide whether the call is due. Awake, Start and OnDestroy run at most once per behaviour, while
 * OnEnable and OnDisable alternate. SyncEnabled picks among them from the object's current state.
 */
#include "engine/BehaviourRunner.h"

#include "engine/Console.h"
#include "engine/GameObject.h"

#include <exception>
#include <string>

namespace Engine {
namespace {

template <class F> void Guarded(Behaviour& b, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ConsoleWrite(ConsoleLevel::Error, std::string("Exception in ") + what + " of " + b.name() + " (" +
                                              b.TypeName() + "): " + e.what());
    } catch (...) {
        ConsoleWrite(ConsoleLevel::Error,
                     std::string("Exception in ") + what + " of " + b.name() + " (" + b.TypeName() + ")");
    }
}

} // namespace

void BehaviourRunner::Awake(Behaviour& b) {
    if (b.m_Awoken) return;
    // Set before the call, so a SetEnabled inside Awake cannot run Awake again, and an Awake that
    // throws is not retried.
    b.m_Awoken = true;
    Guarded(b, "Awake", [&] { b.Awake(); });
}

void BehaviourRunner::OnEnable(Behaviour& b) {
    if (b.m_EnableCalled) return;
    b.m_EnableCalled = true;
    Guarded(b, "OnEnable", [&] { b.OnEnable(); });
}

void BehaviourRunner::Start(Behaviour& b) {
    if (b.m_Started) return;
    b.m_Started = true;
    Guarded(b, "Start", [&] { b.Start(); });
}

void BehaviourRunner::Update(Behaviour& b) {
    Guarded(b, "Update", [&] { b.Update(); });
}

void BehaviourRunner::LateUpdate(Behaviour& b) {
    Guarded(b, "LateUpdate", [&] { b.LateUpdate(); });
}

void BehaviourRunner::OnDisable(Behaviour& b) {
    if (!b.m_EnableCalled) return;
    b.m_EnableCalled = false;
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

void BehaviourRunner::OnDestroy(Behaviour& b) {
    // A behaviour that never awoke gets no OnDestroy.
    if (!b.m_Awoken || b.m_DestroyCalled) return;
    b.m_DestroyCalled = true;
    Guarded(b, "OnDestroy", [&] { b.OnDestroy(); });
}

void BehaviourRunner::SyncEnabled(Behaviour& b) {
    GameObject* go = b.gameObject();
    if (!go || !b.alive() || b.m_DestroyCalled) return;
    if (go->activeInHierarchy()) Awake(b);
    // Tested again because Awake may have destroyed, deactivated or disabled the behaviour;
    // OnDisable then does nothing if OnEnable was never delivered.
    if (b.alive() && go->activeInHierarchy() && b.enabled())
        OnEnable(b);
    else
        OnDisable(b);
}

} // namespace Engine
