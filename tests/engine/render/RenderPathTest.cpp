// The headless frame goes through GL like a windowed one, and the software fallback draws the same picture.
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Quadrants red, blue, green and white, so a wrong orientation or a wrong texel shows.
SpritePtr QuadrantSprite() {
    // Surface rows run from the top down, so the third rectangle, at (0, 32), is the bottom left
    // quarter and green. Four different colours make a flip along either axis visible.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect quarters[4] = {{0, 0, 32, 32}, {32, 0, 32, 32}, {0, 32, 32, 32}, {32, 32, 32, 32}};
    const Uint32 colours[4] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 0, 255, 255),
                               SDL_MapRGBA(s->format, 0, 255, 0, 255),
                               SDL_MapRGBA(s->format, 255, 255, 255, 255)};
    for (int i = 0; i < 4; ++i)
        SDL_FillRect(s, &quarters[i], colours[i]);
    return Sprite::Create(Texture::FromSurface(s, "quadrants"));
}

// Returns the new object so the caller can add the component it needs; the angle is in degrees
// about the z axis.
GameObject* Place(Transform* parent, Vec2 centre, Vec2 size, float degrees = 0.0f) {
    GameObject* go = GameObject::Create("node", parent);
    go->rectTransform()->SetAnchoredPosition(centre);
    go->rectTransform()->SetSizeDelta(size);
    go->transform()->SetLocalEulerAngles({0, 0, degrees});
    return go;
}

// A frame with what the game draws: turned and blended sprites, a nine-slice, a radial fill, plain
// colour, a clipped group at half alpha, and text.
FramePixels DrawScene(bool software) {
    AppOptions options;
    options.softwareRendering = software;
    TestSupport::HeadlessApp app(options);
    // Confirms that the requested path was really taken; otherwise the comparison could pass by
    // drawing twice with one renderer.
    EXPECT_EQ(app->renderer().software(), software);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const SpritePtr quadrants = QuadrantSprite();
    // Six columns and four rows, each turned 15 degrees further, with every odd one at 0.6 alpha.
    // The last, i = 23, sits at (300, 110), turned 345 degrees.
    for (int i = 0; i < 24; ++i) {
        Image* image = Place(canvas->transform(), {-300.0f + (i % 6) * 120.0f, 500.0f - (i / 6) * 130.0f},
                             {100, 100}, static_cast<float>(i * 15))
                           ->AddComponent<Image>();
        image->SetSprite(quadrants);
        image->SetColor(Color(1, 1, 1, i % 2 ? 0.6f : 1.0f));
    }
    // Shares the quadrant texture but adds a border of 16 on each side, which the sliced type
    // needs to keep the corners unstretched.
    auto sliced = std::make_shared<Sprite>(quadrants->texture(), Rect(0, 0, 64, 64), "sliced",
                                           Vec2(0.5f, 0.5f), Vec4(16, 16, 16, 16));
    Image* panel = Place(canvas->transform(), {-200, -150}, {300, 160})->AddComponent<Image>();
    panel->SetSprite(sliced);
    panel->SetType(Image::Type::Sliced);
    Image* dial = Place(canvas->transform(), {200, -150}, {200, 200})->AddComponent<Image>();
    dial->SetColor(Color(0.9f, 0.6f, 0.2f));
    dial->SetType(Image::Type::Filled);
    dial->SetFillAmount(0.7f);
    GameObject* group = Place(canvas->transform(), {0, -400}, {500, 120});
    group->AddComponent<RectMask>();
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // 700 wide inside a mask of 500, so 100 is cut off at each end, and the group's alpha halves
    // what remains.
    Place(group->transform(), {0, 0}, {700, 80})->AddComponent<Image>()->SetColor(Color(0.2f, 0.4f, 1.0f));
    Text* text = Place(canvas->transform(), {0, -560}, {700, 80})->AddComponent<Text>();
    text->SetFontSize(36);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("The <color=#ffcc00>lamp</color> was lit at dusk");
    app.Step(2);
    return app->CaptureFrame();
}

} // namespace

TEST(RenderPath, HeadlessDrawsThroughGlAndSaysSo) {
    std::vector<std::string> lines;
    // Has to be in place before the app starts, because the renderer line is logged during
    // start-up.
    ConsoleSink previous =
        SetConsoleSink([&](ConsoleLevel, std::string_view line) { lines.emplace_back(line); });
    {
        TestSupport::HeadlessApp app;
        EXPECT_TRUE(app->headless());
        EXPECT_FALSE(app->renderer().software());
        EXPECT_NE(app->renderer().driverName(), "software");
    }
    // The inner scope has ended the app by now. The sink writes into a local vector, so the
    // previous one must be back before this test returns.
    SetConsoleSink(std::move(previous));
    const auto said = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.starts_with("Renderer: opengl"); });
    EXPECT_NE(said, lines.end()) << "the log names the GL renderer";
}

TEST(RenderPath, SoftwareFallbackDrawsTheSamePicture) {
    const FramePixels gl = DrawScene(false);
    const FramePixels software = DrawScene(true);
    ASSERT_FALSE(gl.empty());
    // The loop below uses one index for both pictures, so different sizes have to stop the test
    // here.
    ASSERT_EQ(gl.width, software.width);
    ASSERT_EQ(gl.height, software.height);
    // Rasterisers may place an edge, or the boundary between stretched texels, a few pixels apart; anything
    // more is a different picture.
    long differing = 0;
    long total = 0;
    // Four bytes a pixel, of which only red, green and blue are compared. Each pixel counts by its
    // worst channel: (200, 100, 50) against (190, 160, 50) gives 60, which is over the limit of
    // 48.
    for (std::size_t i = 0; i < gl.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(gl.rgba[i + c]) - int(software.rgba[i + c])));
        total += worst;
        if (worst > 48) ++differing;
    }
    const long pixels = static_cast<long>(gl.rgba.size() / 4);
    // At most one pixel in a hundred may differ strongly; a frame of 750 x 1334 has 1,000,500
    // pixels, so the count must stay below 10,005.
    EXPECT_LT(differing, pixels / 100) << differing << " of " << pixels << " pixels differ";
    // Catches a slight change spread over the whole picture. If every pixel were off by 10, none
    // would count as differing above, but the mean of 10 would fail here.
    EXPECT_LT(static_cast<double>(total) / pixels, 4.0) << "mean channel difference";
}
