// The pointing hand: placed over its target with the offset, pulsing on real time over one target and
// sliding on scaled time between two.
#include "guide/panels/GuideHandPanel.h"
#include "../OverlayFixture.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vantrel::UIID;

namespace GuideTest {
namespace {

class HandPanel : public OverlayFixture {
protected:
    // The time scale is global, so a test that paused the game would otherwise leave the following
    // ones frozen.
    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        OverlayFixture::TearDown();
    }
    // The arguments are the offset as "x|y" text, then one finder for each target. It also sets
    // the member that the helpers below read, so it must be called before them.
    GuideHandPanel* OpenHand(const std::vector<std::any>& args) {
        hand = Open<GuideHandPanel>(UIID::GuideHandPanel, args);
        return hand;
    }
    Engine::Transform& Hand() const { return *hand->m_HandGo->transform(); }
    Engine::Vec2 At() const { return Hand().position().xy(); }
    float Scale() const { return Hand().localScale().x; }
    // The smallest and largest scale over the frames.
    std::pair<float, float> ScaleRange(int frames) {
        float low = 10.0f, high = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            low = std::min(low, Scale());
            high = std::max(high, Scale());
        }
        return {low, high};
    }

    GuideHandPanel* hand = nullptr;
};

TEST_F(HandPanel, OverOneTargetItStandsAtTheOffsetAndPulsesAlsoWhilePaused) {
    ASSERT_NE(OpenHand({std::string("0|80"), Finder("Btn")}), nullptr);
    EXPECT_EQ(hand->transform()->localPosition().z, -1000.0f);
    ASSERT_EQ(hand->finderPosList.size(), 1u);
    const Engine::Vec2 target = Node("Btn")->position().xy();
    EXPECT_EQ(hand->finderPosList[0], target);
    EXPECT_NEAR(At().x, target.x, 0.01f);
    EXPECT_NEAR(At().y, target.y + 80.0f, 0.01f) << "80 units above the target's pivot";
    EXPECT_EQ(Hand().localPosition().z, 0.0f);

    Frames(2);
    const auto [low, high] = ScaleRange(60);
    EXPECT_NEAR(high, 1.2f, 0.02f);
    EXPECT_NEAR(low, 1.0f, 0.02f);
    // With the 2 and 60 frames before, this makes 91, about a second and a half: one full pulse
    // and the rising half of the next.
    Frames(29);
    EXPECT_NEAR(Scale(), 1.2f, 0.03f) << "at the top half a second into a second";

    Engine::Time::setTimeScale(0.0f);
    // Sixty frames span one whole pulse, so both ends must turn up again although scaled time
    // stands still.
    const auto [pausedLow, pausedHigh] = ScaleRange(60);
    EXPECT_NEAR(pausedLow, 1.0f, 0.03f) << "the pulse runs on real time";
    EXPECT_NEAR(pausedHigh, 1.2f, 0.03f);
    EXPECT_NEAR(At().y, target.y + 80.0f, 0.01f);
}

TEST_F(HandPanel, ClosingHoldsThePulseAndTheNextOpeningResumesIt) {
    OpenHand({std::string("0|0"), Finder("Btn")});
    Frames(20);
    // A copy of the handle, whose core is compared later to tell a resumed sequence from a newly
    // built one.
    const Engine::Sequence pulse = hand->m_Sequence;
    Vantrel::UIMgr::S().ClosePanel(UIID::GuideHandPanel);
    // The panel stays loaded after closing, so its hand can still be read. Exact equality over 30
    // frames shows that the pulse is halted and not just hidden.
    const float held = Scale();
    Frames(30);
    EXPECT_EQ(Scale(), held);
    OpenHand({std::string("0|0"), Finder("Other")});
    EXPECT_EQ(hand->m_Sequence.core(), pulse.core()) << "the pulse is kept";
    const auto [low, high] = ScaleRange(60);
    EXPECT_LT(low, high);
    EXPECT_NEAR(At().y, Node("Other")->position().y, 0.01f);
}

// The slide runs from the first target plus the offset to the second target without it, in about
// 1.5 seconds.
TEST_F(HandPanel, OverTwoTargetsItSlidesAndOneTargetStopsTheSlide) {
    const Engine::Vec2 first = Node("Btn")->position().xy(), second = Node("Other")->position().xy();
    OpenHand({std::string("0|80"), Finder("Btn"), Finder("Other")});
    ASSERT_EQ(hand->finderPosList.size(), 2u);
    const float start = first.y + 80.0f;
    EXPECT_NEAR(At().y, start, 0.01f);
    Frames(46);
    // From about 380 down to -300 the middle is 40. Were the offset added at the end too, it would
    // be 80, outside the tolerance of 15.
    EXPECT_NEAR(At().y, (start + second.y) * 0.5f, 15.0f) << "halfway after three quarters of a second";
    Frames(50);
    // After 96 frames the slide is about a tenth of a second into its second run, some 45 units
    // below the start.
    EXPECT_GT(At().y, start - 100.0f) << "back from the start once the second was reached";

    // Frozen with the game's time scale at 0.
    Engine::Time::setTimeScale(0.0f);
    const float frozen = At().y;
    Frames(30);
    EXPECT_EQ(At().y, frozen);
    // Time must run again before the next opening, or a slide that was still alive would stand
    // still and pass the check below.
    Engine::Time::setTimeScale(1.0f);

    OpenHand({std::string("0|80"), Finder("Btn")});
    Frames(60);
    EXPECT_NEAR(At().y, start, 0.01f) << "the slide stopped";
    EXPECT_TRUE(hand->m_Sequence.IsActive()) << "and the hand pulses";
}

// With no target found, the offset itself becomes the hand's world position.
TEST_F(HandPanel, AnOffsetAloneIsAWorldPositionAndOtherArgumentsAddNoTarget) {
    OpenHand({std::string("120|-40")});
    EXPECT_NEAR(At().x, 120.0f, 0.01f);
    EXPECT_NEAR(At().y, -40.0f, 0.01f);
    EXPECT_TRUE(hand->finderPosList.empty());

    // A plain string is no finder and the two finders yield no target, so all three are passed
    // over and the offset applies alone.
    OpenHand({std::string("10|20"), std::string("Btn"), Finder("Nothing"), Finder("Off")});
    EXPECT_TRUE(hand->finderPosList.empty());
    EXPECT_NEAR(At().x, 10.0f, 0.01f);
    EXPECT_NEAR(At().y, 20.0f, 0.01f);

    OpenHand({});
    EXPECT_NEAR(At().x, 10.0f, 0.01f) << "no arguments move nothing";
    // No opening in this test had a target, so nothing ever started the sequence.
    EXPECT_FALSE(hand->m_Sequence.IsActive()) << "and no pulse was made";
}

} // namespace
} // namespace GuideTest
