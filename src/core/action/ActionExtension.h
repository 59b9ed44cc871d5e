// ActionExtension: runs an action over frames, one step of the frame's scaled delta time per frame.
#pragma once

#include "core/action/IAction.h"
#include "engine/Routine.h"

#include <memory>

namespace Vantrel {

class ActionExtension {
public:
    // A finished action is reset first; then it is executed once per frame until it reports it is done.
    static Engine::Routine Execute(std::shared_ptr<IAction> node);

    // Starts Execute(node) on the component (the routine ends with it) and returns the component.
    template <class B> static B* ExecuteNode(B* behaviour, std::shared_ptr<IAction> node) {
        Engine::StartRoutine(behaviour, Execute(std::move(node)));
        return behaviour;
    }
};

} // namespace Vantrel
