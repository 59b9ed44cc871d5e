// The draw-line countdown: its texts, the table values it reads, its ticks on the heads-up panel, where it
// stops, and the added time after a time-out.
#include "minigames/MiniGameFixture.h"

#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "minigames/drawline/CountDown.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/frame/SubGameOverPanel.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

// Checks how seconds become the label's text and how a table value becomes seconds, then watches
// the countdown inside a started game. The game tests publish a one-row mission table through
// Begin, step frames of one second each, and read back the label and the game state held by
// GameMgr. The cat starts held, so the clock and not a fall decides the outcome. After a time-out
// the tests go on to the result panel, whose button adds time and resumes the same game.
TEST(CountDownText, MinutesUnpaddedSecondsPaddedRedAtThirtyAndBelow) {
    // The red limit passed below is 30 and is inclusive. Minutes wrap at the hour: 3665 s is 61
    // minutes and 5 seconds, and the text keeps 61 % 60 = 1, so it reads 1:05.
    const std::pair<int, const char*> cases[] = {
        {64, "<color=white>1:04</color>"},   {59, "<color=white>0:59</color>"},
        {31, "<color=white>0:31</color>"},   {30, "<color=red>0:30</color>"},
        {9, "<color=red>0:09</color>"},      {0, "<color=red>0:00</color>"},
        {600, "<color=white>10:00</color>"}, {3665, "<color=white>1:05</color>"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CountDown::Text(seconds, 30), text) << seconds;
}

TEST(CountDownText, TableValuesAreWholeSecondsOrNothing) {
    // Blanks around a number are ignored, and text of blanks alone counts as 0. A fraction, a
    // stray letter or a number too large for an int gives no value at all, not a partly read one.
    const std::pair<const char*, std::optional<int>> cases[] = {{"60", 60},
                                                                {" 7 ", 7},
                                                                {"", 0},
                                                                {"   ", 0},
                                                                {"-5", -5},
                                                                {"1.5", std::nullopt},
                                                                {"abc", std::nullopt},
                                                                {"6o", std::nullopt},
                                                                {"99999999999", std::nullopt}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(CountDown::WholeSeconds(text), seconds) << '"' << text << '"';
}

// A started game whose cat is held, its clock stepped a second a frame.
class CountDownPanelTest : public MiniGameFixture {
protected:
    void Begin(std::optional<std::string> limit, const std::string& addTime = "10") {
        Mission mission;
        mission.limitTime = std::move(limit);
        // The table must be out before the start, which takes its row from it. A test may call
        // Begin again for a fresh game under another limit.
        PublishTables({mission}, addTime);
        StartHeld();
    }
    void Seconds(int count) { app().Step(count, 1.0); }
    std::string Text() const { return Hud()->countDownTxt->text(); }
    GameState State() const { return GameMgr::S().GameState(); }
    // Callers use the result without a null check, so they first make sure that the game is over
    // and the panel has been opened.
    SubGameOverPanel* Result() const {
        return dynamic_cast<SubGameOverPanel*>(
            Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::SubGameOverPanel));
    }
};

TEST_F(CountDownPanelTest, ALimitOf65CountsDownToALossAndStops) {
    Begin("65");
    EXPECT_EQ(Text(), "") << "nothing is written at opening";
    Seconds(1);
    EXPECT_EQ(Text(), "<color=white>1:04</color>");
    Seconds(34);
    EXPECT_EQ(Text(), "<color=red>0:30</color>");
    // 1 + 34 + 29 = 64 of the 65 seconds are gone here, so the game must still run with one second
    // left; only the next tick loses it.
    Seconds(29);
    EXPECT_EQ(State(), GameState::Gaming);
    Seconds(1);
    EXPECT_EQ(Text(), "<color=red>0:00</color>");
    EXPECT_EQ(State(), GameState::Over);
    EXPECT_FALSE(GameMgr::S().subGamingData->bPass);
    // A marker text: a late tick would overwrite it, while a label still at 0:00 could not tell a
    // stopped clock from one that keeps writing zero.
    Hud()->countDownTxt->SetText("stopped");
    Seconds(3);
    EXPECT_EQ(Text(), "stopped") << "no tick follows";
}

TEST_F(CountDownPanelTest, TheGoalsTouchStopsTheCountdownSoAWinIsNeverALoss) {
    Begin("3");
    Seconds(2);
    // The touch stops the clock at once, but the game ends only after the goal's delay. In between
    // the state is still Gaming with 1 of 3 seconds left, where one more tick would mean a loss.
    Cat()->EnterUp(0);
    Seconds(1);
    EXPECT_EQ(Text(), "<color=red>0:01</color>");
    EXPECT_EQ(State(), GameState::Gaming) << "the last second does not lose the game";
    Seconds(5);
    EXPECT_EQ(State(), GameState::Over);
    EXPECT_TRUE(GameMgr::S().subGamingData->bPass);
    EXPECT_EQ(Text(), "<color=red>0:01</color>");
}

TEST_F(CountDownPanelTest, OverFromAnotherRuleStopsTheCountdown) {
    Begin("60");
    Seconds(1);
    GameMgr::S().GameState(GameState::Over);
    Seconds(3);
    EXPECT_EQ(Text(), "<color=white>0:59</color>");
}

TEST_F(CountDownPanelTest, ALimitThatIsNoWholeNumberIsLoggedAndLimitsNothing) {
    for (const std::optional<std::string>& limit :
         {std::optional<std::string>("1.5"), std::optional<std::string>()}) {
        // Drops the first pass's message, which would otherwise be found in the second pass, where
        // a missing limit must log nothing.
        console->Clear();
        Begin(limit);
        Seconds(3);
        EXPECT_EQ(Text(), "");
        EXPECT_EQ(State(), GameState::Gaming);
        EXPECT_EQ(console->Contains("LimitTime \"1.5\" is no whole number"), limit.has_value());
    }
}

TEST_F(CountDownPanelTest, AfterATimeOutTheAddedTimeIsOfferedOnceAndPlayResumes) {
    Begin("2");
    Seconds(2);
    ASSERT_EQ(State(), GameState::Over);
    EXPECT_EQ(Hud()->AddTimeOnOffer(), 10);
    ASSERT_TRUE(Shown(int(Vantrel::UIID::SubGameOverPanel)));
    EXPECT_TRUE(Result()->addTimeBtn->gameObject()->activeSelf());
    EXPECT_EQ(Result()->addTimeTxt->text(), "+10 s");

    Result()->addTimeBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(int(Vantrel::UIID::SubGameOverPanel)));
    EXPECT_FALSE(Shown(int(Vantrel::UIID::GameOverToast)));
    EXPECT_EQ(State(), GameState::Gaming);
    EXPECT_TRUE(SystemMgr::S().bRunning) << "play resumes";
    EXPECT_EQ(Text(), "<color=red>0:10</color>") << "the time left is replaced";
    // Resuming released the cat. It is held again so that a fall cannot end the game before the
    // clock does; the ticks go on while the systems are paused.
    SystemMgr::S().SetPause(true);
    Seconds(1);
    EXPECT_EQ(Text(), "<color=red>0:09</color>") << "the tick runs again";
    // 10 - 1 - 9 = 0: a second time-out in the same game, which must bring no second offer.
    Seconds(9);
    ASSERT_EQ(State(), GameState::Over);
    EXPECT_EQ(Hud()->AddTimeOnOffer(), 0);
    EXPECT_FALSE(Result()->addTimeBtn->gameObject()->activeSelf()) << "once per game";
}

TEST_F(CountDownPanelTest, AddedTimeThatIsNoWholeNumberIsLoggedAndNotOffered) {
    Begin("1", "ten");
    Seconds(1);
    ASSERT_EQ(State(), GameState::Over);
    EXPECT_EQ(Hud()->AddTimeOnOffer(), 0);
    EXPECT_FALSE(Result()->addTimeBtn->gameObject()->activeSelf());
    // The button is hidden, so the event is sent directly. The label still at 0:00 shows that the
    // unreadable value added nothing.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddTime);
    EXPECT_TRUE(console->Contains("AddTime \"ten\" is no whole number"));
    EXPECT_EQ(Text(), "<color=red>0:00</color>");
}

} // namespace
} // namespace MiniGameTest
