/*
 * Checks when and how often the app tells its listeners about focus, pause and quit. The fixture
 * registers one listener of each kind, and they append to a shared log, so a test can compare the
 * exact order of deliveries. Notifications come from direct Inject calls, from Quit and Run, or
 * from SDL events that wait in SDL's queue until a Step polls them. The file also checks that
 * settings read back as given and that SDL mouse events reach Input.
 */
#include "engine/App.h"
#include "engine/Input.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        app->AddFocusListener([this](bool f) { log.push_back(std::string("focus ") + (f ? "1" : "0")); });
        app->AddPauseListener([this](bool p) { log.push_back(std::string("pause ") + (p ? "1" : "0")); });
        app->AddQuitListener([this] { log.push_back("quit"); });
    }

    TestSupport::HeadlessApp app;
    std::vector<std::string> log;
};

} // namespace

TEST_F(Notifications, InjectedInOrderAndRepeatsIgnored) {
    app->InjectFocus(false);
    app->InjectPause(true);
    // Repeating the current state adds no entry, so the six calls here leave four lines in the
    // log.
    app->InjectPause(true);
    app->InjectPause(false);
    app->InjectFocus(true);
    app->InjectFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"focus 0", "pause 1", "pause 0", "focus 1"}));
    EXPECT_FALSE(app->paused());
    EXPECT_TRUE(app->focused());
}

TEST_F(Notifications, QuitBetweenFramesIsDeliveredAtOnceAndOnlyOnce) {
    app->InjectQuit();
    // The quit was already delivered by the call above, so this second request must not log again.
    app->Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(app->stopped());
}

TEST_F(Notifications, QuitInsideAFrameIsDeliveredAfterTheFrame) {
    bool laterCallbackRan = false;
    app->AddFrameCallback([this] {
        // "asked" is logged after Quit returns, so its place before "quit" proves that delivery
        // waits. Callbacks registered later still run in that frame.
        app->Quit();
        log.push_back("asked");
    });
    app->AddFrameCallback([&] { laterCallbackRan = true; });
    app.Step();
    EXPECT_TRUE(laterCallbackRan);
    EXPECT_EQ(log, (std::vector<std::string>{"asked", "quit"}));
}

TEST_F(Notifications, RunWithFrameLimitQuitsLikeClosingTheWindow) {
    int frames = 0;
    app->AddFrameCallback([&] { ++frames; });
    app->Run(5);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
}

TEST_F(Notifications, RemovedListenerIsNotCalled) {
    int calls = 0;
    const CallbackToken token = app->AddPauseListener([&](bool) { ++calls; });
    // The first removal reports true; the token is then spent, and removing it again reports false
    // without harm.
    EXPECT_TRUE(app->RemoveListener(token));
    EXPECT_FALSE(app->RemoveListener(token));
    app->InjectPause(true);
    EXPECT_EQ(calls, 0);
}

TEST_F(Notifications, ListenerRemovingAnotherDuringDelivery) {
    int second = 0;
    CallbackToken secondToken = 0;
    // Captures secondToken by reference because it is assigned only after this listener is
    // registered. This listener runs first, so removing the other one must take effect within the
    // delivery already under way.
    app->AddFocusListener([&](bool) { app->RemoveListener(secondToken); });
    secondToken = app->AddFocusListener([&](bool) { ++second; });
    app->InjectFocus(false);
    EXPECT_EQ(second, 0);
}

TEST(AppSettings, StoredAsGiven) {
    TestSupport::HeadlessApp app;
    app->SetTargetFrameRate(60);
    app->SetVSyncCount(0);
    app->SetSleepTimeout(SleepTimeout::NeverSleep);
    app->SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(app->targetFrameRate(), 60);
    EXPECT_EQ(app->vSyncCount(), 0);
    EXPECT_EQ(app->sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(app->orientation(), ScreenOrientation::Portrait);
}

namespace {

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    // SDL copies the event into its queue, so passing the address of a local is fine.
    SDL_PushEvent(&e);
}

} // namespace

TEST_F(Notifications, SdlWindowEventsBecomeNotificationsAtInputPoll) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(log.empty()) << "nothing before the next frame polls";
    app.Step();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app.Step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"focus 0", "pause 1", "pause 0", "focus 1", "quit"}));
    EXPECT_TRUE(app->stopped());
}

TEST_F(Notifications, SdlMouseEventsReachInputInScreenPixels) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 34;
    SDL_PushEvent(&down);
    // Uses the right button so that button 1 alone reveals whether the event was dropped; a left
    // press would be hidden by the genuine one above.
    SDL_Event touchMouse = down;
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    touchMouse.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&touchMouse);
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "mouse events made from touches are not counted twice";
    // SDL counts y down from the top, Input up from the bottom: with a frame 1334 high, 1334 - 34
    // = 1300.
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 1300, 0)) << "origin bottom-left";
}
