// Shakes on the manual clock: screen and self shakes move their target and put it back exactly, also when
// shakes overlap; each entry writes its log line.
#include "stage/runtime/EffectController.h"
#include "engine/Transform.h"
#include "stage/runtime/LinkSceneFixture.h"
#include "support/ConsoleCapture.h"

#include <string>

namespace {

// Plays shakes frame by frame and compares positions during and after them. Shake writes entries
// into the stage data, Build makes a scene from that data, and Turn puts an object into the state
// whose entries then run, so the entries have to be in place before Build. Time passes through
// app.Step, 60 steps to the second.
constexpr int kSecond = 60;

class EffectControllerTest : public LinkSceneFixture {
protected:
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        AddObject(2);
    }
    EffectData& Shake(int id, int index, EffectType type, int state = 1, float seconds = 1.0f) {
        EffectData& e = stage->EffectDataMap[id].AllEffectDataMap[index];
        e.effectType = type;
        e.FloatValue = seconds;
        e.VecValue = {30, 30, 0};
        e.StateIndex = state;
        return e;
    }
};

TEST_F(EffectControllerTest, ScreenAndSelfShakesMoveTheirTargetAndPutItBackExactly) {
    Shake(1, 0, EffectType::ScreenShake);
    Shake(2, 0, EffectType::SelfShake);
    Build();
    Panel({{"Enter", group}});
    group->transform()->SetLocalPosition({3, -7, 0});
    Obj(2)->transform()->SetLocalPosition({120, 40, 0});
    Turn(1, 1);
    Turn(2, 1);
    bool groupMoved = false;
    bool selfMoved = false;
    // Half of the one-second shakes. The flags gather over 30 frames, because a single frame may
    // catch a target passing through its rest.
    for (int i = 0; i < kSecond / 2; ++i) {
        app.Step();
        groupMoved |= group->transform()->localPosition() != Engine::Vec3(3, -7, 0);
        selfMoved |= Obj(2)->transform()->localPosition() != Engine::Vec3(120, 40, 0);
    }
    EXPECT_TRUE(groupMoved);
    EXPECT_TRUE(selfMoved);
    // Now 90 steps after the turns, well past the 60 a shake lasts; the rest must come back
    // without any rounding error.
    app.Step(kSecond);
    EXPECT_EQ(group->transform()->localPosition(), Engine::Vec3(3, -7, 0));
    EXPECT_EQ(Obj(2)->transform()->localPosition(), Engine::Vec3(120, 40, 0));
}

TEST_F(EffectControllerTest, OverlappingShakesLeaveTheTargetAtItsRest) {
    Shake(1, 0, EffectType::SelfShake, 1, 1.0f);
    Shake(1, 1, EffectType::SelfShake, 2, 1.0f);
    Build();
    Obj(1)->transform()->SetLocalPosition({50, 60, 0});
    Turn(1, 1);
    app.Step(kSecond / 3);
    // The first shake is 20 steps in and may hold the object off its rest. A second shake that
    // took this displaced position as its rest would leave the object there.
    Turn(1, 2);
    app.Step(kSecond * 2);
    EXPECT_EQ(Obj(1)->transform()->localPosition(), Engine::Vec3(50, 60, 0));
}

TEST_F(EffectControllerTest, EveryEntryLogsAndOneWithoutATargetStartsNothing) {
    Shake(1, 0, static_cast<EffectType>(5));
    // No panel is made in this test, so the screen shake finds no current scene to move.
    Shake(1, 1, EffectType::ScreenShake);
    Build();
    TestSupport::ConsoleCapture console;
    Turn(1, 1);
    app.Step(kSecond / 4);
    int lines = 0;
    for (const auto& [level, text] : console.Lines())
        lines += text.find("EffectController<color=red>1</color>Turn2AppointState:1") != std::string::npos;
    // One line for the unknown type 5 and one for the screen shake: logging doesn't depend on a
    // shake starting.
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(Obj(1)->transform()->localPosition(), Engine::Vec3(0, 0, 0));
}

} // namespace
