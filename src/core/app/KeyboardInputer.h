// KeyboardInputer: watches keyboard keys. Each frame's poll visits the monitors from the last registered to
// the first: a key that goes down runs its begin callback, one held on runs its pressing callback, and one
// released runs its end callback.
#pragma once

#include "core/app/IInputer.h"

#include <memory>
#include <vector>

namespace Vantrel {

class KeyboardInputer : public IInputer {
public:
    class KeyCodeMonitor {
    public:
        InputAction m_BeginAction;
        InputAction m_EndAction;
        InputAction m_ProcessingAction;
        bool m_IsPressing = false;
        Engine::KeyCode m_KeyCode = Engine::KeyCode::None;
    };

    bool isEnabled() const override { return m_IsEnable; }
    void setIsEnabled(bool value) override { m_IsEnable = value; }
    // Appends a monitor (a key may have several).
    void RegisterKeyCodeMonitor(Engine::KeyCode keyCode, InputAction begin, InputAction end,
                                InputAction press) override;
    // Drops every monitor.
    void Release() override;
    void LateUpdate() override;

private:
    std::unique_ptr<std::vector<KeyCodeMonitor>> m_MonitorList;
    bool m_IsEnable = true;
};

} // namespace Vantrel
