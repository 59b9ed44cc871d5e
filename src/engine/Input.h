#pragma once
// Input: the pointer (mouse), touches and keys of the current frame, read from SDL events at the start of
// each frame. Positions are screen pixels of the rendered frame, origin bottom-left, y up. InputInjector
// queues synthetic events that the next frame's poll treats exactly like SDL's (a press and a release queued
// for the same frame both count; the first finger also drives the pointer, as SDL does).
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    KeypadEnter,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

// One raw input event as it arrives from SDL or an injector, in screen pixels (origin bottom-left).
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Text,
        Scroll
    };
    Kind kind = Kind::PointerMove;
    int button = 0;   // pointer button: 0 left, 1 right, 2 middle
    int fingerId = 0; // touches
    Vec2 position;
    KeyCode key = KeyCode::None;
    std::string text;
};

// Per-frame input state owned by the App.
class InputState {
public:
    void Queue(InputEvent event) { m_Pending.push_back(std::move(event)); }
    // Starts a frame: clears the per-frame edges and applies the queued events in order.
    void BeginFrame();

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec3 mousePosition() const { return {m_Pointer.x, m_Pointer.y, 0.0f}; }
    Vec2 mouseScrollDelta() const { return m_Scroll; }
    int touchCount() const { return static_cast<int>(m_Touches.size()); }
    Touch GetTouch(int index) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKeyDown() const;
    const std::string& inputString() const { return m_Text; }

private:
    void Apply(const InputEvent& e);
    Touch* FindTouch(int fingerId);

    std::vector<InputEvent> m_Pending;
    Vec2 m_Pointer;
    Vec2 m_Scroll;
    std::array<bool, 3> m_ButtonHeld{};
    std::array<bool, 3> m_ButtonDown{};
    std::array<bool, 3> m_ButtonUp{};
    std::array<bool, static_cast<int>(KeyCode::Count)> m_KeyHeld{};
    std::array<bool, static_cast<int>(KeyCode::Count)> m_KeyDown{};
    std::array<bool, static_cast<int>(KeyCode::Count)> m_KeyUp{};
    std::vector<Touch> m_Touches;
    std::string m_Text;
    int m_PointerFinger = -1; // finger that drives the pointer, -1 when none
};

// Static access to the running App's input (all false / empty without an App).
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();
    static Vec2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static const std::string& inputString();
    // Text entry (SDL text input events) on or off.
    static void StartTextInput();
    static void StopTextInput();
};

// Queues synthetic input for the next frame of the running App.
class InputInjector {
public:
    static void PointerDown(Vec2 screen, int button = 0);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen, int button = 0);
    // Down and up at one point in the same frame.
    static void Click(Vec2 screen, int button = 0);
    static void TouchDown(int fingerId, Vec2 screen);
    static void TouchMove(int fingerId, Vec2 screen);
    static void TouchUp(int fingerId, Vec2 screen);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void KeyPress(KeyCode key); // down and up in the same frame
    static void Text(std::string_view utf8);
    static void Scroll(Vec2 delta);
};

// SDL key code (SDL_Keycode) to ours; KeyCode::None when unmapped.
KeyCode KeyCodeFromSdl(std::int32_t sdlKey);

} // namespace Engine
