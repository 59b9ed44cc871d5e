// The video player on the manual clock: a four-frame clip (red, green, blue, white at 10 frames per second)
// decoded from memory into the texture its image draws, on real time, to its end once.
#include "engine/video/VideoPlayer.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoClip.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Engine;

namespace {

// A file that cannot be opened gives an empty vector, not an error. VideoClip::FromMemory answers
// null for empty bytes, so a missing fixture surfaces at the ASSERT_NE in SetUp.
std::vector<std::uint8_t> ReadFixture(const char* name) {
    std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "tests" / "fixtures" / "video" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares channel by channel and ignores alpha. A channel off by 0.1 still matches, while one off
// by 0.2 fails the whole colour.
bool Near(const Color& a, const Color& b) {
    constexpr float kTolerance = 0.12f; // the clip is lossy
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* screen = GameObject::Create("Screen", canvas->transform());
        screen->rectTransform()->SetSizeDelta({200, 200});
        image = screen->AddComponent<Image>();
        player = screen->AddComponent<VideoPlayer>();
        player->SetTargetImage(image);
        // Registered once on the player rather than on a clip, so it keeps counting when a test
        // swaps the clip. Tests read the count to tell one end from none or from a repeat.
        player->loopPointReached().AddListener([this](VideoPlayer& source) {
            EXPECT_EQ(&source, player);
            ++ends;
        });
        clip = VideoClip::FromMemory("FourColours", ReadFixture("FourColours.webm"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null clip.
        ASSERT_NE(clip, nullptr);
        player->SetClip(clip);
    }

    // The colour the frame shows at the centre of the screen image.
    Color Shown() { return app->CaptureFrame().At(375, 667); }

    // Declared first, so it is built before the console capture and the clip and destroyed after
    // both.
    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture console;
    VideoClipPtr clip;
    Image* image = nullptr;
    VideoPlayer* player = nullptr;
    int ends = 0;
};

TEST_F(VideoPlayerTest, TheClipPlaysEachPictureInTurnToItsEndOnce) {
    EXPECT_EQ(clip->width(), 32);
    EXPECT_EQ(clip->height(), 24);
    // Four pictures at 10 per second last 4 / 10 = 0.4 s.
    EXPECT_NEAR(clip->length(), 0.4, 1e-6);
    // Real time: a paused game does not hold the clip back.
    Time::setTimeScale(0.0f);
    player->Play();
    // The texture must exist straight after Play, before a frame has run. Without this check, two
    // null textures would satisfy the comparison below.
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(image->sprite()->texture(), player->texture());
    app.Step();
    EXPECT_TRUE(Near(Shown(), Color::red())) << "the first picture shows at once";
    const Color expected[] = {Color::green(), Color::blue(), Color::white()};
    for (int i = 0; i < 3; ++i) {
        // The count already includes the first picture, so i = 0 waits for 2 (green) and i = 2
        // waits for 4 (white). A wait that runs out of its 20 steps shows up in the checks that
        // follow.
        app.StepUntil([&] { return player->framesShown() == i + 2; }, 20);
        app.Step();
        EXPECT_TRUE(Near(Shown(), expected[i])) << "picture " << i + 1;
        // Pictures start at 0.1, 0.2 and 0.3 s. The tolerance leaves room for the time by which
        // the frames overshoot those starts.
        EXPECT_NEAR(player->time(), 0.1 * (i + 1), 0.02);
    }
    // White starts at 0.3 s and is held until 0.4 s, so showing the last picture is not yet the
    // end.
    EXPECT_TRUE(player->isPlaying());
    ASSERT_TRUE(app.StepUntil([&] { return ends > 0; }, 20));
    EXPECT_NEAR(player->time(), 0.4, 0.02);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->framesShown(), 4);
    // Further frames would expose a restart or a second report of the end.
    app.Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Near(Shown(), Color::white())) << "the last picture stays";
}

TEST_F(VideoPlayerTest, ALongStepPassesOverThePicturesItSkips) {
    player->Play();
    // One frame lasting 0.25 s. Pictures start at 0, 0.1, 0.2 and 0.3 s, so blue is due and green
    // is passed over, which leaves the count at 2.
    app.Step(1, 0.25);
    EXPECT_EQ(player->framesShown(), 2) << "the first, then only the picture due at 0.25 s";
    EXPECT_TRUE(Near(Shown(), Color::blue()));
    // The clock passes 0.4 s within this single frame, so the last picture is shown and the end
    // reported together.
    app.Step(1, 5.0);
    EXPECT_EQ(player->framesShown(), 3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Near(Shown(), Color::white()));
}

TEST_F(VideoPlayerTest, StopAndPlayAgainStartOver) {
    player->Play();
    app.Step(1, 0.25);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    // Five seconds is far past the clip's 0.4 s, so a player that kept running after Stop would
    // report its end here.
    app.Step(1, 5.0);
    EXPECT_EQ(ends, 0) << "a stopped clip reports no end";
    player->Play();
    // Resuming from 0.25 s would show blue. Red proves that the position went back to the start.
    app.Step();
    EXPECT_TRUE(Near(Shown(), Color::red()));
    app.Step(1, 1.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, AClipCutShortPlaysWhatItHoldsAndEndsOnce) {
    const std::vector<std::uint8_t> whole = ReadFixture("FourColours.webm");
    // Multiplying before dividing keeps the rounding small: 1005 bytes give 904, where dividing
    // first would give 900.
    const auto end = whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 9 / 10);
    VideoClipPtr cut = VideoClip::FromMemory("Cut", std::vector<std::uint8_t>(whole.begin(), end));
    ASSERT_NE(cut, nullptr);
    player->SetClip(cut);
    player->Play();
    app.Step(1, 5.0);
    EXPECT_EQ(ends, 1);
    // The pictures lost with the missing tail are not counted, yet the end is still reported.
    EXPECT_LT(player->framesShown(), 4);
    app.Step(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, AClipThatCannotPlayIsLoggedAndEndsOnTheNextFrame) {
    std::string why;
    EXPECT_EQ(VideoClip::FromMemory("Noise", {'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'i', 'p'}, &why),
              nullptr);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(VideoClip::FromMemory("Empty", {}, &why), nullptr);

    player->SetClip(nullptr);
    player->Play();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "VideoPlayer on Screen: no clip to play"));
    // Play itself does not report the end. It comes with the next frame, so code waiting for the
    // end is released even without a clip.
    EXPECT_EQ(ends, 0);
    app.Step();
    EXPECT_EQ(ends, 1);
    app.Step(10);
    EXPECT_EQ(ends, 1);
}

} // namespace
