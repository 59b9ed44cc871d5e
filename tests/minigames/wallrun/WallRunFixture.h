#pragma once
// The wall-run row 1-2 started on the real map, with helpers to reach its runner, its panel and its
// elements, to hit the runner and to count the games that end.
#include "minigames/MiniGameFixture.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"

namespace Engine {
class Collider2D;
}
class WallRunSystem;

namespace MiniGameTest {

class WallRunFixture : public MiniGameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts row 1-2 (running, or with its systems paused) and takes its runner and panel.
    void StartRun();
    void StartRunHeld();
    // The game's frame system in SystemMgr, or null.
    WallRunSystem* System() const;
    template <class T> T* Element(const char* path) const { return MapChild(path)->GetComponent<T>(); }
    // Whether the picture of the map's child is on.
    bool PictureOn(const char* path) const;
    // The screen point of the view's point (canvas units from the centre).
    static Engine::Vec2 ViewToScreen(Engine::Vec2 at);
    // The runner's picture's alpha.
    float Alpha() const;
    // Steps until the runner's blink is over (at most 1.5 s): the alphas it showed, one per change.
    std::vector<float> BlinkAlphas();

    WallRunObject* runner = nullptr;
    WallRunPanel* hud = nullptr;
    // The runner's own collider, and one of another object of the map.
    Engine::Collider2D* runnerCollider = nullptr;
    Engine::Collider2D* stranger = nullptr;
    // GEID.GameOver sends since SetUp.
    int overs = 0;

private:
    void Take();

    Vantrel::ListenerToken m_Token = 0;
};

} // namespace MiniGameTest
