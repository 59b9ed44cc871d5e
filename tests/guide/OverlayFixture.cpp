/*
 * Opens the main panel over the base fixture and lets overlay tests work in world coordinates.
 * Screen turns a world point into the pointer position used for raycasts and taps, while DarkAt
 * maps it to a pixel of a captured frame.
 */
#include "OverlayFixture.h"

#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "guide/IRuntimeParam.h"

#include <cmath>

using Vantrel::UIID;

namespace GuideTest {

void OverlayFixture::SetUp() {
    GuideFixture::SetUp();
    Vantrel::UIMgr::S().OpenPanel(UIID::MainPanel);
    Engine::Transform* button = Node("Btn");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::Button>()->onClick().AddListener([this] { ++clicks; });
    app->Step();
}

// The shared_ptr is converted to the interface type before it enters the any, because any_cast
// matches the exact stored type.
std::any OverlayFixture::Finder(const std::string& path) {
    auto finder = std::make_shared<UINodeFinder>();
    finder->SetParam({std::string("MainPanel"), path});
    return std::any(std::shared_ptr<IRuntimeParam>(finder));
}

Engine::Transform* OverlayFixture::Node(const std::string& path) const {
    Vantrel::AbstractPanel* panel = Vantrel::UIMgr::S().GetPanelLoaded(UIID::MainPanel);
    return panel ? panel->transform()->Find(path) : nullptr;
}

// Corners 0 and 2 are diagonal, so their mean is the centre. The node must exist.
Engine::Vec2 OverlayFixture::WorldCentre(const std::string& path) const {
    const auto corners = Node(path)->gameObject()->rectTransform()->GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();
}

// World (0, 300) becomes (375, 967), with y growing upwards.
Engine::Vec2 OverlayFixture::Screen(Engine::Vec2 world) {
    return {375.0f + world.x, 667.0f + world.y};
}

Engine::GameObject* OverlayFixture::TopmostAt(Engine::Vec2 world) {
    const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::current().RaycastAll(Screen(world));
    return hits.empty() ? nullptr : hits.front().gameObject;
}

Engine::FramePixels OverlayFixture::Frame() {
    app->Step();
    return (*app)->CaptureFrame();
}

// Pixel rows grow downwards, so y is subtracted: world (0, 300) reads row 367.
bool OverlayFixture::DarkAt(const Engine::FramePixels& frame, Engine::Vec2 world) {
    const Engine::Color c = frame.At(static_cast<int>(std::floor(375.0f + world.x)),
                                     static_cast<int>(std::floor(667.0f - world.y)));
    return c.r + c.g + c.b < 1.2f;
}

void OverlayFixture::TapWorld(Engine::Vec2 world) {
    Engine::InputInjector::PointerMove(Screen(world));
    Press(Screen(world));
    Release(Screen(world));
}

} // namespace GuideTest
