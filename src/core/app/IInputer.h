// IInputer: the contract of a key watcher: monitors that call back when a key goes down, stays down and is
// released, polled once a frame.
#pragma once

#include "engine/Input.h"

#include <functional>

namespace Vantrel {

using InputAction = std::function<void()>;

class IInputer {
public:
    virtual ~IInputer() = default;

    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;
    // Any of the three callbacks may be empty.
    virtual void RegisterKeyCodeMonitor(Engine::KeyCode keyCode, InputAction begin, InputAction end,
                                        InputAction press) = 0;
    virtual void Release() = 0;
    // The per-frame poll.
    virtual void LateUpdate() = 0;
};

} // namespace Vantrel
