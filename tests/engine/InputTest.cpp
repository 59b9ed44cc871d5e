/*
 * Feeds synthetic pointer, touch, key and text events through InputInjector and checks what
 * Input's static getters report after a frame. The fixture tests follow one order: inject, call
 * app.Step() so the frame takes the events in, then read. A further Step with nothing injected
 * separates one-frame edges, which vanish, from held state, which persists. The key mapping test
 * calls the SDL conversion directly, and the last test reads and injects with no app alive.
 */
#include "engine/Input.h"
#include "engine/App.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <SDL.h>

using namespace Engine;

namespace {

class InputFrames : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
};

} // namespace

TEST_F(InputFrames, PressAndReleaseInOneFrameBothCount) {
    // Press and release land in the same frame, so both edges must be reported although the held
    // state already reads false. Code that polled just the held state would miss such a click.
    InputInjector::Click({100, 200});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));
    app.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFrames, HeldAcrossFramesWithMoves) {
    struct Step {
        void (*inject)();
        bool down, held, up;
        Vec2 position;
    };
    // The rows share one running state, so their order matters: each starts from what the row
    // before left. The rows that inject nothing show that the position stays and that the down and
    // up edges do not repeat.
    const Step steps[] = {
        {[] {
             InputInjector::PointerDown({10, 10});
         },
         true,
         true,
         false,
         {10, 10}},
        {[] {
             InputInjector::PointerMove({20, 30});
         },
         false,
         true,
         false,
         {20, 30}},
        {[] {}, false, true, false, {20, 30}},
        {[] {
             InputInjector::PointerUp({25, 35});
         },
         false,
         false,
         true,
         {25, 35}},
        {[] {}, false, false, false, {25, 35}},
    };
    for (const Step& s : steps) {
        s.inject();
        app.Step();
        EXPECT_EQ(Input::GetMouseButtonDown(0), s.down);
        EXPECT_EQ(Input::GetMouseButton(0), s.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), s.up);
        EXPECT_EQ(Input::mousePosition().xy(), s.position);
    }
}

TEST_F(InputFrames, TouchPhasesAndFirstFingerDrivesPointer) {
    InputInjector::TouchDown(1, {100, 100});
    InputInjector::TouchDown(2, {300, 300});
    app.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The argument of GetTouch is an index, while fingerId is the injected id, so index 1 holds
    // finger 2.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    InputInjector::TouchMove(2, {310, 290});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The delta is the new position minus the old: (310 - 300, 290 - 300) = (10, -10).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(10, -10));
    EXPECT_EQ(Input::mousePosition().xy(), Vec2(100, 100)) << "the second finger does not move the pointer";

    InputInjector::TouchUp(1, {100, 100});
    app.Step();
    // An ended touch stays listed for the frame that reports it. The next step drops it, and
    // finger 2 moves down to index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives an empty touch";
}

TEST_F(InputFrames, KeysAndText) {
    InputInjector::KeyPress(KeyCode::F1);
    InputInjector::KeyDown(KeyCode::Escape);
    // Text injected by separate calls in one frame is joined in call order, and the multi-byte
    // UTF-8 sequence must come through unchanged.
    InputInjector::Text("ab");
    InputInjector::Text("\xe4\xbd\xa0");
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
    EXPECT_FALSE(Input::GetKey(KeyCode::F1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "ab\xe4\xbd\xa0");
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::inputString().empty());
}

TEST(KeyMapping, SdlKeysMapToKeyCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Letters, digits and function keys are probed at both ends of their ranges; F13 lies past the
    // last mapped function key and gives None.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_F13, KeyCode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFromSdl(c.sdl), c.key) << c.sdl;
}

TEST(InputWithoutApp, ReadsAreEmpty) {
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // With no app to receive it, the click has no result to check; the test passes if the call
    // returns.
    InputInjector::Click({1, 1});
}
