/*
 * Runs a headless app and checks how ApplicationMgr turns engine notifications into EventSystem
 * events and how it runs callbacks and routines frame by frame. One fixture listens on five event
 * keys and records what arrives; its tests inject a notification and compare the whole record. The
 * other adds recorders to the manager's callback lists, steps a frame and compares the labels
 * written during it. Both have the app running before they ask for the manager.
 */
#include "core/app/ApplicationMgr.h"
#include "core/event/EventSystem.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Vantrel;

namespace {

constexpr int kFocus = 1000001;
constexpr int kPause = 1000002;
constexpr int kAfterPause = 1000003;
constexpr int kAfterFocus = 1000004;
constexpr int kQuit = 1000005;

// One event as a listener saw it: the key and the flag argument, if any.
struct Seen {
    int key;
    std::optional<bool> flag;
    std::size_t arguments;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Seen. A
// lost focus prints as 1000001[false]/1.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << s.key << (s.flag ? (*s.flag ? "[true]" : "[false]") : "[]") << "/" << s.arguments;
}

class ApplicationMgrTest : public ::testing::Test {
protected:
    // The manager is asked for before anything is injected. Each listener captures this, so the
    // destructor has to unregister them before seen is destroyed.
    ApplicationMgrTest() {
        ApplicationMgr::S();
        for (int key : {kFocus, kPause, kAfterPause, kAfterFocus, kQuit})
            m_Tokens.emplace_back(key, EventSystem::S().Register(key, [this](int k, const EventParams& p) {
                // The pointer form of any_cast returns null for another type instead of throwing,
                // so a wrong argument shows up as a failed comparison.
                const bool* flag = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
                seen.push_back({k, flag ? std::optional<bool>(*flag) : std::nullopt, p.size()});
            }));
    }
    ~ApplicationMgrTest() override {
        for (const auto& [key, token] : m_Tokens)
            EventSystem::S().UnRegister(key, token);
    }

    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture log;
    std::vector<Seen> seen;

private:
    std::vector<std::pair<int, ListenerToken>> m_Tokens;
};

struct NotificationCase {
    const char* name;
    std::function<void(Engine::App&)> inject;
    std::vector<Seen> events;
};

class ApplicationMgrNotificationTest : public ApplicationMgrTest,
                                       public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(ApplicationMgrNotificationTest, BecomesTheEngineEventsInOrder) {
    GetParam().inject(app.app());
    EXPECT_EQ(seen, GetParam().events);
}

// Focus and pause each give two events with the same flag, and one pair is complete before the
// next begins. A quit gives one event without arguments, also after a run of three frames.
INSTANTIATE_TEST_SUITE_P(
    Notifications, ApplicationMgrNotificationTest,
    ::testing::Values(
        NotificationCase{"FocusLost",
                         [](Engine::App& a) { a.InjectFocus(false); },
                         {{kFocus, false, 1}, {kAfterFocus, false, 1}}},
        NotificationCase{
            "FocusLostAndRegained",
            [](Engine::App& a) {
                a.InjectFocus(false);
                a.InjectFocus(true);
            },
            {{kFocus, false, 1}, {kAfterFocus, false, 1}, {kFocus, true, 1}, {kAfterFocus, true, 1}}},
        NotificationCase{"Pause",
                         [](Engine::App& a) { a.InjectPause(true); },
                         {{kPause, true, 1}, {kAfterPause, true, 1}}},
        NotificationCase{
            "PauseAndResume",
            [](Engine::App& a) {
                a.InjectPause(true);
                a.InjectPause(false);
            },
            {{kPause, true, 1}, {kAfterPause, true, 1}, {kPause, false, 1}, {kAfterPause, false, 1}}},
        NotificationCase{"Quit", [](Engine::App& a) { a.InjectQuit(); }, {{kQuit, std::nullopt, 0}}},
        NotificationCase{
            "QuitAtTheEndOfARunOfFrames", [](Engine::App& a) { a.Run(3); }, {{kQuit, std::nullopt, 0}}}),
    [](const ::testing::TestParamInfo<NotificationCase>& info) { return std::string(info.param.name); });

TEST_F(ApplicationMgrTest, AThrowingPauseListenerKeepsTheAfterEventFromBeingSent) {
    // The fixture's pause listener was registered earlier and still records kPause, but
    // kAfterPause never follows. The exception does not leave InjectPause; it is logged as an
    // error.
    const ListenerToken thrower = EventSystem::S().Register(
        kPause, [](int, const EventParams&) { throw std::runtime_error("listener broke"); });
    app->InjectPause(true);
    // The fixture's destructor removes just the tokens it stored, so this listener has to be
    // removed here.
    EventSystem::S().UnRegister(kPause, thrower);
    EXPECT_EQ(seen, (std::vector<Seen>{{kPause, true, 1}}));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "listener broke"));
}

// A per-frame callback that records its label.
struct Recorder : Lifetime {
    Recorder(std::vector<std::string>* into, std::string name) : calls(into), label(std::move(name)) {}
    std::vector<std::string>* calls;
    std::string label;
    void Tick() { calls->push_back(label); }
};

// The members are public because the case lambdas reach them through an OnUpdateTest reference,
// which protected access from a derived test class does not allow.
class OnUpdateTest : public ::testing::Test {
public:
    UpdateCallback Of(Recorder& r) { return UpdateCallback::Of(&r, &Recorder::Tick); }
    std::vector<std::string> Frame() {
        calls.clear();
        app.Step();
        return calls;
    }

    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture log;
    ApplicationMgr& mgr = ApplicationMgr::S();
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
};

using Strings = std::vector<std::string>;

TEST_F(OnUpdateTest, AddAndRemoveRules) {
    struct Case {
        const char* name;
        std::function<void(OnUpdateTest&)> change;
        Strings frame;
    };
    const std::vector<Case> cases = {
        {"InOrderOfAdding",
         [](OnUpdateTest& t) {
             t.mgr.AddOnUpdate(t.Of(t.b));
             t.mgr.AddOnUpdate(t.Of(t.a));
         },
         {"b", "a"}},
        {"AddedTwiceRunsTwice",
         [](OnUpdateTest& t) {
             t.mgr.AddOnUpdate(t.Of(t.a));
             t.mgr.AddOnUpdate(t.Of(t.a));
         },
         {"a", "a"}},
        {"RemoveDropsTheLastOccurrence",
         [](OnUpdateTest& t) {
             // Of a, b, a, b the second a goes, which leaves a, b, b. Removing the first one
             // instead would give b, a, b.
             t.mgr.AddOnUpdate(t.Of(t.a));
             t.mgr.AddOnUpdate(t.Of(t.b));
             t.mgr.AddOnUpdate(t.Of(t.a));
             t.mgr.AddOnUpdate(t.Of(t.b));
             t.mgr.RemoveOnUpdate(t.Of(t.a));
         },
         {"a", "b", "b"}},
        {"RemovingOneNotAddedChangesNothing",
         [](OnUpdateTest& t) {
             t.mgr.AddOnUpdate(t.Of(t.a));
             t.mgr.RemoveOnUpdate(t.Of(t.b));
         },
         {"a"}},
        {"SameMethodOfAnotherOwnerIsAnotherCallback",
         [](OnUpdateTest& t) {
             t.mgr.AddOnUpdate(t.Of(t.a));
             t.mgr.AddOnUpdate(t.Of(t.b));
             t.mgr.RemoveOnUpdate(t.Of(t.a));
         },
         {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        EXPECT_EQ(Frame(), c.frame);
        // The cases share one fixture, so the list must be emptied between them. No case leaves
        // more than two entries of one recorder, and surplus removals change nothing.
        for (int i = 0; i < 4; ++i) {
            mgr.RemoveOnUpdate(Of(a));
            mgr.RemoveOnUpdate(Of(b));
        }
        EXPECT_EQ(Frame(), Strings{});
    }
}

// Changes during the frame's walk: a callback that adds or removes others.
struct Changer : Lifetime {
    Changer(ApplicationMgr* on, std::function<void()> edit) : mgr(on), change(std::move(edit)) {}
    ApplicationMgr* mgr;
    std::function<void()> change;
    void Tick() {
        if (change) change();
        // Cleared after the first call so the edit is made once. Otherwise the adder would append
        // another b in each frame.
        change = nullptr;
    }
};

TEST_F(OnUpdateTest, ChangesDuringTheWalkApplyFromTheNextFrame) {
    // The walk starts with adder and a. The b appended during it is not reached until the
    // following frame, so the first frame gives a and the second a, b.
    Changer adder{&mgr, [this] { mgr.AddOnUpdate(Of(b)); }};
    mgr.AddOnUpdate(UpdateCallback::Of(&adder, &Changer::Tick));
    mgr.AddOnUpdate(Of(a));
    EXPECT_EQ(Frame(), (Strings{"a"}));
    EXPECT_EQ(Frame(), (Strings{"a", "b"}));

    // The list is now adder, a, b, remover, a. The remover drops the last a, which stands after it
    // in the walk and still runs this frame; the next frame gives a, b.
    Changer remover{&mgr, [this] { mgr.RemoveOnUpdate(Of(a)); }};
    mgr.AddOnUpdate(UpdateCallback::Of(&remover, &Changer::Tick));
    mgr.AddOnUpdate(Of(a));
    // The remover runs after the first "a": this frame still sees every callback.
    EXPECT_EQ(Frame(), (Strings{"a", "b", "a"}));
    EXPECT_EQ(Frame(), (Strings{"a", "b"}));
}

struct Thrower : Lifetime {
    int calls = 0;
    void Tick() {
        ++calls;
        throw std::runtime_error("callback broke");
    }
};

TEST_F(OnUpdateTest, AThrowingCallbackIsLoggedEachFrameAndTheLaterOnesWait) {
    Thrower thrower;
    mgr.AddOnUpdate(Of(a));
    mgr.AddOnUpdate(UpdateCallback::Of(&thrower, &Thrower::Tick));
    mgr.AddOnUpdate(Of(b));

    // The exception ends the walk after a, so b does not run. The thrower stays in the list and is
    // tried again, so after frame 3 its count is 3.
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(Frame(), (Strings{"a"}));
        EXPECT_EQ(thrower.calls, frame);
    }
    int logged = 0;
    for (const auto& line : log.Lines())
        if (line.first == Engine::ConsoleLevel::Exception &&
            line.second.find("callback broke") != std::string::npos)
            ++logged;
    EXPECT_EQ(logged, 3);

    mgr.RemoveOnUpdate(UpdateCallback::Of(&thrower, &Thrower::Tick));
    EXPECT_EQ(Frame(), (Strings{"a", "b"}));
}

// The immediate-mode pass runs its own list once a frame after the per-frame callbacks, with their rules.
TEST_F(OnUpdateTest, TheImmediateModePassRunsItsListAfterTheFrameCallbacks) {
    Recorder gui{&calls, "gui"};
    Recorder gui2{&calls, "gui2"};
    Thrower thrower;
    // The lists are filled in mixed order: b is added after the gui callbacks yet runs before
    // them, because each list keeps its own order.
    mgr.AddOnUpdate(Of(a));
    mgr.AddOnApplicationOnGUI(Of(gui));
    mgr.AddOnApplicationOnGUI(UpdateCallback::Of(&thrower, &Thrower::Tick));
    mgr.AddOnApplicationOnGUI(Of(gui2));
    mgr.AddOnUpdate(Of(b));
    EXPECT_EQ(Frame(), (Strings{"a", "b", "gui"})) << "a throwing callback holds back the later ones";
    EXPECT_EQ(thrower.calls, 1);
    EXPECT_TRUE(log.Contains("callback broke"));

    mgr.RemoveOnApplicationOnGUI(UpdateCallback::Of(&thrower, &Thrower::Tick));
    EXPECT_EQ(Frame(), (Strings{"a", "b", "gui", "gui2"}));
    mgr.RemoveOnApplicationOnGUI(Of(gui));
    mgr.RemoveOnUpdate(Of(a));
    EXPECT_EQ(Frame(), (Strings{"b", "gui2"}));
    mgr.RemoveOnApplicationOnGUI(Of(gui2));
    mgr.RemoveOnUpdate(Of(b));
}

// Counts once when started and once for each frame after that, without end. It keeps a reference
// to frames, so that variable must outlive the routine.
Engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Engine::NextFrame{};
    }
}

TEST_F(OnUpdateTest, RoutinesLiveAsLongAsTheManager) {
    int frames = 0;
    mgr.StartCoroutine(CountFrames(frames));
    // StartCoroutine runs the routine up to its first wait at once, so the count is 1 before any
    // frame. Two frames make it 3.
    EXPECT_EQ(frames, 1);
    app.Step(2);
    EXPECT_EQ(frames, 3);
    // The routine ends with the manager's game object, so two further frames leave the count at 3.
    Engine::Destroy(mgr.gameObject());
    app.Step(2);
    EXPECT_EQ(frames, 3);
}

} // namespace
