/*
 * Turns the polled held state of keys into begin, press and end callbacks by comparing it with the
 * flag each monitor keeps from the previous poll. The list is made at the first registration and
 * dropped whole by Release, so a null list means there is nothing to poll.
 */
#include "core/app/KeyboardInputer.h"

namespace Vantrel {
namespace {

void Run(const InputAction& action) {
    if (action) action();
}

} // namespace

void KeyboardInputer::RegisterKeyCodeMonitor(Engine::KeyCode keyCode, InputAction begin, InputAction end,
                                             InputAction press) {
    if (!m_MonitorList) m_MonitorList = std::make_unique<std::vector<KeyCodeMonitor>>();
    KeyCodeMonitor monitor;
    monitor.m_BeginAction = std::move(begin);
    monitor.m_EndAction = std::move(end);
    monitor.m_ProcessingAction = std::move(press);
    monitor.m_KeyCode = keyCode;
    m_MonitorList->push_back(std::move(monitor));
}

void KeyboardInputer::Release() {
    m_MonitorList.reset();
}

void KeyboardInputer::LateUpdate() {
    // Flags stay frozen while disabled, so a key let go meanwhile gets its end callback at the
    // first poll after enabling.
    if (!m_IsEnable || !m_MonitorList) return;
    // A callback may register or release monitors: walk by index over the list as it stands.
    for (std::size_t i = m_MonitorList->size(); i > 0; --i) {
        // If the third of three monitors releases all and registers one, i = 2 exceeds the size 1
        // and the walk stops.
        if (!m_MonitorList || i > m_MonitorList->size()) break;
        KeyCodeMonitor& monitor = (*m_MonitorList)[i - 1];
        const bool held = Engine::Input::GetKey(monitor.m_KeyCode);
        if (held) {
            if (!monitor.m_IsPressing) {
                monitor.m_IsPressing = true;
                // Runs a copy, since a callback that registers or releases monitors can destroy
                // the stored function while it executes; the flag is set beforehand for the same
                // reason.
                const InputAction begin = monitor.m_BeginAction;
                Run(begin);
            } else {
                const InputAction press = monitor.m_ProcessingAction;
                Run(press);
            }
        } else if (monitor.m_IsPressing) {
            monitor.m_IsPressing = false;
            const InputAction end = monitor.m_EndAction;
            Run(end);
        }
    }
}

} // namespace Vantrel
