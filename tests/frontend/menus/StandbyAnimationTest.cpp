// The title's animated scene on the manual clock, built from its content layout: the scrolling layers,
// blinks, the rain's wait, the flip-book, the title's drop and the buttons, and what closing and opening
// again leave running.
#include "core/timer/Timer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/menus/LanguagePanel.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/menus/StandbyPanel.h"
#include "services/i18n/I18NMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Transform;

namespace {

// Canvas units of one frame of scroll at 60 frames per second for the fastest layer, doubled.
constexpr float kSlack = 2.0f * StandbyPanel::kPassLength / 4.0f / 60.0f;

class StandbyAnimationTest : public ::testing::Test {
protected:
    // A small frame, as the play tests use: the layout works in canvas units either way.
    StandbyAnimationTest() : test([](Vantrel::TypeList&) {}, {150, 267}) {
        title = MenuTest::BuildPanel<StandbyPanel>("StandbyPanel");
    }

    Transform* At(const std::string& path) const { return title->transform()->Find(path); }
    float X(const std::string& path) const { return At(path)->localPosition().x; }
    bool Active(const std::string& path) const { return At(path)->gameObject()->activeSelf(); }
    // Steps `seconds` of time in frames of `dt`.
    void Wait(double seconds, double dt = 1.0 / 60.0) {
        test.app().Step(static_cast<int>(seconds / dt + 0.5), dt);
    }
    // The flip-book frames shown.
    std::vector<int> RoleFrames() const {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (Active("Scene/Role/Frame" + std::to_string(i))) shown.push_back(i);
        return shown;
    }
    static size_t LiveTimers() {
        size_t live = 0;
        for (const auto& [id, item] : Vantrel::Timer::TimeItem::s_TimeItemMap)
            if (item->isEnable()) ++live;
        return live;
    }

    FrontendTestApp test;
    StandbyPanel* title = nullptr;
};

TEST_F(StandbyAnimationTest, LayersScrollHalfAndWholePassesAndComeRoundAgain) {
    ASSERT_NE(title, nullptr);
    title->PanelOpen({});
    EXPECT_FLOAT_EQ(X("Scene/Construction0/Tile0"), 0.0f);
    EXPECT_FLOAT_EQ(X("Scene/Construction0/Tile1"), 1500.0f);
    Wait(2.0);
    // Half a pass of the 4-second layers, two ninths of the 9-second one, a tenth of the 20-second one.
    for (const char* layer : {"Construction0", "Inverted", "River"}) {
        EXPECT_NEAR(X(std::string("Scene/") + layer + "/Tile0"), -750.0f, kSlack) << layer;
        EXPECT_NEAR(X(std::string("Scene/") + layer + "/Tile1"), 750.0f, kSlack) << layer;
    }
    EXPECT_NEAR(X("Scene/Construction1/Tile0"), -1500.0f * 2.0f / 9.0f, kSlack);
    EXPECT_NEAR(X("Scene/Construction2/Tile0"), -150.0f, kSlack);
    Wait(2.1);
    // A whole pass: each tile went behind the other and goes on.
    EXPECT_NEAR(X("Scene/Construction0/Tile0"), -1500.0f * 0.1f / 4.0f, kSlack);
    EXPECT_NEAR(X("Scene/Construction0/Tile1") - X("Scene/Construction0/Tile0"), 1500.0f, 0.01f);
    EXPECT_FLOAT_EQ(At("Scene/Construction0/Tile0")->localPosition().y, -40.0f) << "y kept";
    Wait(4.0);
    EXPECT_NEAR(X("Scene/Construction0/Tile1") - X("Scene/Construction0/Tile0"), 1500.0f, 0.01f);
    EXPECT_GT(X("Scene/Construction0/Tile0"), -1500.0f * 0.25f);
}

TEST_F(StandbyAnimationTest, TheTitleDropsInAndTheButtonsGrowAfterTheirDelay) {
    ASSERT_NE(title, nullptr);
    // The design screen's height at the canvas width, not at the frame's 150 pixels.
    EXPECT_NEAR(title->suitHeight, 1334.0f, 1.0f);
    title->PanelOpen({});
    EXPECT_FLOAT_EQ(At("Title")->localPosition().y, title->suitHeight + 400.0f);
    EXPECT_FLOAT_EQ(At("StartBtn")->localScale().y, 0.0f);
    EXPECT_FLOAT_EQ(At("LanguageBtn")->localScale().y, 0.0f);
    EXPECT_FLOAT_EQ(At("StartBtn")->localScale().x, 1.0f);
    Wait(1.4);
    EXPECT_FLOAT_EQ(At("Title")->localPosition().y, title->suitHeight + 400.0f) << "still waiting";
    EXPECT_FLOAT_EQ(At("StartBtn")->localScale().y, 0.0f);
    Wait(0.5);
    EXPECT_NEAR(At("Title")->localPosition().y, title->suitHeight * 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(At("StartBtn")->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(At("LanguageBtn")->localScale().y, 1.0f);
}

// Blinks, the flip-book and the rain's wait run on real time: a time scale of 0 holds none of them back.
class StandbyBlinkTest : public StandbyAnimationTest, public ::testing::WithParamInterface<float> {};

TEST_P(StandbyBlinkTest, BlinksFlipAndTheRainSetsInAfter62Seconds) {
    ASSERT_NE(title, nullptr);
    title->PanelOpen({});
    Engine::Time::setTimeScale(GetParam());
    EXPECT_FALSE(Active("Scene/Rain/Tile0"));
    EXPECT_FALSE(Active("Scene/Rain/Tile1"));
    EXPECT_EQ(RoleFrames(), std::vector<int>{0});
    Wait(0.15);
    EXPECT_EQ(RoleFrames(), std::vector<int>{1}) << "the flip-book's next frame";
    Wait(0.9);
    EXPECT_FALSE(Active("Scene/RiverFlame/Flame0")) << "the river blinks every second";
    EXPECT_TRUE(Active("Scene/Light1/Light0"));
    Wait(1.0);
    EXPECT_TRUE(Active("Scene/RiverFlame/Flame0"));
    EXPECT_FALSE(Active("Scene/Light1/Light0")) << "the lights blink every two seconds";
    Wait(2.0);
    EXPECT_TRUE(Active("Scene/Light1/Light0"));
    Wait(57.8, 0.2);
    EXPECT_FALSE(Active("Scene/Rain/Tile0")) << "61.8 s: still dry";
    EXPECT_TRUE(Active("Scene/RainFlame/Drop0"));
    Wait(0.4);
    EXPECT_TRUE(Active("Scene/Rain/Tile0"));
    EXPECT_TRUE(Active("Scene/Rain/Tile1"));
    // The drops blink every tenth of a second.
    int flips = 0;
    bool drop = Active("Scene/RainFlame/Drop0");
    for (int frame = 0; frame < 30; ++frame) {
        Wait(1.0 / 60.0);
        if (Active("Scene/RainFlame/Drop0") != drop) ++flips;
        drop = Active("Scene/RainFlame/Drop0");
    }
    EXPECT_GE(flips, 4);
    EXPECT_LE(flips, 5);
    EXPECT_EQ(RoleFrames().size(), 1u);

    // Each opening hides the rain again for its first 62 seconds.
    title->PanelClose();
    title->PanelOpen({});
    EXPECT_FALSE(Active("Scene/Rain/Tile0"));
    Wait(30.0, 0.25);
    EXPECT_FALSE(Active("Scene/Rain/Tile0"));
}

INSTANTIATE_TEST_SUITE_P(TimeScale, StandbyBlinkTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? "Paused" : "Running"; });

TEST_F(StandbyAnimationTest, ClosingAndOpeningAgainLeaveOneSetOfAnimations) {
    ASSERT_NE(title, nullptr);
    const size_t others = LiveTimers();
    title->PanelOpen({});
    Wait(0.5);
    const int tweens = Engine::Tweens::Manager().ActiveCount();
    const size_t timers = LiveTimers();
    EXPECT_GT(tweens, 0);
    EXPECT_EQ(timers - others, 3u) << "the rain's wait and the river and light blinks";

    title->PanelClose();
    Wait(0.1);
    EXPECT_EQ(Engine::Tweens::Manager().ActiveCount(), 1) << "only the car's paused shake is kept";
    EXPECT_EQ(LiveTimers(), others);
    const float carY = At("Scene/Car")->localPosition().y;
    const std::vector<int> frames = RoleFrames();
    Wait(0.5);
    EXPECT_FLOAT_EQ(At("Scene/Car")->localPosition().y, carY) << "the shake pauses";
    EXPECT_EQ(RoleFrames(), frames) << "the flip-book stops";

    title->PanelOpen({});
    Wait(0.5);
    EXPECT_EQ(Engine::Tweens::Manager().ActiveCount(), tweens);
    EXPECT_EQ(LiveTimers(), timers);
    EXPECT_NE(At("Scene/Car")->localPosition().y, carY) << "the shake goes on";

    // Opened again while it shows: what ran stops first.
    title->PanelOpen({});
    Wait(0.5);
    EXPECT_EQ(Engine::Tweens::Manager().ActiveCount(), tweens);
    EXPECT_EQ(LiveTimers(), timers);
    for (int i = 0; i < 12; ++i) {
        Wait(0.05);
        EXPECT_EQ(RoleFrames().size(), 1u) << "one flip-book";
    }
}

TEST_F(StandbyAnimationTest, TheTowerPassesWhenStartedAndClosingCancelsIt) {
    ASSERT_NE(title, nullptr);
    title->PanelOpen({});
    Wait(11.0, 0.25);
    EXPECT_FLOAT_EQ(X("Scene/Tower"), 1500.0f) << "the opening does not start it";
    title->PlayTowerAnim();
    EXPECT_NE(title->towerTimerIndex, -1);
    Wait(10.25, 0.25);
    EXPECT_LT(X("Scene/Tower"), 1500.0f) << "ten seconds later it crosses";
    Wait(1.0);
    EXPECT_FLOAT_EQ(X("Scene/Tower"), 1500.0f) << "and starts over";
    title->PanelClose();
    EXPECT_EQ(title->towerTimerIndex, -1);
    Wait(12.0, 0.25);
    EXPECT_FLOAT_EQ(X("Scene/Tower"), 1500.0f);
}

// The language choice opens on English for every language but Simplified Chinese, with only the arrow to the
// other language shown; its arrows slide the labels over and back.
TEST_F(StandbyAnimationTest, TheLanguageChoiceShowsOneLabelAndTheArrowToTheOther) {
    ASSERT_NE(title, nullptr);
    title->PanelOpen({});
    Vantrel::I18NMgr& i18n = Vantrel::I18NMgr::S();
    const auto english = [&] { return X("LanguagePanel/Box/Labels/English"); };
    const auto chinese = [&] { return X("LanguagePanel/Box/Labels/Chinese"); };
    const auto arrows = [&] {
        return std::make_pair(At("LanguagePanel/Box/Left18Btn")->localScale().x,
                              At("LanguagePanel/Box/Right18Btn")->localScale().x);
    };
    struct Case {
        int language;
        float english, chinese;
        std::pair<float, float> arrows;
    };
    const Case cases[] = {{Vantrel::I18NMgr::kEnglish, 0, 300, {0, 1}},
                          {Vantrel::I18NMgr::kChineseSimplified, -300, 0, {1, 0}},
                          {14, 0, 300, {0, 1}}};
    for (const Case& c : cases) {
        i18n.SwitchLanguage(c.language);
        title->OnClickLanguage();
        EXPECT_TRUE(Active("LanguagePanel")) << c.language;
        EXPECT_FLOAT_EQ(english(), c.english) << c.language;
        EXPECT_FLOAT_EQ(chinese(), c.chinese) << c.language;
        EXPECT_EQ(arrows(), c.arrows) << c.language;
        At("LanguagePanel")->gameObject()->GetComponent<LanguagePanel>()->OnClickClose();
        EXPECT_FALSE(Active("LanguagePanel"));
    }

    i18n.SwitchLanguage(Vantrel::I18NMgr::kEnglish);
    title->OnClickLanguage();
    auto* choice = At("LanguagePanel")->gameObject()->GetComponent<LanguagePanel>();
    choice->OnClickRight(true);
    Wait(0.3);
    EXPECT_EQ(i18n.language(), Vantrel::I18NMgr::kChineseSimplified);
    EXPECT_FLOAT_EQ(english(), -300.0f);
    EXPECT_FLOAT_EQ(chinese(), 0.0f);
    EXPECT_EQ(arrows(), std::make_pair(1.0f, 0.0f));
    choice->OnClickRight(false);
    Wait(0.3);
    EXPECT_EQ(i18n.language(), Vantrel::I18NMgr::kEnglish);
    EXPECT_FLOAT_EQ(english(), 0.0f);
    EXPECT_FLOAT_EQ(chinese(), 300.0f);
    EXPECT_EQ(arrows(), std::make_pair(0.0f, 1.0f));
}

} // namespace
