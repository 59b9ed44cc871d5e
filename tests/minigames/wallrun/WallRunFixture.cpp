/*
 * Starts row 1-2 of the wall-run game and gives its tests direct hold of the runner, the panel and
 * two colliders. Both ways of starting end in Take, which looks these objects up again, so the
 * pointers are null before the first start. SetUp adds a listener that counts GameOver events over
 * all games of a test, and TearDown removes it before the base fixture is taken down.
 */
#include "minigames/wallrun/WallRunFixture.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/physics/Collider2D.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"
#include "minigames/wallrun/WallRunSystem.h"
#include "stage/input/SystemMgr.h"

namespace MiniGameTest {

void WallRunFixture::SetUp() {
    MiniGameFixture::SetUp();
    if (IsSkipped()) return;
    m_Token = Vantrel::EventSystem::S().Register(Vantrel::GEID::GameOver,
                                                 [this](int, const Vantrel::EventParams&) { ++overs; });
}

void WallRunFixture::TearDown() {
    // The token is still 0 when SetUp was skipped, and then there is nothing to remove.
    if (m_Token) Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameOver, m_Token);
    MiniGameFixture::TearDown();
}

void WallRunFixture::StartRun() {
    Start(1, 2);
    Take();
}

void WallRunFixture::StartRunHeld() {
    StartHeld(1, 2);
    Take();
}

void WallRunFixture::Take() {
    hud = RunHud();
    runner = Runner();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(runner, nullptr);
    runnerCollider = runner->GetComponent<Engine::CircleCollider2D>();
    // A collider from the same map that is not the runner's, for checking that the elements ignore
    // other objects.
    stranger = MapChild("Coin1")->GetComponent<Engine::BoxCollider2D>();
}

WallRunSystem* WallRunFixture::System() const {
    // Searches by type, so the place of the system in the list does not matter. Null means that no
    // wall-run game has been built.
    for (const auto& system : SystemMgr::S().runningSystemList)
        if (auto* run = dynamic_cast<WallRunSystem*>(system.get())) return run;
    return nullptr;
}

bool WallRunFixture::PictureOn(const char* path) const {
    return MapChild(path)->GetComponent<Engine::Image>()->enabled();
}

Engine::Vec2 WallRunFixture::ViewToScreen(Engine::Vec2 at) {
    return Engine::Canvas::WorldToScreen({at.x, at.y, 0.0f});
}

float WallRunFixture::Alpha() const {
    return runner->showImage->color().a;
}

std::vector<float> WallRunFixture::BlinkAlphas() {
    std::vector<float> alphas;
    float shown = Alpha();
    // A subHPIndex of -1 means that no blink is under way. The limit of 90 frames, 1.5 s at 60
    // frames a second, keeps a blink that never ends from hanging the test.
    for (int frame = 0; frame < 90 && runner->subHPIndex != -1; ++frame) {
        Step();
        // Records changes and not frames: alphas of 1, 1, 0.5, 0.5, 1 give the list 0.5, 1. The
        // alpha shown at the call is the starting point and is not in the list.
        if (Alpha() != shown) alphas.push_back(shown = Alpha());
    }
    return alphas;
}

} // namespace MiniGameTest
