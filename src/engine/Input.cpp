/*
 * Collects input events and turns them into the state seen during one frame. Events pile up in the
 * pending queue; BeginFrame drops the one-frame flags and passes each event to Apply in order of
 * arrival, and the getters report that result until the next BeginFrame. Injected events go
 * through the same queue, so they show up only after the next BeginFrame. The static Input and
 * InputInjector calls find the state through the App; without one, reads give defaults and
 * injected events are dropped.
 */
#include "engine/Input.h"

#include "engine/App.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

int KeyIndex(KeyCode key) {
    return static_cast<int>(key);
}
// Count equals the size of the key arrays, so this test must precede indexing; None, given for
// unmapped keys, is rejected too.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}
bool ValidButton(int button) {
    return button >= 0 && button < 3;
}

InputState* State() {
    return App::Instance() ? &App::Instance()->input() : nullptr;
}

void QueueEvent(InputEvent e) {
    if (InputState* s = State()) s->Queue(std::move(e));
}

InputEvent Make(InputEvent::Kind kind, Vec2 position = {}, int button = 0, int finger = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.button = button;
    e.fingerId = finger;
    return e;
}

} // namespace

void InputState::BeginFrame() {
    // Clearing comes before the new events, so an edge lasts one frame; the held arrays are left
    // alone because they span frames.
    m_ButtonDown.fill(false);
    m_ButtonUp.fill(false);
    m_KeyDown.fill(false);
    m_KeyUp.fill(false);
    m_Scroll = Vec2::zero();
    m_Text.clear();
    // A lifted touch stays listed for the frame in which it ended and is removed at the start of
    // the next.
    std::erase_if(m_Touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_Touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2::zero();
    }
    // The queue is emptied before the events are applied, so anything queued later belongs to the
    // next frame.
    std::vector<InputEvent> events = std::move(m_Pending);
    m_Pending.clear();
    for (const InputEvent& e : events)
        Apply(e);
}

// Ended touches are passed over, so a finger lifted and put down again in one frame gets a second
// entry with the same id. The pointer holds only until m_Touches grows.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& t : m_Touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void InputState::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::PointerDown:
        m_Pointer = e.position;
        if (ValidButton(e.button)) {
            m_ButtonDown[e.button] = true;
            m_ButtonHeld[e.button] = true;
        }
        break;
    case K::PointerMove:
        m_Pointer = e.position;
        break;
    case K::PointerUp:
        m_Pointer = e.position;
        if (ValidButton(e.button)) {
            // A release without a known press makes no edge. After a press and release in one
            // frame, down and up are both true and held is false.
            m_ButtonUp[e.button] = m_ButtonHeld[e.button] || m_ButtonDown[e.button];
            m_ButtonHeld[e.button] = false;
        }
        break;
    case K::TouchDown: {
        // A repeated down for a finger still on the screen is ignored.
        if (FindTouch(e.fingerId)) break;
        m_Touches.push_back(Touch{e.fingerId, TouchPhase::Began, e.position, Vec2::zero()});
        // The first finger also drives the pointer, as SDL's touch-to-mouse events do.
        if (m_PointerFinger < 0) {
            // Later fingers only add touches. When the driving finger lifts, those already down do
            // not inherit the pointer; the next new finger does.
            m_PointerFinger = e.fingerId;
            Apply(Make(K::PointerDown, e.position, 0));
        }
        break;
    }
    case K::TouchMove:
        if (Touch* t = FindTouch(e.fingerId)) {
            // Adds up over the frame: moves from 10 to 15 and on to 18 give a delta of 8.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began survives a move in the same frame, or the start of the touch would go unseen.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (m_PointerFinger == e.fingerId) m_Pointer = e.position;
        }
        break;
    case K::TouchUp:
        if (Touch* t = FindTouch(e.fingerId)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            if (m_PointerFinger == e.fingerId) {
                m_PointerFinger = -1;
                Apply(Make(K::PointerUp, e.position, 0));
            }
        }
        break;
    case K::KeyDown:
        if (ValidKey(e.key)) {
            // Key repeats arrive while the key is held and must not count as new presses.
            if (!m_KeyHeld[KeyIndex(e.key)]) m_KeyDown[KeyIndex(e.key)] = true;
            m_KeyHeld[KeyIndex(e.key)] = true;
        }
        break;
    case K::KeyUp:
        if (ValidKey(e.key)) {
            m_KeyUp[KeyIndex(e.key)] = m_KeyHeld[KeyIndex(e.key)] || m_KeyDown[KeyIndex(e.key)];
            m_KeyHeld[KeyIndex(e.key)] = false;
        }
        break;
    case K::Text:
        m_Text += e.text;
        break;
    case K::Scroll:
        // A scroll event carries its delta in the position field.
        m_Scroll += e.position;
        break;
    }
}

bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && m_ButtonDown[button];
}
bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && m_ButtonHeld[button];
}
bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && m_ButtonUp[button];
}

Touch InputState::GetTouch(int index) const {
    // A bad index gives a default Touch, which has finger 0 and phase Began, so check against
    // touchCount first.
    if (index < 0 || index >= touchCount()) return {};
    return m_Touches[static_cast<std::size_t>(index)];
}

bool InputState::GetKeyDown(KeyCode key) const {
    return ValidKey(key) && m_KeyDown[KeyIndex(key)];
}
bool InputState::GetKey(KeyCode key) const {
    return ValidKey(key) && m_KeyHeld[KeyIndex(key)];
}
bool InputState::GetKeyUp(KeyCode key) const {
    return ValidKey(key) && m_KeyUp[KeyIndex(key)];
}
// Mouse buttons count too, and so does a finger that drives the pointer.
bool InputState::anyKeyDown() const {
    return std::any_of(m_KeyDown.begin(), m_KeyDown.end(), [](bool b) { return b; }) ||
           std::any_of(m_ButtonDown.begin(), m_ButtonDown.end(), [](bool b) { return b; });
}

bool Input::GetMouseButtonDown(int button) {
    return State() && State()->GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return State() && State()->GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State() && State()->GetMouseButtonUp(button);
}
Vec3 Input::mousePosition() {
    return State() ? State()->mousePosition() : Vec3::zero();
}
Vec2 Input::mouseScrollDelta() {
    return State() ? State()->mouseScrollDelta() : Vec2::zero();
}
int Input::touchCount() {
    return State() ? State()->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    return State() ? State()->GetTouch(index) : Touch{};
}
bool Input::GetKeyDown(KeyCode key) {
    return State() && State()->GetKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return State() && State()->GetKey(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State() && State()->GetKeyUp(key);
}
bool Input::anyKeyDown() {
    return State() && State()->anyKeyDown();
}
const std::string& Input::inputString() {
    // Static, so the returned reference stays valid without an App. With one, the reference is to
    // the frame's text, which BeginFrame clears; copy it to keep it.
    static const std::string empty;
    return State() ? State()->inputString() : empty;
}
void Input::StartTextInput() {
    // Skipped when SDL's video subsystem is not running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}
void Input::StopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void InputInjector::PointerDown(Vec2 screen, int button) {
    QueueEvent(Make(InputEvent::Kind::PointerDown, screen, button));
}
void InputInjector::PointerMove(Vec2 screen) {
    QueueEvent(Make(InputEvent::Kind::PointerMove, screen));
}
void InputInjector::PointerUp(Vec2 screen, int button) {
    QueueEvent(Make(InputEvent::Kind::PointerUp, screen, button));
}
// Both events are queued back to back, so the next frame sees down and up but not held.
void InputInjector::Click(Vec2 screen, int button) {
    PointerDown(screen, button);
    PointerUp(screen, button);
}
void InputInjector::TouchDown(int fingerId, Vec2 screen) {
    QueueEvent(Make(InputEvent::Kind::TouchDown, screen, 0, fingerId));
}
void InputInjector::TouchMove(int fingerId, Vec2 screen) {
    QueueEvent(Make(InputEvent::Kind::TouchMove, screen, 0, fingerId));
}
void InputInjector::TouchUp(int fingerId, Vec2 screen) {
    QueueEvent(Make(InputEvent::Kind::TouchUp, screen, 0, fingerId));
}
void InputInjector::KeyDown(KeyCode key) {
    InputEvent e = Make(InputEvent::Kind::KeyDown);
    e.key = key;
    QueueEvent(std::move(e));
}
void InputInjector::KeyUp(KeyCode key) {
    InputEvent e = Make(InputEvent::Kind::KeyUp);
    e.key = key;
    QueueEvent(std::move(e));
}
void InputInjector::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}
void InputInjector::Text(std::string_view utf8) {
    InputEvent e = Make(InputEvent::Kind::Text);
    // Copied, because the event outlives the caller's view.
    e.text = std::string(utf8);
    QueueEvent(std::move(e));
}
void InputInjector::Scroll(Vec2 delta) {
    QueueEvent(Make(InputEvent::Kind::Scroll, delta));
}

KeyCode KeyCodeFromSdl(std::int32_t sdlKey) {
    // Letters are consecutive in SDL and in KeyCode, so the offset carries over: SDLK_c is 2 past
    // SDLK_a and gives KeyCode::C. Reordering the enum's letters, digits or function keys breaks
    // these three ranges.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<KeyCode>(KeyIndex(KeyCode::A) + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return static_cast<KeyCode>(KeyIndex(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<KeyCode>(KeyIndex(KeyCode::F1) + (sdlKey - SDLK_F1));
    switch (sdlKey) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    // Apply ignores None, so an unmapped key has no effect.
    default:
        return KeyCode::None;
    }
}

} // namespace Engine
