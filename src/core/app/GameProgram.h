// GameProgram: what the entry plugs into Game before it starts: the program's classes for the type
// registry, the steps of the start-up sequence (service components added to the root scene in order, with
// the waits between them) and the hand-over to the game flow.
#pragma once

#include "core/entity/Scene.h"
#include "core/system/Type.h"
#include "core/system/TypeName.h"
#include "core/task/VTask.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel {

class StartupStep {
public:
    using AddFunction = std::function<void(Scene&)>;
    using WaitFunction = std::function<VTask<>(Scene&)>;

    // Adds the component class to the root scene without pooling; its awake systems run before the next step.
    template <class T> static StartupStep Add() {
        return StartupStep(
            ShortTypeName<T>(), [](Scene& scene) { scene.AddComponent<T>(); }, nullptr);
    }
    // Waits for the task that `wait` starts on the root scene; a failed task ends the sequence there.
    static StartupStep Wait(std::string name, WaitFunction wait) {
        return StartupStep(std::move(name), nullptr, std::move(wait));
    }
    // Waits for the task that `wait` starts on the root scene's component T; a root scene without one ends
    // the sequence there.
    template <class T, class F> static StartupStep WaitOn(std::string name, F wait) {
        return Wait(std::move(name), [wait](Scene& scene) -> VTask<> {
            T* component = scene.GetComponent<T>();
            if (component == nullptr) throw std::logic_error("the root scene has no " + FullTypeName<T>());
            return std::invoke(wait, *component);
        });
    }

    const std::string& name() const { return m_Name; }
    bool isWait() const { return static_cast<bool>(m_Wait); }
    void RunAdd(Scene& scene) const { m_Add(scene); }
    VTask<> RunWait(Scene& scene) const { return m_Wait(scene); }

private:
    StartupStep(std::string name, AddFunction add, WaitFunction wait)
        : m_Name(std::move(name)), m_Add(std::move(add)), m_Wait(std::move(wait)) {}

    std::string m_Name;
    AddFunction m_Add;
    WaitFunction m_Wait;
};

struct GameProgram {
    // Runs first, before anything else of the program: the wiring between layers that must be in place before
    // any service wakes (such as listeners that must come before every other one on their event).
    std::function<void()> boot;
    // Lists the program's classes in the order the registry relies on, after the framework's own classes
    // (the core's and the application shell's), which Game lists first.
    std::function<void(TypeList&)> registerTypes;
    std::vector<StartupStep> startup;
    // Called after "All Module load finished.".
    std::function<void()> enterGame;
    // Called when the run ends, after the root scene is disposed: the program lets go of the managers that
    // live outside the scene, so that a later run starts them afresh.
    std::function<void()> shutdown;
};

} // namespace Vantrel
