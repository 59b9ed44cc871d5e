// The manor hall scene of stage 1-2 ("Enter") read from its content file and played through by the outcomes
// of the player's taps and drag: three candles light the clock, the portrait hung on its hook reveals the
// third candle, the door rattles until the clock has struck and then bursts open into the study.
#include "core/event/EventSystem.h"
#include "engine/Transform.h"
#include "stage/runtime/AreaCheckController.h"
#include "stage/runtime/JumpSceneController.h"
#include "stage/runtime/LinkSceneFixture.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr int kSecond = 60;
enum Id {
    kClock = 2,
    kPendulum = 3,
    kCandleA = 4,
    kCandleB = 5,
    kCandleC = 6,
    kDoor = 7,
    kPortrait = 8,
    kNiche = 10,
    kDust = 11
};

class HallScenePlayTest : public LinkSceneFixture {
protected:
    void SetUp() override {
        LinkSceneFixture::SetUp();
        std::ifstream file(std::string(QUORVANE_SOURCE_DIR) + "/content/stages/StageData1_2_Enter.json");
        std::stringstream text;
        text << file.rdbuf();
        stage = StageData::FromJson(text.str());
        ASSERT_NE(stage, nullptr);
        jumps = Vantrel::EventSystem::S().Register(
            Vantrel::GEID::JumpScene, [this](int, const Vantrel::EventParams& p) {
                if (!p.empty())
                    if (const auto* entry = std::any_cast<JumpSceneData>(&p[0]))
                        jumpedTo = entry->Scene.value_or("");
            });
        tokens.push_back(jumps);
        Build("Scene_Enter");
        Panel({{"Enter", group}});
        group->OpenScene();
    }
    // What a single tap on the object does.
    void Tap(int id) {
        const auto& clicks = stage->ClickDataMap[id].AllClickDataMap;
        for (const auto& [index, entry] : clicks)
            if (entry.StateIndex == Live(id)) return Turn(id, entry.SelfTargetState);
    }
    int Counter() { return stage->CounterDataMap[1].InitValue; }

    Vantrel::ListenerToken jumps{};
    std::string jumpedTo;
};

TEST_F(HallScenePlayTest, SceneFileIsWellFormedForTheSceneContainer) {
    EXPECT_EQ(stage->Scene.value_or(""), "Enter");
    EXPECT_EQ(stage->Chapter, 1);
    EXPECT_EQ(stage->StageID, 2);
    std::set<int> seen;
    for (const auto& [id, base] : stage->BaseDataMap) {
        EXPECT_EQ(id, base.ID);
        EXPECT_TRUE(base.parentObjectID == -1 || seen.contains(base.parentObjectID))
            << id << " before its parent";
        seen.insert(id);
        EXPECT_NE(Obj(id), nullptr);
    }
    std::set<std::string> kinds;
    for (const auto& [id, go] : group->gamingObjectMap)
        for (const IController* c : go->GetComponents<IController>())
            kinds.insert(c->TypeName());
    for (const char* kind :
         {"TriggerOtherController", "TimeCtrlController", "TweenController", "AudioController",
          "TriggerCounterController", "JudgeJumpController", "EffectController", "AcceptTriggerController",
          "AreaCheckController", "JumpSceneController"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

TEST_F(HallScenePlayTest, PendulumSwingsBetweenItsTwoStates) {
    app.Step(kSecond);
    EXPECT_EQ(Live(kPendulum), 1);
    app.Step(kSecond * 2);
    EXPECT_EQ(Live(kPendulum), 2);
    app.Step(kSecond * 2);
    EXPECT_EQ(Live(kPendulum), 1);
}

TEST_F(HallScenePlayTest, PlayThroughFromTheCandlesToTheStudy) {
    Tap(kDoor);
    EXPECT_EQ(Live(kDoor), 4) << "locked: the door rattles";
    app.Step(kSecond);
    EXPECT_EQ(Live(kDoor), 0);

    Tap(kCandleA);
    Tap(kCandleB);
    EXPECT_EQ(Counter(), 2);
    EXPECT_FALSE(Obj(kCandleC)->activeInHierarchy()) << "hidden in the niche behind the portrait";

    // The portrait dragged right, close to its hook; released there, the hook check hangs it.
    Obj(kPortrait)->transform()->SetLocalPosition({225, 330, 0});
    app.Step(2);
    EXPECT_EQ(Live(kPortrait), 1);
    EXPECT_EQ(Live(kNiche), 1);
    EXPECT_TRUE(Obj(kCandleC)->activeInHierarchy());
    EXPECT_EQ(Obj(kPortrait)->transform()->localPosition(), Engine::Vec3(240, 330, 0));

    Tap(kCandleC);
    EXPECT_EQ(Counter(), 3);
    EXPECT_EQ(Live(kClock), 1) << "the third candle makes the clock strike";
    Tap(kCandleC);
    EXPECT_EQ(Counter(), 3);

    // The strike ends the clock's wait once its chime has played 1.5 s (the chime's clip is not loaded here).
    Turn(kClock, 2);
    Tap(kDoor);
    EXPECT_EQ(Live(kDoor), 3) << "unlocking";
    app.Step(kSecond + 6);
    EXPECT_EQ(Live(kDoor), 5) << "burst open";
    EXPECT_EQ(Live(kDust), 1);
    app.Step(kSecond * 2);
    EXPECT_EQ(Live(kDust), 3);
    EXPECT_FALSE(stage->ShowDataMap[kDust].AllShowDataMap.find(3)->second.Show);
    EXPECT_EQ(Obj(kDoor)->transform()->localPosition(), Engine::Vec3(0, -40, 0));
    EXPECT_EQ(group->transform()->localPosition(), Engine::Vec3(0, 0, 0)) << "the shake put the hall back";

    Tap(kDoor);
    EXPECT_EQ(jumpedTo, "Study");
    app.Step(kSecond / 2);
    EXPECT_EQ(Live(kDoor), 7) << "open, without the burst's shake and sound";
    EXPECT_EQ(stage->EffectDataMap[kDoor].AllEffectDataMap.size(), 2u);
    for (const auto& [index, effect] : stage->EffectDataMap[kDoor].AllEffectDataMap)
        EXPECT_NE(effect.StateIndex, 7);
    EXPECT_FALSE(stage->AudioDataMap[kDoor].AllAudioDataMap.contains(7));
    jumpedTo.clear();
    Tap(kDoor);
    EXPECT_EQ(jumpedTo, "Study") << "ready to be entered again";
}

} // namespace
