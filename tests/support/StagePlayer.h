#pragma once
// Plays the running game through injected input only: finds a scene object by its object id (scene objects
// are named by their decimal id) or a UI widget by path or name, takes the centre of its laid-out rectangle
// on screen, and taps, drags or pinches there, stepping frames between the presses.
#include "engine/Math.h"
#include "support/HeadlessApp.h"

#include <optional>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace TestSupport {

class StagePlayer {
public:
    // Frames stepped after each gesture so that what it started can react.
    static constexpr int kSettleFrames = 2;

    explicit StagePlayer(HeadlessApp& app) : m_App(app) {}

    // An active object named by the id (searched under `within` when given, else over every root).
    Engine::GameObject* FindObject(int id, const Engine::GameObject* within = nullptr) const;
    // The first active object with that name, depth-first over the roots; with a "/"-separated path (e.g.
    // "DialoguePanel/NextBtn"), the active descendant along the path below the first object named by its
    // head.
    Engine::GameObject* FindWidget(std::string_view pathOrName) const;
    // The centre of the object's laid-out rectangle (its position when it has none) in screen pixels.
    static Engine::Vec2 ScreenCentre(const Engine::GameObject& object);

    // Press and release on the centre of the object; false (and nothing injected) when it is not found.
    // `within` limits the object look-ups as in FindObject.
    bool TapObject(int id, const Engine::GameObject* within = nullptr);
    bool TapWidget(std::string_view pathOrName);
    void TapAt(Engine::Vec2 screen);
    // Presses on the object's centre, moves in `steps` frames by `delta` screen pixels and releases.
    bool DragObject(int id, Engine::Vec2 delta, int steps = 10, const Engine::GameObject* within = nullptr);
    // Drags the object's centre onto another object's centre.
    bool DragObjectTo(int id, int targetId, int steps = 10, const Engine::GameObject* within = nullptr);
    void DragAt(Engine::Vec2 from, Engine::Vec2 to, int steps = 10);
    // Two fingers about `centre`, horizontally `fromGap` apart, moved to `toGap` apart in `steps` frames.
    void PinchAt(Engine::Vec2 centre, float fromGap, float toGap, int steps = 10);

    void Wait(int frames) { m_App.Step(frames); }
    void WaitSeconds(double seconds) { m_App.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until pred() holds; false after maxFrames.
    template <class Pred> bool WaitUntil(Pred pred, int maxFrames = 600) {
        return m_App.StepUntil(pred, maxFrames);
    }

    HeadlessApp& app() { return m_App; }

private:
    HeadlessApp& m_App;
};

} // namespace TestSupport
