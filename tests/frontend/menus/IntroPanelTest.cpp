// The introduction built from its content layout on the manual clock: Skip grows in after 25 seconds, and
// the end of the clip or Skip fades to the order card and starts chapter 1 stage 1 once, three seconds on.
#include "frontend/menus/IntroPanel.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/menus/MenuLayouts.h"
#include "stage/data/TableSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The panel is built with its clip, opened, and carried forward by Wait, while the tests read
// scales, colours and texts from its children. The clip's end and Skip lead into one chain of
// fade, order card and stage start, which may run only once per opening. No stage table row is
// published for 1_1, so an attempt to start the stage shows up as this log line, and StageStarts
// counts those lines.
constexpr const char* kStageStart = "IntroPanel: no stage row 1_1";

Engine::VideoClipPtr LoadClip(const std::filesystem::path& file) {
    std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / file, std::ios::binary);
    return Engine::VideoClip::FromMemory("IntroVideo", {std::istreambuf_iterator<char>(in), {}});
}

// file: the clip the layout's "IntroVideo" names, below the source folder.
class IntroPanelTest : public ::testing::Test {
protected:
    explicit IntroPanelTest(const char* file = "content/art/video/IntroVideo.webm")
        : test([](Vantrel::TypeList&) {}, {150, 267}), clip(LoadClip(file)) {
        StageDataTest::PublishLanguage({{"UI_IntroOrder", "A letter came."}});
        // The lookup answers only for the clip's name and gives null for any other asset, so the
        // layout is built without its pictures.
        intro = MenuTest::BuildPanel<IntroPanel>("IntroPanel", [this](std::string_view name) {
            return name == "IntroVideo" ? Engine::AssetPtr(clip) : nullptr;
        });
    }

    Engine::Transform* At(const std::string& path) const { return intro->transform()->Find(path); }
    float SkipScale() const { return At("SkipBtn")->localScale().x; }
    Engine::Image* Card() const { return At("Order")->gameObject()->GetComponent<Engine::Image>(); }
    std::string Order() const { return At("Order/Text")->gameObject()->GetComponent<Engine::Text>()->text(); }
    Engine::VideoPlayer* Player() const {
        return At("Load")->gameObject()->GetComponent<Engine::VideoPlayer>();
    }
    int StageStarts() const {
        int count = 0;
        for (const auto& line : test.log.Lines())
            if (line.second.find(kStageStart) != std::string::npos) ++count;
        return count;
    }
    // Adding 0.5 rounds to the nearest whole step, so a quotient just below a whole number does
    // not lose one. 24.75 s at 0.25 s a step makes 99 steps.
    void Wait(double seconds, double dt = 0.25) { test.app().Step(static_cast<int>(seconds / dt + 0.5), dt); }

    FrontendTestApp test;
    Engine::VideoClipPtr clip;
    IntroPanel* intro = nullptr;
};

TEST_F(IntroPanelTest, SkipGrowsInAfter25SecondsAndEndsTheIntroductionOnce) {
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(At("Load")->gameObject()->rectTransform()->sizeDelta(),
              Engine::Vec2(IntroPanel::kLoadWidth, IntroPanel::kLoadHeight));
    EXPECT_FLOAT_EQ(SkipScale(), 0.0f);
    EXPECT_FLOAT_EQ(At("Order")->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(Card()->color().a, 0.0f);

    intro->PanelOpen({});
    EXPECT_TRUE(Player()->isPlaying());
    Wait(24.75);
    EXPECT_FLOAT_EQ(SkipScale(), 0.0f) << "no Skip for the first 25 seconds";
    EXPECT_GT(Player()->framesShown(), 90);
    // This takes the clock from 24.75 to 26.25 s, past the 25-second mark with time for the button
    // to grow to full size.
    Wait(1.5);
    EXPECT_FLOAT_EQ(SkipScale(), 1.0f);
    EXPECT_TRUE(Player()->isPlaying());

    intro->OnClickSkip();
    EXPECT_FALSE(Player()->isPlaying()) << "Skip stops the clip";
    EXPECT_FLOAT_EQ(At("Order")->localScale().x, 1.0f);
    Wait(0.5);
    intro->OnClickSkip();
    // A second Skip and the clip's end arrive while the chain is running. Neither may restart it
    // or add another, or the times and the count below would be off.
    intro->EndReached(*Player());
    Wait(0.75);
    EXPECT_FLOAT_EQ(SkipScale(), 0.0f);
    EXPECT_FLOAT_EQ(Card()->color().a, 1.0f);
    EXPECT_EQ(Order(), "A letter came.");
    EXPECT_EQ(StageStarts(), 0);
    // Counted from the first Skip, the checks fall at 1.25, 2.5 and 4 s. The fade takes one second
    // and the card stays for two, so the start is due at 3 s, between the last two.
    Wait(1.25);
    EXPECT_EQ(StageStarts(), 0) << "the card waits two seconds";
    Wait(1.5);
    EXPECT_EQ(StageStarts(), 1);
    // A second chain from the extra Skip or the clip's end would have started the stage again well
    // within these ten seconds.
    Wait(10.0);
    EXPECT_EQ(StageStarts(), 1);
}

TEST_F(IntroPanelTest, ClosingStopsTheClipAndWhatWasPending) {
    ASSERT_NE(intro, nullptr);
    intro->PanelOpen({});
    Wait(26.0);
    intro->OnClickSkip();
    // Closing right after Skip catches the chain at its beginning. The five seconds that follow
    // are longer than its three, so a timer left running would show as a stage start.
    intro->PanelClose();
    EXPECT_FALSE(Player()->isPlaying());
    Wait(5.0);
    EXPECT_EQ(StageStarts(), 0);

    // Opened again, it plays the whole introduction afresh.
    intro->PanelOpen({});
    EXPECT_TRUE(Player()->isPlaying());
    // Skip had grown in and the chain had begun before the close, so these zeros show that opening
    // resets the panel and does not rely on a fresh build.
    EXPECT_FLOAT_EQ(SkipScale(), 0.0f);
    EXPECT_FLOAT_EQ(Card()->color().a, 0.0f);
    EXPECT_EQ(Order(), "");
}

// The clip's own end starts the same chain.
class IntroClipEndTest : public IntroPanelTest {
protected:
    // This clip ends within half a second, long before Skip would appear, so the chain here can
    // only come from the clip's own end.
    IntroClipEndTest() : IntroPanelTest("tests/fixtures/video/FourColours.webm") {}
};

TEST_F(IntroClipEndTest, TheEndOfTheClipFadesToTheCardAndStartsTheStage) {
    ASSERT_NE(intro, nullptr);
    intro->PanelOpen({});
    Wait(0.5);
    EXPECT_FALSE(Player()->isPlaying());
    EXPECT_FLOAT_EQ(At("Order")->localScale().x, 1.0f);
    // Skip after the end must change nothing. The clip ended at most 0.5 s after opening, so 3.25
    // s more is enough for the three-second chain to finish once.
    intro->OnClickSkip();
    Wait(3.25);
    EXPECT_EQ(Order(), "A letter came.");
    EXPECT_EQ(StageStarts(), 1);
}

} // namespace
