// The rating panel: the stars, confirm and skip, the feedback box's close, and the review started by five
// stars outliving the panel.
#include "frontend/menus/RatingTestApp.h"

#include "engine/sdk/StoreReview.h"

#include <gtest/gtest.h>

#include <vector>

using RatingTest::RatingTestApp;

namespace {

// The tests press the panel's real buttons and read back the lit stars, the feedback box and
// whether the panel is still shown. Pressing a star sets the rating, and confirm then takes one of
// two ways: below five it opens the box inside the panel, at five it closes the panel and starts
// the review. The review needs further frames, so the app must be stepped before its end can be
// seen.
class EvaluatePanelTest : public ::testing::Test {
protected:
    // Presses the button (its click sound is checked by the play test, which has the packaged sounds).
    void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }
    // Stars are numbered from 1 as the player sees them, while the list starts at 0.
    void PressStar(EvaluatePanel& panel, int star) { Press(panel.starBtnList.at(star - 1).get()); }

    RatingTestApp test;
};

TEST_F(EvaluatePanelTest, StarsAndConfirmEitherShowTheFeedbackBoxOrLeaveForTheReview) {
    struct Case {
        const char* what;
        std::vector<int> stars;
        int lit;
        bool boxShown; // after confirm
        bool open;     // after confirm
    };
    // The last star pressed is the rating, neither the highest nor a sum: 5 then 2 lights two
    // stars, and 5 twice stays at 5. Confirm without a star counts as a low rating and opens the
    // box.
    const Case cases[] = {
        {"no star", {}, 0, true, true},
        {"fifth then second", {5, 2}, 2, true, true},
        {"second then fourth", {2, 4}, 4, true, true},
        {"fifth", {5}, 5, false, false},
        {"fifth twice", {5, 5}, 5, false, false},
    };
    for (const Case& c : cases) {
        EvaluatePanel* panel = test.Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->starBtnList.size(), 5u);
        EXPECT_EQ(RatingTestApp::Lit(*panel), 0) << c.what;
        EXPECT_FALSE(RatingTestApp::BoxShown(*panel)) << c.what;
        for (int star : c.stars)
            PressStar(*panel, star);
        EXPECT_EQ(RatingTestApp::Lit(*panel), c.lit) << c.what;
        EXPECT_EQ(panel->starSum, c.lit) << c.what;
        // The lit stars must be the first ones without gaps. For a rating of 2, indexes 0 and 1
        // are on and 2 to 4 are off, which the count alone would not show.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(panel->starBtnList[i]->transform()->GetChild(0)->gameObject()->activeSelf(), i < c.lit)
                << c.what << ": the first stars light, star " << i + 1;
        Press(panel->fillBtn.get());
        EXPECT_EQ(RatingTestApp::BoxShown(*panel), c.boxShown) << c.what;
        EXPECT_EQ(test.Shown(), c.open) << c.what;
        // The cases share one app, so each ends with the panel closed and a few frames run before
        // the next one opens it.
        test.mgr().ClosePanel(Vantrel::UIID::EvaluatePanel);
        test.app().Step(4);
    }
}

TEST_F(EvaluatePanelTest, FiveStarsCloseAtOnceAndTheReviewRunsOnAfterwards) {
    EvaluatePanel* panel = test.Open();
    ASSERT_NE(panel, nullptr);
    PressStar(*panel, 5);
    Press(panel->fillBtn.get());
    EXPECT_FALSE(test.Shown()) << "closed before the review has answered";
    EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Info, "OpenAndroidReview Start!"));
    // No frame has run since the press, so the review has been announced but not yet launched.
    EXPECT_EQ(Engine::StoreReview::Current().launches(), 0);
    EXPECT_FALSE(test.log.Contains("OpenAndroidReview End!"));
    ASSERT_TRUE(test.app().StepUntil([&] { return test.log.Contains("OpenAndroidReview End!"); }, 10));
    EXPECT_EQ(Engine::StoreReview::Current().launches(), 1);
}

TEST_F(EvaluatePanelTest, SkipAndTheBoxsCloseCloseTheWholePanel) {
    EvaluatePanel* panel = test.Open();
    ASSERT_NE(panel, nullptr);
    Press(panel->skipBtn.get());
    EXPECT_FALSE(test.Shown());

    panel = test.Open();
    PressStar(*panel, 3);
    Press(panel->fillBtn.get());
    ASSERT_TRUE(RatingTestApp::BoxShown(*panel));
    Press(panel->emailPanel->closeBtn.get());
    EXPECT_FALSE(test.Shown());
    EXPECT_FALSE(RatingTestApp::BoxShown(*panel)) << "the box closes with the panel";

    panel = test.Open();
    EXPECT_EQ(panel->starSum, 0) << "the stars are not kept between openings";
    EXPECT_EQ(RatingTestApp::Lit(*panel), 0);
    EXPECT_FALSE(RatingTestApp::BoxShown(*panel));
    // The log is not cleared in this test, so this covers all three openings, including the
    // confirm with three stars.
    EXPECT_FALSE(test.log.Contains("OpenAndroidReview Start!")) << "no review without five stars";
}

} // namespace
