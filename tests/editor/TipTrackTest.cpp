// The hint-path walk over a hand-made scene: a chain through trigger links, clicks, judge jumps, timers and
// tweens, loops that end instead of recursing, and the walk's empty starts.
#include "editor/TipTrack.h"
#include "editor/StageMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Labels = std::vector<std::string>;

class TipTrackTest : public ::testing::Test {
protected:
    void SetUp() override { StageMgr::S().m_StageData = std::make_shared<StageData>(); }
    void TearDown() override { StageMgr::DisposeIfMade(); }

    static StageData& Doc() { return *StageMgr::S().m_StageData; }
    static void Click(int item, int key, int state, int selfTarget) {
        CLickData& click = Doc().ClickDataMap[item].AllClickDataMap[key];
        click.StateIndex = state;
        click.SelfTargetState = selfTarget;
    }
    static void Link(int item, int key, int target, int targetState, int state) {
        TriggerOtherData& link = Doc().TriggerOtherDataMap[item].AllTriggerOtherDataMap[key];
        link.TriggerID = target;
        link.TargetIndex = targetState;
        link.StateIndex = state;
    }

    TipTrack track;
};

TEST_F(TipTrackTest, AChainIsLabelledStepByStepBackwardsFromTheAnswerClick) {
    Click(1, 0, 1, 2);
    Link(2, 0, 1, 1, 3);
    Click(2, 0, 0, 3);
    JudgeJumpData& judge = Doc().JudgeJumpDataMap[2].AllJudgeJumpDataMap[0];
    judge.SuitIndex = 0;
    judge.StateIndex = 5;
    judge.CheckID = 4;
    judge.FitState = 1;
    TimeCtrlData& timer = Doc().TimeCtrlDataMap[4].AllTimeCtrlDataMap[0];
    timer.TargetState = 1;
    timer.StateIndex = 0;
    TweenData& tween = Doc().TweenDataMap[2].AllTweenDataMap[0];
    tween.SelfState = 0;
    tween.StateIndex = 4;

    EXPECT_EQ(track.SearchAnswerClick(1, 0),
              (Labels{"AnswerClick_1", "TriggerOther_ID2_TriggerID1_State3", "Click_id2_状态0",
                      "JudgeJump_2_5", "TimeCtrl_4_0", "Tween_2_4"}));
    // The tracer keeps nothing of it.
    EXPECT_TRUE(track.pathMap.empty());
}

TEST_F(TipTrackTest, OnlyTheFirstClickAtOrAboveTheStateIsFollowed) {
    Click(1, 0, 0, 7);
    Click(1, 1, 2, 7);
    Click(1, 2, 3, 7);
    EXPECT_EQ(track.SearchAnswerClick(1, 1), Labels{"AnswerClick_2"});
}

TEST_F(TipTrackTest, EntriesLeadingBackToAStateAlreadySoughtEndTheTrace) {
    // A click whose target state is its own state.
    Click(1, 0, 1, 1);
    EXPECT_EQ(track.SearchAnswerClick(1, 0), (Labels{"AnswerClick_1", "Click_id1_状态1"}));

    // Two items that bring each other into the states they need.
    Doc().ClickDataMap.clear();
    Click(5, 0, 1, 9);
    Link(6, 0, 5, 1, 3);
    Link(5, 0, 6, 3, 1);
    EXPECT_EQ(track.SearchAnswerClick(5, 0), (Labels{"AnswerClick_1", "TriggerOther_ID6_TriggerID5_State3",
                                                     "TriggerOther_ID5_TriggerID6_State1"}));
    // Each trace starts with nothing visited.
    EXPECT_EQ(track.SearchAnswerClick(5, 0).size(), 3u);
}

TEST_F(TipTrackTest, EmptyStartsTraceNothing) {
    Link(2, 0, 1, 1, 3);
    EXPECT_TRUE(track.SearchAnswerClick(1, 0).empty()); // item 1 has no clicks
    EXPECT_TRUE(track.CheckPath(1, 1, -1).empty());
    EXPECT_EQ(track.CheckPath(1, 1, 1), Labels{"TriggerOther_ID2_TriggerID1_State3"});
}

} // namespace
