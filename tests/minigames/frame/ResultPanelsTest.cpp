// The side-mission result, the lose toast and the coin flight of the heads-up panel.
#include "minigames/MiniGameFixture.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "minigames/frame/GameOverToast.h"
#include "minigames/frame/SubGameOverPanel.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

using Vantrel::UIID;

// Brings a game to its end in one step and reads the two panels that follow: the result panel
// after every end, and on top of it the toast after a loss.
class ResultPanelsTest : public MiniGameFixture {
protected:
    // A started game ended at once, won or lost.
    void End(bool pass) {
        StartHeld();
        // Set after the start and before the state change, because the result panel opens during
        // that change and shows the win or the loss from this flag.
        GameMgr::S().subGamingData->bPass = pass;
        GameMgr::S().GameState(GameState::Over);
    }
    template <class T> T* Panel(UIID id) const {
        // Gives null for a panel of another type. The tests use the result without a check, so the
        // panel must have been opened first.
        return dynamic_cast<T*>(Vantrel::UIMgr::S().GetPanelLoaded(id));
    }
    SubGameOverPanel* Result() const { return Panel<SubGameOverPanel>(UIID::SubGameOverPanel); }
    GameOverToast* Toast() const { return Panel<GameOverToast>(UIID::GameOverToast); }
};

TEST_F(ResultPanelsTest, AWinShowsTheWinAndTheCoins) {
    // Set before the end, since the panel's text is read right after it opens.
    player->GoldCoin = 7;
    End(true);
    ASSERT_TRUE(Shown(int(UIID::SubGameOverPanel)));
    EXPECT_TRUE(Result()->winGo->activeSelf());
    EXPECT_FALSE(Result()->loseGo->activeSelf());
    EXPECT_EQ(Result()->titleText->text(), "You made it!");
    EXPECT_EQ(Result()->coinTxt->text(), "7");
    EXPECT_FALSE(Result()->addTimeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(int(UIID::GameOverToast)));
}

TEST_F(ResultPanelsTest, ALossOpensTheToastWithTheRowsProp) {
    End(false);
    EXPECT_TRUE(Result()->loseGo->activeSelf());
    EXPECT_EQ(Result()->titleText->text(), "Not this time");
    ASSERT_TRUE(Shown(int(UIID::GameOverToast)));
    GameOverToast* toast = Toast();
    ASSERT_NE(toast->propImg->sprite(), nullptr);
    EXPECT_EQ(toast->propImg->sprite()->name(), "Lamp");
    EXPECT_FALSE(toast->findGo->activeSelf());
    EXPECT_EQ(toast->tipText->text(), "Try again!");
    // The toast opens at scale zero and grows to full size, so the size is checked once before any
    // frame has run and once after the growth is over.
    EXPECT_FLOAT_EQ(toast->transform()->localScale().x, 0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(toast->transform()->localScale().x, 1.0f);

    // The toast lies over the result panel. Closing it must leave that panel open, since its
    // buttons are the way on from here.
    toast->backBtn->onClick().Invoke();
    EXPECT_FALSE(Shown(int(UIID::GameOverToast)));
    EXPECT_TRUE(Shown(int(UIID::SubGameOverPanel)));
}

TEST_F(ResultPanelsTest, TheToastChecksItsArguments) {
    End(false);
    // The loss has already opened the toast with good arguments. It is closed so that each pass of
    // the loop opens it afresh with bad ones.
    Vantrel::UIMgr::S().ClosePanel(UIID::GameOverToast);
    // An empty list, a list of two and a list of three, all holding ints where a picture is
    // wanted. Each must end in the log line, a hidden picture and the default tip, not in an
    // exception from the cast.
    const std::vector<std::vector<std::any>> bad = {
        {}, {std::any(1), std::any(2)}, {std::any(1), std::any(2), std::any(3)}};
    for (const auto& args : bad) {
        // Cleared in each pass, so that the message found belongs to this list and not to the one
        // before.
        console->Clear();
        Vantrel::UIMgr::S().OpenPanel(UIID::GameOverToast, args);
        EXPECT_TRUE(console->Contains("GameOverToast: no prop picture")) << args.size();
        EXPECT_FALSE(Toast()->propImg->enabled());
        EXPECT_EQ(Toast()->tipText->text(), "Try again!");
        Vantrel::UIMgr::S().ClosePanel(UIID::GameOverToast);
    }
}

TEST_F(ResultPanelsTest, APropWithoutAPictureIsLoggedAndTheToastShowsNone) {
    Mission mission;
    mission.prop = "Kite";
    // The row must be published before the game starts, because the prop's name comes from the
    // mission row in play.
    PublishTables({mission});
    End(false);
    // The result panel looks the picture up and logs the miss. The toast still opens, only with
    // its picture switched off.
    EXPECT_TRUE(console->Contains("SubGameOverPanel: no picture \"Kite\" in SubMissionAtlas"));
    EXPECT_TRUE(Shown(int(UIID::GameOverToast)));
    EXPECT_FALSE(Toast()->propImg->enabled());
}

TEST_F(ResultPanelsTest, RetryPlaysAgainUntilTheFreePlaysAreUsedAndLeaveGoesToTheTitle) {
    Mission mission;
    // Two free plays: after the first retry the play count is 2, which uses them up, so the second
    // retry must be refused.
    mission.freeSum = 2;
    PublishTables({mission});
    End(false);
    Result()->retryBtn->onClick().Invoke();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_FALSE(Shown(int(UIID::SubGameOverPanel)));
    EXPECT_EQ((*player->submissionData.submissionDataMap[1])[1].FreePlayTime, 2);

    GameMgr::S().GameState(GameState::Over);
    console->Clear();
    Result()->retryBtn->onClick().Invoke();
    // The tests have no such panel, so the log line about the missing one is the sign that it was
    // asked for. The refused retry leaves the state at Over and the count at 2.
    EXPECT_TRUE(console->Contains("No find panel:AddHPPanel")) << "the add-HP offer instead";
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over);
    EXPECT_EQ((*player->submissionData.submissionDataMap[1])[1].FreePlayTime, 2);

    console->Clear();
    // Leaving clears the game state and closes both the game's own panel and the result, again
    // seen beside a request for a panel that the log reports missing.
    Result()->leaveBtn->onClick().Invoke();
    EXPECT_TRUE(console->Contains("No find panel:StandbyPanel"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
    EXPECT_FALSE(Shown(int(UIID::DrawLinePanel)));
    EXPECT_FALSE(Shown(int(UIID::SubGameOverPanel)));
}

TEST_F(ResultPanelsTest, PickedCoinsFlyToTheCoinCountWhichShowsTheTotalAfterEach) {
    StartHeld();
    DrawLinePanel* hud = Hud();
    Engine::GameObject* first = MapChild("Coin1");
    Engine::GameObject* second = MapChild("Coin2");
    // A send without arguments and one with an int in place of a coin object must both be ignored,
    // without an exception or a flight.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddCoinWithTween);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddCoinWithTween, {std::any(42)});
    // The total is raised before each send, because an arriving coin shows the total of that
    // moment and not the one at its take-off.
    player->GoldCoin = 1;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddCoinWithTween, {std::any(first)});
    StepSeconds(0.15);
    player->GoldCoin = 2;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddCoinWithTween, {std::any(second)});
    // Each coin moves to the end of its parent's children as it takes off, and later siblings are
    // drawn over earlier ones. The first coin was last until the second pushed it to the place
    // before.
    EXPECT_EQ(first->transform()->GetSiblingIndex(), first->transform()->parent()->childCount() - 2);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), second->transform()->parent()->childCount() - 1)
        << "the latest coin is drawn on top";
    // The first coin has now flown for 0.35 s and has arrived; the second has flown for 0.2 s and
    // is still on its way. The text already reads 2, the current total, though only one coin has
    // landed.
    StepSeconds(0.2);
    EXPECT_EQ(hud->coinTxt->text(), "2");
    EXPECT_FALSE(first->GetComponent<Engine::Image>()->enabled());
    EXPECT_TRUE(second->GetComponent<Engine::Image>()->enabled()) << "still flying";
    StepSeconds(0.2);
    EXPECT_FALSE(second->GetComponent<Engine::Image>()->enabled());
    // World positions are compared, since the coin and the counter hang under different parents
    // and their local positions have no common origin.
    const Engine::Vec3 at = second->transform()->position();
    const Engine::Vec3 count = hud->coinTxt->transform()->position();
    EXPECT_NEAR(at.x, count.x, 0.5f);
    EXPECT_NEAR(at.y, count.y, 0.5f);
    EXPECT_TRUE(second->activeSelf()) << "the coin stays where it arrived";
}

} // namespace
} // namespace MiniGameTest
