// A side mission ends once: a rule that fires after the game is over, left or not started changes nothing.
#include "minigames/MiniGameFixture.h"

#include "core/event/EventSystem.h"
#include "minigames/frame/MiniGameEnd.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

class MiniGameEndTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        if (IsSkipped()) return;
        // The listener captures this fixture, and the event system lives longer than the fixture
        // does, so TearDown has to take it out again.
        m_Token = Vantrel::EventSystem::S().Register(Vantrel::GEID::GameOver,
                                                     [this](int, const Vantrel::EventParams&) { ++overs; });
    }
    void TearDown() override {
        // A token of 0 means that SetUp was skipped before it registered; the framework runs
        // TearDown even then.
        if (m_Token) Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameOver, m_Token);
        MiniGameFixture::TearDown();
    }
    int overs = 0;

private:
    Vantrel::ListenerToken m_Token = 0;
};

TEST_F(MiniGameEndTest, OverIsSetOnlyWhileTheGameIsPlayed) {
    StartHeld();
    EXPECT_TRUE(MiniGameEnd::Over());
    // The first call has already moved the game out of play, so the second is refused and sends no
    // further GameOver.
    EXPECT_FALSE(MiniGameEnd::Over());
    EXPECT_EQ(overs, 1);
    StageDataMgr::S().ExitToTitle();
    EXPECT_FALSE(MiniGameEnd::Over()) << "left for the title";
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
    EXPECT_EQ(overs, 1);
}

TEST_F(MiniGameEndTest, AWinPausesAtOnceAndEndsAfterItsDelayUnlessTheGameEndedMeanwhile) {
    StartHeld();
    // StartHeld leaves the systems paused. They are released here so that the check on bRunning
    // below shows a pause made by Win.
    SystemMgr::S().SetPause(false);
    MiniGameEnd::Win(1.5f);
    EXPECT_TRUE(GameMgr::S().subGamingData->bPass);
    EXPECT_FALSE(SystemMgr::S().bRunning);
    // Just past the delay of 1.5 s, so the end must have come by itself.
    StepSeconds(1.6);
    EXPECT_EQ(overs, 1);

    StartHeld();
    MiniGameEnd::Win(1.5f);
    EXPECT_TRUE(MiniGameEnd::Over()) << "another rule first";
    // The delayed end of Win falls due in this wait and finds the game already over, so the count
    // stays at 2: one end for each game.
    StepSeconds(1.6);
    EXPECT_EQ(overs, 2) << "the win's delay ends nothing more";
}

} // namespace
} // namespace MiniGameTest
