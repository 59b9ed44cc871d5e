/*
 * Drives KeyboardInputer with injected key events over single headless frames, then checks that
 * InputComponent's update system polls whatever inputer the component holds. InputInjector
 * supplies the events, app.Step() applies them, and LateUpdate() turns the resulting key state
 * into callbacks that append to one list. The second suite swaps in an inputer that merely counts,
 * so the system's polling is tested apart from key handling.
 */
#include "engine/Input.h"
#include "core/app/AppTypes.h"
#include "core/app/InputComponent.h"
#include "core/app/KeyboardInputer.h"
#include "core/entity/Scene.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantrel;
using Engine::InputInjector;
using Engine::KeyCode;

namespace {

class KeyboardInputerTest : public ::testing::Test {
protected:
    // Registers a monitor on the key whose callbacks append "<label>+", "<label>." and "<label>-".
    void Monitor(KeyCode key, const std::string& label) {
        // The parameters come in the order begin, end, while pressing, so the "-" callback is
        // passed before the "." one.
        inputer.RegisterKeyCodeMonitor(
            key, [this, label] { calls.push_back(label + "+"); },
            [this, label] { calls.push_back(label + "-"); }, [this, label] { calls.push_back(label + "."); });
    }
    // One frame: the poll runs after the frame's input is applied, as the update pass does.
    std::vector<std::string> Frame() {
        // Without this the exact comparisons would also see the calls of earlier frames.
        calls.clear();
        app.Step();
        inputer.LateUpdate();
        return calls;
    }

    TestSupport::HeadlessApp app;
    KeyboardInputer inputer;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(KeyboardInputerTest, BeginWhilePressingAndEndFollowTheKey) {
    Monitor(KeyCode::F1, "f1");
    InputInjector::KeyDown(KeyCode::F1);
    EXPECT_EQ(Frame(), (Calls{"f1+"}));
    EXPECT_EQ(Frame(), (Calls{"f1."}));
    EXPECT_EQ(Frame(), (Calls{"f1."}));
    InputInjector::KeyUp(KeyCode::F1);
    EXPECT_EQ(Frame(), (Calls{"f1-"}));
    EXPECT_EQ(Frame(), Calls{});
}

TEST_F(KeyboardInputerTest, AnEndOnlyMonitorRunsOnceOnTheFirstFrameAfterTheRelease) {
    int clicks = 0;
    // Null callbacks are accepted, so the three held frames below pass without a call.
    inputer.RegisterKeyCodeMonitor(
        KeyCode::F2, nullptr, [&] { ++clicks; }, nullptr);
    InputInjector::KeyDown(KeyCode::F2);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(clicks, 0);
    InputInjector::KeyUp(KeyCode::F2);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyboardInputerTest, MonitorsAreVisitedFromTheLastRegistered) {
    Monitor(KeyCode::F3, "first");
    Monitor(KeyCode::F1, "other");
    Monitor(KeyCode::F3, "second");
    InputInjector::KeyDown(KeyCode::F3);
    // The walk starts at the back and meets "second" before "first"; "other" watches F1 and stays
    // silent.
    EXPECT_EQ(Frame(), (Calls{"second+", "first+"}));
}

TEST_F(KeyboardInputerTest, NothingRunsWhenDisabledOrReleased) {
    Monitor(KeyCode::F1, "f1");
    inputer.setIsEnabled(false);
    InputInjector::KeyDown(KeyCode::F1);
    EXPECT_EQ(Frame(), Calls{});
    inputer.setIsEnabled(true);
    // The key went down while polling was off, yet the first enabled poll reports begin, not while
    // pressing. Begin depends on what the monitor has seen so far, not on the frame of the press.
    EXPECT_EQ(Frame(), (Calls{"f1+"}));
    inputer.Release();
    InputInjector::KeyUp(KeyCode::F1);
    EXPECT_EQ(Frame(), Calls{});
}

TEST_F(KeyboardInputerTest, ACallbackMayReleaseTheMonitorsDuringThePoll) {
    Monitor(KeyCode::F1, "kept");
    // Registered last, so visited first: the release drops "kept" before its turn, and the walk
    // has to cope with its list being emptied under it.
    inputer.RegisterKeyCodeMonitor(
        KeyCode::F1, [this] { inputer.Release(); }, nullptr, nullptr);
    InputInjector::KeyDown(KeyCode::F1);
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_EQ(Frame(), Calls{});
}

// An inputer that counts its polls.
class CountingInputer : public IInputer {
public:
    explicit CountingInputer(int& polls) : m_Polls(polls) {}
    bool isEnabled() const override { return true; }
    void setIsEnabled(bool) override {}
    void RegisterKeyCodeMonitor(KeyCode, InputAction, InputAction, InputAction) override {}
    void Release() override {}
    void LateUpdate() override { ++m_Polls; }

private:
    // Refers to the test's counter, which therefore stays readable after the component has
    // destroyed the inputer.
    int& m_Polls;
};

TEST(InputComponentTest, ItsUpdateSystemPollsTheInputerOnceAPass) {
    TestSupport::HeadlessApp app;
    TypeList module;
    RegisterCoreTypes(module);
    RegisterAppTypes(module);
    AssemblySystem::S().Add(module);
    std::shared_ptr<Scene> scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0,
                                                 SceneType::Process, "Process", nullptr);
    InputComponent* input = scene->AddComponent<InputComponent>();
    ASSERT_EQ(InputComponent::S, input);
    ASSERT_NE(input->m_KeyboardInputer, nullptr);

    int polls = 0;
    // The assignment destroys the inputer the component made for itself; the system reaches its
    // inputer through this field when it updates.
    input->m_KeyboardInputer = std::make_unique<CountingInputer>(polls);
    AssemblySystem::S().Update();
    AssemblySystem::S().Update();
    EXPECT_EQ(polls, 2);

    // Disposal clears the static S, and the next pass finds nothing to poll, so polls stays at 2.
    scene->Dispose();
    EXPECT_EQ(InputComponent::S, nullptr);
    AssemblySystem::S().Update();
    EXPECT_EQ(polls, 2);
}

} // namespace
