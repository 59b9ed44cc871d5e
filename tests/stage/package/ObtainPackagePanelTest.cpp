// The items-obtained pop-up built from its layout: its slots, what it adds to the inventory, its timeline to
// CurStageAllCollect, and what it does with bad arguments and an early close.
#include "stage/package/InventoryFixture.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "stage/package/ObtainPackagePanel.h"
#include "support/ConsoleCapture.h"

namespace {

using InventoryTest::InventoryFixture;

class ObtainPackagePanelTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        panel = Build<ObtainPackagePanel>(InventoryTest::LayoutJson("ObtainPackagePanel.prefab"),
                                          "ObtainPackagePanel");
        ASSERT_NE(panel, nullptr);
        panel->PanelInit();
    }

    // The layout's slots stay in the list whether used or not, so only the active ones count as
    // shown.
    int ShownSlots() const {
        int n = 0;
        for (Engine::GameObject* slot : panel->itemList)
            if (slot->activeSelf()) ++n;
        return n;
    }

    // Frames stepped until CurStageAllCollect, or -1.
    int FramesToCollect(int limit) {
        // The event is looked for before each step, so one that is already recorded gives 0. Clear
        // the events before a new round.
        for (int i = 0; i < limit; ++i) {
            if (Count(Vantrel::GEID::CurStageAllCollect) > 0) return i;
            app.Step();
        }
        return -1;
    }

    ObtainPackagePanel* panel = nullptr;
};

TEST_F(ObtainPackagePanelTest, ThreeNamesShowThreeSlotsAddEachOnceAndCollectAfterTheTimeline) {
    // One of the three names is already held. The expected list keeps it in front and gains only
    // the other two, in the order given.
    player->PackageData.PackageList = {"1_2_B"};
    // The panel takes one argument, a vector of names, not one argument per name.
    panel->PanelOpen({std::vector<std::string>{"1_2_A", "1_2_B", "1_2_C"}});
    // All five slots exist from the layout, and the two that are not needed stay hidden.
    EXPECT_EQ(panel->itemList.size(), 5u);
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_EQ(panel->itemList[0]
                  ->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<Engine::Image>()
                  ->sprite()
                  ->name(),
              "1_2_A");
    auto name = [&](int slot) {
        return panel->itemList[slot]->GetComponentInChildren<Engine::Text>()->text();
    };
    EXPECT_EQ(name(0), "Lion key") << "each box names its item";
    EXPECT_EQ(name(1), "Photograph");
    EXPECT_EQ(player->PackageData.PackageList, (std::vector<std::string>{"1_2_B", "1_2_A", "1_2_C"}));
    // The mask is up while the timeline runs and must be down once the event has come.
    EXPECT_TRUE(panel->maskGo->activeSelf());

    // The limit ends the wait if the event never comes. The result is then -1 and fails the lower
    // bound.
    const int frames = FramesToCollect(400);
    // 0.2 s slide, 2 s open box, 0.3 s flight: about 150 frames at 60 fps.
    EXPECT_GE(frames, 145);
    EXPECT_LE(frames, 160);
    EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), 1);
    EXPECT_FALSE(panel->maskGo->activeSelf());
}

TEST_F(ObtainPackagePanelTest, MoreThanFiveNamesAreAllAddedAndFiveShownWithALogLine) {
    TestSupport::ConsoleCapture console;
    // None of these names has a row or a sprite, yet all seven must reach the inventory in order.
    // The five slots limit only what is shown.
    const std::vector<std::string> names{"n1", "n2", "n3", "n4", "n5", "n6", "n7"};
    panel->PanelOpen({names});
    EXPECT_EQ(ShownSlots(), 5);
    EXPECT_EQ(player->PackageData.PackageList, names);
    EXPECT_TRUE(console.Contains("7 items given, all added, only the first 5 shown"));
}

TEST_F(ObtainPackagePanelTest, ArgumentsThatAreNoListAreLoggedAndThePopUpStillEnds) {
    struct Case {
        const char* name;
        std::vector<std::any> args;
        bool logged;
    };
    // Missing arguments pass without a log line, while an argument of the wrong type is logged. In
    // all three cases the pop-up shows no slot and adds nothing.
    const Case cases[] = {
        {"no arguments", {}, false}, {"a text", {std::string("1_2_A")}, true}, {"a number", {7}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::ConsoleCapture console;
        // Without this the event of the previous round would end the wait at once with 0 frames.
        events.clear();
        panel->PanelOpen(c.args);
        EXPECT_EQ(ShownSlots(), 0);
        EXPECT_TRUE(player->PackageData.PackageList.empty());
        EXPECT_EQ(console.Contains("not a list of item names"), c.logged);
        // Above 0 rules out both a timeout, which gives -1, and an event sent during the opening
        // itself.
        EXPECT_GT(FramesToCollect(400), 0);
    }
}

TEST_F(ObtainPackagePanelTest, ClosingEarlyCancelsTheTimerAndTheTweens) {
    // 5 frames, about 0.08 s, fall within the 0.2 s slide, and 60 frames, 1 s, within the 2 s open
    // box. So one round closes during a tween and the other while the timer runs.
    for (int framesBeforeClose : {5, 60}) {
        SCOPED_TRACE(framesBeforeClose);
        events.clear();
        panel->PanelOpen({std::vector<std::string>{"1_2_A"}});
        app.Step(framesBeforeClose);
        panel->PanelClose();
        // -1 means that no timer is pending.
        EXPECT_EQ(panel->openTimer(), -1);
        // 300 frames are 5 s, twice the whole timeline, so anything not cancelled would have sent
        // the event by now.
        app.Step(300);
        EXPECT_EQ(Count(Vantrel::GEID::CurStageAllCollect), 0);
        EXPECT_EQ(ShownSlots(), 0);
    }
}

TEST_F(ObtainPackagePanelTest, WithoutTheOverlayTheFlightEndsAtTheCornerWithALogLine) {
    TestSupport::ConsoleCapture console;
    // The fixture opens no overlay, so there is no button to aim at. The timeline must still
    // finish, with the flight ending at the fallback point.
    panel->PanelOpen({std::vector<std::string>{"1_2_A"}});
    ASSERT_GT(FramesToCollect(400), 0);
    EXPECT_TRUE(console.Contains("no inventory button to fly to"));
    const Engine::Vec3 end = panel->flyTrans->localPosition();
    EXPECT_FLOAT_EQ(end.x, ObtainPackagePanel::kFallbackEnd.x);
    EXPECT_FLOAT_EQ(end.y, ObtainPackagePanel::kFallbackEnd.y);
}

} // namespace
