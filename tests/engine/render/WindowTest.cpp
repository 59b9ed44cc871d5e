// The window opens at the largest portrait size the display holds, and whatever size the player gives it the
// frame is letterboxed at its own shape with window points mapped onto the frame.
#include "engine/App.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <SDL.h>

using namespace Engine;

TEST(Letterbox, LargestWindowOfTheFrameShapeThatFits) {
    struct Case {
        int areaW, areaH;
        Vec2 size;
    };
    const Case cases[] = {
        {1080, 1920, {1079, 1920}},                           // a portrait phone-shaped display: height bound
        {1920, 1080, {607, 1080}},                            // landscape: height bound
        {1280, 1024, {575, 1024}},  {600, 2000, {600, 1067}}, // narrow: width bound
        {750, 1334, {750, 1334}},                             // exactly the frame
        {0, 800, {750, 1334}},                                // no display area: the frame's own size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.areaW << " x " << c.areaH);
        const Vec2 size = FitWindowSize(c.areaW, c.areaH, 750, 1334);
        EXPECT_EQ(size, c.size);
        if (c.areaW > 0) {
            EXPECT_LE(size.x, c.areaW);
            EXPECT_LE(size.y, c.areaH);
        }
    }
}

TEST(Letterbox, WindowPointsMapOntoTheFrameThroughTheBars) {
    struct Case {
        int windowW, windowH;
        Vec2 window, frame;
    };
    const Case cases[] = {
        {375, 667, {0, 0}, {0, 0}},               // half size, no bars
        {375, 667, {187.5f, 333.5f}, {375, 667}}, // centre
        {1500, 1334, {375, 0}, {0, 0}},           // bars left and right of 375 each
        {1500, 1334, {1125, 1334}, {750, 1334}},
        {1500, 1334, {100, 667}, {-275, 667}}, // on the left bar: outside the frame
        {750, 2668, {0, 667}, {0, 0}},         // bars above and below
        {750, 2668, {375, 1334}, {375, 667}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowW << " x " << c.windowH);
        const Letterbox box = Letterbox::Fit(c.windowW, c.windowH, 750, 1334);
        const Vec2 mapped = box.WindowToFrame(c.window);
        EXPECT_NEAR(mapped.x, c.frame.x, 0.01f);
        EXPECT_NEAR(mapped.y, c.frame.y, 0.01f);
        const Rect shown = box.Destination(750, 1334);
        EXPECT_NEAR(shown.width / shown.height, 750.0f / 1334.0f, 1e-3f) << "the frame keeps its shape";
        EXPECT_NEAR(shown.x * 2 + shown.width, c.windowW, 0.01f) << "centred";
        EXPECT_NEAR(shown.y * 2 + shown.height, c.windowH, 0.01f);
    }
}

// A real window of the engine on the offscreen driver's display (no X server needed).
TEST(Window, OpensToFitTheDisplayAndLetterboxesAfterAResize) {
    TestSupport::HeadlessApp app; // starts SDL's video on the offscreen driver
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    Renderer window(RendererOptions{.headless = false, .title = "window test"});
    ASSERT_FALSE(window.headless());
    ASSERT_NE(window.window(), nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    const Vec2 fit = FitWindowSize(usable.w, usable.h, 750, 1334);
    EXPECT_EQ(w, static_cast<int>(fit.x));
    EXPECT_EQ(h, static_cast<int>(fit.y));
    EXPECT_NE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE, 0u);

    // Taller than the frame's shape: bars of 83 pixels above and below.
    SDL_SetWindowSize(window.window(), 750, 1500);
    struct Case {
        int x, y;
        Vec2 frame;
    };
    const Case cases[] = {
        {375, 750, {375, 667}}, {0, 83, {0, 0}}, {749, 1416, {749, 1333}}, {375, 40, {375, -43}}};
    for (const Case& c : cases) {
        float fx = 0, fy = 0;
        ASSERT_TRUE(window.WindowToFrame(c.x, c.y, fx, fy));
        EXPECT_NEAR(fx, c.frame.x, 0.01f) << c.x << "," << c.y;
        EXPECT_NEAR(fy, c.frame.y, 0.01f) << c.x << "," << c.y;
    }
}
