// Draws of one texture share a geometry call, a clip or another texture starts a new one, geometry outside
// the frame costs nothing, and a text keeps its rasterised runs for as long as it is unchanged.
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/RectMask.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The app is declared first and so destroyed last, which lets the sprites go while the app still
// exists. The two sprites have a texture each, so moving from red to blue has to switch textures.
class Batching : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        red = Sprite::Create(Texture::Solid(8, 8, Color::red(), "red"));
        blue = Sprite::Create(Texture::Solid(8, 8, Color::blue(), "blue"));
    }

    Image* Add(Transform* parent, const SpritePtr& sprite, Vec2 centre, Vec2 size = {40, 40}) {
        GameObject* go = GameObject::Create("img", parent);
        go->rectTransform()->SetAnchoredPosition(centre);
        go->rectTransform()->SetSizeDelta(size);
        Image* image = go->AddComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }

    // Steps one frame and hands back that frame's counters by reference. Check them before
    // stepping again, as the next frame counts anew.
    const RenderStats& Frame() {
        app.Step();
        return app->renderer().stats();
    }

    TestSupport::HeadlessApp app;
    GameObject* canvas = nullptr;
    SpritePtr red, blue;
};

} // namespace

TEST_F(Batching, DrawsShareACallUntilTheTextureOrTheClipChanges) {
    // Ten columns and ten rows, 60 apart with images 40 wide, so none overlap; the last, i = 99,
    // lands at (240, 240).
    for (int i = 0; i < 100; ++i)
        Add(canvas->transform(), red, {-300.0f + (i % 10) * 60.0f, -300.0f + (i / 10) * 60.0f});
    EXPECT_EQ(Frame().drawCalls, 1) << "one atlas, one call";
    EXPECT_EQ(app->renderer().stats().textureSwitches, 0);

    // Draw order has to hold, so the last red cannot join the hundred reds before the blue: red,
    // blue, red makes three calls and two switches.
    Add(canvas->transform(), blue, {0, 400});
    Add(canvas->transform(), red, {100, 400});
    const RenderStats& mixed = Frame();
    EXPECT_EQ(mixed.drawCalls, 3);
    EXPECT_EQ(mixed.textureSwitches, 2);

    GameObject* clip = GameObject::Create("clip", canvas->transform());
    clip->rectTransform()->SetSizeDelta({200, 200});
    clip->AddComponent<RectMask>();
    // This red has the same texture as the one drawn before it, but the mask gives it another
    // clip. Leaving the mask changes the clip again, so the three calls become five.
    Add(clip->transform(), red, {0, 0});
    Add(canvas->transform(), red, {200, 500});
    EXPECT_EQ(Frame().drawCalls, 5) << "the clipped image and the one after it each need their own call";
}

TEST_F(Batching, GeometryOutsideTheFrameOrTransparentIsDropped) {
    // With a size of 40 this spans x from 1980 to 2020, far past the frame's right edge at 375.
    Add(canvas->transform(), red, {2000, 0});
    Add(canvas->transform(), blue, {0, -2000});
    Add(canvas->transform(), red, {0, 0})->SetColor(Color(1, 1, 1, 0));
    EXPECT_EQ(Frame().drawCalls, 0);
    // Spans x from 350 to 390 and the edge is at 375, so part of it shows and it must be drawn.
    Add(canvas->transform(), red, {370, 0}); // straddles the right edge
    EXPECT_EQ(Frame().drawCalls, 1);
}

TEST_F(Batching, TextKeepsItsRunsWhileHiddenAndUnchanged) {
    GameObject* go = GameObject::Create("text", canvas->transform());
    go->rectTransform()->SetSizeDelta({600, 100});
    Text* text = go->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("a <color=#00ff00>green</color> word");
    // The colour tags split the text into three runs: the part before, the green word and the part
    // after.
    EXPECT_EQ(Frame().textRasterisations, 3);
    go->SetActive(false);
    // Well past the time an unheld run is kept, so only the hidden text's own hold can explain the
    // runs still being there.
    app.Step(static_cast<int>(TextCache::kKeepFrames) * 3);
    go->SetActive(true);
    EXPECT_EQ(Frame().textRasterisations, 0) << "the runs were kept while the text was hidden";
    text->SetColor(Color::red());
    EXPECT_EQ(Frame().textRasterisations, 0) << "a colour is a tint";
    text->SetText("a <color=#00ff00>green</color> bird");
    EXPECT_EQ(Frame().textRasterisations, 1) << "only the changed run";
}

TEST_F(Batching, RunsNoTextHoldsAreReleased) {
    GameObject* go = GameObject::Create("text", canvas->transform());
    go->rectTransform()->SetSizeDelta({600, 100});
    Text* text = go->AddComponent<Text>();
    text->SetText("first");
    Frame();
    text->SetText("second");
    Frame();
    // The run for "first" has no holder any more but has not reached its age limit, so both are
    // still counted.
    EXPECT_EQ(app->renderer().text().size(), 2u);
    app.Step(static_cast<int>(TextCache::kKeepFrames) * 3);
    EXPECT_EQ(app->renderer().text().size(), 1u) << "\"first\" is no longer shown";
}
