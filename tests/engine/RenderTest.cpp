/*
 * Renders small scenes headlessly and checks the resulting pixels, so that layout, draw order,
 * clipping, textures and text are tested by what ends up on screen. The fixture supplies a canvas;
 * tests add images or text to it, call Frame() to step once and capture, then probe single pixels
 * or search the frame for a colour. Scene positions are canvas points with the origin at the
 * centre and y up, while captured pixels start at the top left, so FX and FY convert between them.
 * Changes to the scene show up in the next captured frame, not in one already taken.
 */
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

using namespace Engine;

namespace {

// Clips its object's children to its own rectangle.
class ClipScope : public Behaviour, public RenderScope {
public:
    // Pushes the world corners, so the clip follows the object's place on the canvas. Each push
    // needs the pop in EndScope, or objects drawn later would be cut as well.
    void BeginScope(RenderContext& context) override {
        context.PushClip(gameObject()->rectTransform()->GetWorldCorners());
    }
    void EndScope(RenderContext& context) override { context.PopClip(); }
};

// Compares red, green and blue but not alpha. The default tolerance of 0.02 is about five steps of
// an 8-bit channel, enough for rounding but far too small to confuse two test colours.
bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

class Rendering : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // An image centred at canvas point (x, y) (origin at the canvas centre, y up).
    Image* MakeImage(Transform* parent, Vec2 centre, Vec2 size, Color color, const char* name = "img") {
        // The parent must be a canvas or lie below one: the RectTransform used on the next lines
        // comes from the parent, before the Image is added. The centre is relative to that parent.
        GameObject* go = GameObject::Create(name, parent);
        go->rectTransform()->SetAnchoredPosition(centre);
        go->rectTransform()->SetSizeDelta(size);
        Image* image = go->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // Steps before capturing, so changes made since the last call are laid out and drawn. Each
    // call therefore also advances the app by one frame.
    FramePixels Frame() {
        app.Step();
        return app->CaptureFrame();
    }

    // Frame pixel (origin top-left) of a canvas point.
    static int FX(float x) { return static_cast<int>(375 + x); }
    // The frame is 750 by 1334, so the canvas centre falls on pixel (375, 667) and y is flipped:
    // canvas y 300 becomes row 367.
    static int FY(float y) { return static_cast<int>(667 - y); }

    TestSupport::HeadlessApp app;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(Rendering, CanvasFitsReferenceFrame) {
    EXPECT_EQ(app->screenWidth(), 750);
    EXPECT_EQ(app->screenHeight(), 1334);
    EXPECT_FLOAT_EQ(Canvas::scaleFactor(), 1.0f);
    app.Step();
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vec2(750, 1334));
    EXPECT_EQ(Canvas::ScreenToWorld({375, 667}), Vec2(0, 0));
    // Screen points here have their origin at the bottom left, unlike captured pixels: the
    // canvas's top-left corner (-375, 667) maps to (0, 1334).
    EXPECT_EQ(Canvas::WorldToScreen({-375, 667, 0}), Vec2(0, 1334));
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    };
    // The rows fit a scale that is the smaller of w / 750 and h / 1334, with the canvas being the
    // screen divided by it. For 1500 by 1334 the ratios are 2 and 1, so the scale is 1 and the
    // canvas widens to 1500; the reference area always fits.
    const Case cases[] = {
        {375, 667, 0.5f, {750, 1334}}, {1500, 1334, 1.0f, {1500, 1334}}, {750, 2668, 1.0f, {750, 2668}}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.w, c.h), c.scale, 1e-3f);
        EXPECT_NEAR(Canvas::CanvasSizeFor(c.w, c.h).x, c.size.x, 0.5f);
        EXPECT_NEAR(Canvas::CanvasSizeFor(c.w, c.h).y, c.size.y, 0.5f);
    }
}

TEST_F(Rendering, ImagesDrawWhereTheirRectIsAndLaterSiblingsOnTop) {
    MakeImage(canvas->transform(), {-200, 300}, {100, 100}, Color::red());
    MakeImage(canvas->transform(), {0, 0}, {200, 200}, Color::red());
    // Covers x 0 to 100, half of the red square below it, so x 50 tests the draw order while x -50
    // must still be red.
    MakeImage(canvas->transform(), {50, 0}, {100, 100}, Color::blue());
    const FramePixels f = Frame();
    EXPECT_TRUE(Near(f.At(FX(-200), FY(300)), Color::red()));
    // The image reaches 50 units from its centre, so probes at 45 and 55 sit just inside and just
    // outside its edge.
    EXPECT_TRUE(Near(f.At(FX(-200 - 45), FY(300 + 45)), Color::red()));
    EXPECT_TRUE(Near(f.At(FX(-200 - 55), FY(300)), Color::black())) << "outside the rect";
    EXPECT_TRUE(Near(f.At(FX(-50), FY(0)), Color::red()));
    EXPECT_TRUE(Near(f.At(FX(50), FY(0)), Color::blue())) << "later sibling drawn on top";
    EXPECT_TRUE(Near(f.At(FX(0), FY(-200)), Color::black()));
}

TEST_F(Rendering, InactiveOrDisabledNotDrawn) {
    Image* hidden = MakeImage(canvas->transform(), {0, 0}, {100, 100}, Color::red());
    Image* disabled = MakeImage(canvas->transform(), {200, 0}, {100, 100}, Color::red());
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    const FramePixels f = Frame();
    EXPECT_TRUE(Near(f.At(FX(0), FY(0)), Color::black()));
    EXPECT_TRUE(Near(f.At(FX(200), FY(0)), Color::black()));
}

TEST_F(Rendering, CanvasSortingOrderDecidesLayers) {
    GameObject* top = GameObject::Create("Top");
    // Top is created after the fixture's canvas, so the explicit order of -1, not creation order,
    // must put it underneath.
    top->AddComponent<Canvas>()->SetSortingOrder(-1);
    MakeImage(canvas->transform(), {0, 0}, {100, 100}, Color::green());
    MakeImage(top->transform(), {0, 0}, {100, 100}, Color::red());
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::green())) << "order 0 above order -1";
    // Changing the order of a canvas that has already been drawn must take effect in the next
    // frame.
    top->GetComponent<Canvas>()->SetSortingOrder(5);
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::red()));
}

// A texture's uploaded copy follows its pixels once they are marked changed, and only then.
TEST_F(Rendering, ChangedTexturePixelsAreUploadedAgain) {
    TexturePtr texture = Texture::Solid(4, 4, Color::red(), "changing");
    // White leaves the texture's own colours unchanged, since the image colour acts as a tint.
    Image* image = MakeImage(canvas->transform(), {0, 0}, {100, 100}, Color::white());
    image->SetSprite(Sprite::Create(texture));
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::red()));
    SDL_Surface* surface = texture->surface();
    // Writes straight into the texture's surface, which the renderer cannot notice by itself; the
    // old upload is drawn until MarkPixelsChanged is called.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::red())) << "not marked: the upload stays";
    texture->MarkPixelsChanged();
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::blue()));
    // A second round shows that marking works repeatedly and not just for the first change.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    texture->MarkPixelsChanged();
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::green()));
}

// A corner offset moves the corners of a simple image's quad.
TEST_F(Rendering, CornerOffsetsMoveTheQuadsCorners) {
    class Skewed : public Image {
    public:
        Vec2 CornerOffset(int corner) const override {
            // Corners 2 and 3 are the right-hand pair. Moving them by 100 shifts the right edge
            // from x 50 to 150 while the left stays at -50, so a probe at 140 is covered and one
            // at 160 is not.
            return corner == 2 || corner == 3 ? Vec2(100, 0) : Vec2();
        }
    };
    GameObject* go = GameObject::Create("Skewed", canvas->transform());
    go->rectTransform()->SetSizeDelta({100, 100});
    go->AddComponent<Skewed>()->SetColor(Color::red());
    const FramePixels f = Frame();
    EXPECT_TRUE(Near(f.At(FX(-40), FY(0)), Color::red()));
    EXPECT_TRUE(Near(f.At(FX(140), FY(0)), Color::red())) << "the right corners moved right";
    EXPECT_TRUE(Near(f.At(FX(160), FY(0)), Color::black()));
}

TEST_F(Rendering, NestedOverrideCanvasIsItsOwnLayer) {
    GameObject* nested = GameObject::Create("Nested", canvas->transform());
    Canvas* nestedCanvas = nested->AddComponent<Canvas>();
    // Without the override the nested canvas would be drawn in its parent's order, where the green
    // image, a later sibling, would cover the red one. Order 10 lifts the whole nested layer above
    // it.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(10);
    nested->rectTransform()->SetSizeDelta({750, 1334});
    MakeImage(nested->transform(), {0, 0}, {100, 100}, Color::red());
    MakeImage(canvas->transform(), {0, 0}, {100, 100}, Color::green());
    EXPECT_TRUE(Near(Frame().At(FX(0), FY(0)), Color::red()));
}

TEST_F(Rendering, SpriteTexelsKeepOrientationAndRotationTurnsQuad) {
    // Quadrants: red top-left, blue top-right, green bottom-left, white bottom-right.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    // SDL gives the pitch in bytes and may pad rows, so it is turned into a count of 4-byte pixels
    // and used for stepping between rows in place of the width.
    const int pitch = s->pitch / 4;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool right = x >= 4, bottom = y >= 4;
            px[y * pitch + x] = !bottom ? (right ? SDL_MapRGBA(s->format, 0, 0, 255, 255)
                                                 : SDL_MapRGBA(s->format, 255, 0, 0, 255))
                                        : (right ? SDL_MapRGBA(s->format, 255, 255, 255, 255)
                                                 : SDL_MapRGBA(s->format, 0, 255, 0, 255));
        }
    auto sprite = Sprite::Create(Texture::FromSurface(s, "quad"));
    Image* image = MakeImage(canvas->transform(), {0, 0}, {0, 0}, Color::white());
    image->SetSprite(sprite);
    // The image starts at size zero, so the 8 by 8 expected below can come only from the sprite.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vec2(8, 8));
    image->rectTransform()->SetSizeDelta({200, 200});
    FramePixels f = Frame();
    // At 200 units wide each quadrant covers 100, so probes at 50 hit quadrant centres, well away
    // from the borders where filtering may blend colours.
    EXPECT_TRUE(Near(f.At(FX(-50), FY(50)), Color::red()));
    EXPECT_TRUE(Near(f.At(FX(50), FY(50)), Color::blue()));
    EXPECT_TRUE(Near(f.At(FX(-50), FY(-50)), Color::green()));
    EXPECT_TRUE(Near(f.At(FX(50), FY(-50)), Color::white()));
    // A quarter turn counter-clockwise moves the top-left texel to the bottom-left.
    image->transform()->SetLocalEulerAngles({0, 0, 90});
    f = Frame();
    EXPECT_TRUE(Near(f.At(FX(-50), FY(-50)), Color::red()));
    EXPECT_TRUE(Near(f.At(FX(-50), FY(50)), Color::blue()));
    EXPECT_TRUE(Near(f.At(FX(50), FY(50)), Color::white()));
    EXPECT_TRUE(Near(f.At(FX(50), FY(-50)), Color::green()));
    // A mirror in x swaps left and right.
    image->transform()->SetLocalEulerAngles({0, 0, 0});
    // A negative scale also reverses the winding of the quad, so the image would vanish if back
    // faces were culled.
    image->transform()->SetLocalScale({-1, 1, 1});
    f = Frame();
    EXPECT_TRUE(Near(f.At(FX(-50), FY(50)), Color::blue()));
    EXPECT_TRUE(Near(f.At(FX(50), FY(-50)), Color::green()));
}

TEST_F(Rendering, FilledImageDrawsOnlyItsShare) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Vec2 inside, outside;
    };
    // Horizontal origin 0 fills from the left and origin 1 from the right: an amount of 0.25 on a
    // width of 200 covers x 50 to 100, so 80 is drawn and 0 is not. Vertical origin 0 fills from
    // the bottom. The radial row starts at the top and runs clockwise, so a quarter covers the
    // top-right quadrant.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {-50, 0}, {50, 0}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {80, 0}, {0, 0}},
        {Image::FillMethod::Vertical, 0, 0.5f, {0, -50}, {0, 50}},
        {Image::FillMethod::Radial360, 2, 0.25f, {50, 50}, {-50, 50}},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage(canvas->transform(), {0, 0}, {200, 200}, Color::red());
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const FramePixels f = Frame();
        EXPECT_TRUE(Near(f.At(FX(c.inside.x), FY(c.inside.y)), Color::red()))
            << int(c.method) << " " << c.origin;
        EXPECT_TRUE(Near(f.At(FX(c.outside.x), FY(c.outside.y)), Color::black()))
            << int(c.method) << " " << c.origin;
        // Removes the image so that its red does not show up at the next row's outside probe.
        Destroy(image->gameObject());
    }
}

TEST_F(Rendering, ClipScopeCutsChildren) {
    GameObject* clip = GameObject::Create("clip", canvas->transform());
    clip->rectTransform()->SetSizeDelta({100, 100});
    clip->AddComponent<ClipScope>();
    // The child reaches x 150 but the clip ends at 50, so the probe at 120 is black only if the
    // clip cuts.
    MakeImage(clip->transform(), {0, 0}, {300, 300}, Color::red());
    // Lies outside the clip rectangle and is drawn after it, so a clip left on the stack would
    // hide it.
    MakeImage(canvas->transform(), {0, 200}, {50, 50}, Color::blue());
    const FramePixels f = Frame();
    EXPECT_TRUE(Near(f.At(FX(0), FY(0)), Color::red()));
    EXPECT_TRUE(Near(f.At(FX(120), FY(0)), Color::black()));
    EXPECT_TRUE(Near(f.At(FX(0), FY(200)), Color::blue())) << "the clip ends with its object";
}

namespace {

struct Box {
    int count = 0;
    // The extremes are inverted so that the first match sets all four. With no match they stay
    // inverted, so check count before trusting the bounds.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Scans the whole frame and returns the number of pixels that satisfy pred with their inclusive
// bounds, in frame pixels with y growing downward.
template <class Pred> Box Find(const FramePixels& f, Pred pred) {
    Box b;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (pred(f.At(x, y))) {
                ++b.count;
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
            }
    return b;
}

// Text counterpart of MakeImage, with the same rule for the parent. The fixed font size of 40 lets
// the tests rely on rough widths.
Text* MakeText(Transform* parent, Vec2 centre, Vec2 size, const std::string& content, TextAnchor anchor) {
    GameObject* go = GameObject::Create("text", parent);
    go->rectTransform()->SetAnchoredPosition(centre);
    go->rectTransform()->SetSizeDelta(size);
    Text* text = go->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetAlignment(anchor);
    text->SetText(content);
    return text;
}

} // namespace

TEST_F(Rendering, TextDrawsInsideItsRectHonouringAlignment) {
    struct Case {
        TextAnchor anchor;
        bool left, right, top, bottom; // which half of the rect the ink sits in (x / y)
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(canvas->transform(), {0, 0}, {600, 300}, "Hello", c.anchor);
        const FramePixels f = Frame();
        // Counts only pixels brighter than half in all three channels, which leaves out the faint
        // antialiased fringe of the glyphs.
        const Box ink = Find(f, [](const Color& p) { return p.r > 0.5f && p.g > 0.5f && p.b > 0.5f; });
        ASSERT_GT(ink.count, 50) << "text was drawn";
        EXPECT_GE(ink.minX, FX(-300));
        EXPECT_LE(ink.maxX, FX(300));
        EXPECT_GE(ink.minY, FY(150));
        EXPECT_LE(ink.maxY, FY(-150));
        // The short word fits into one half of the 600 by 300 rect, so its whole ink box must lie
        // on one side of the centre lines. Rows grow downward, so the top half means values below
        // FY(0).
        EXPECT_EQ(ink.maxX < FX(0), c.left);
        EXPECT_EQ(ink.minX > FX(0), c.right);
        EXPECT_EQ(ink.maxY < FY(0), c.top);
        EXPECT_EQ(ink.minY > FY(0), c.bottom);
        // Text left from this row would widen the ink box of the next one.
        Destroy(text->gameObject());
    }
}

TEST_F(Rendering, RichTextColourSpans) {
    Text* text = MakeText(canvas->transform(), {0, 0}, {700, 100}, "ab<color=#00ff00>GREEN</color>cd",
                          TextAnchor::MiddleLeft);
    text->SetColor(Color::white());
    const FramePixels f = Frame();
    // Antialiased white on black is grey with equal channels, so requiring high green with low red
    // and blue keeps the edges of white glyphs out of the green box.
    const Box green = Find(f, [](const Color& p) { return p.g > 0.6f && p.r < 0.3f && p.b < 0.3f; });
    const Box white = Find(f, [](const Color& p) { return p.r > 0.6f && p.g > 0.6f && p.b > 0.6f; });
    ASSERT_GT(green.count, 50);
    ASSERT_GT(white.count, 20);
    EXPECT_LT(white.minX, green.minX) << "plain text before the span";
    EXPECT_GT(white.maxX, green.maxX) << "plain text after the span";
    const TextLayout& layout = text->layout();
    // The tags are taken out of the text and split it into three runs, with the tinted span in the
    // middle at index 1.
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[1].text, "GREEN");
    EXPECT_TRUE(layout.runs[1].tinted);
}

TEST_F(Rendering, TextWrapsAtRectWidthAndTruncates) {
    Text* text = MakeText(canvas->transform(), {0, 0}, {200, 1000}, "one two three four five six seven",
                          TextAnchor::UpperLeft);
    const TextLayout& wrapped = text->layout();
    EXPECT_GT(wrapped.lineWidths.size(), 1u);
    // The extra half unit allows for rounding in the measured widths.
    for (float w : wrapped.lineWidths)
        EXPECT_LE(w, 200.5f);
    // Eight characters without a space: at size 40 they need roughly 320 units, more than the 200
    // available, so the line can break only between characters.
    text->SetText(
        "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c");
    EXPECT_GT(text->layout().lineWidths.size(), 1u) << "CJK text breaks between characters";
    // Overflow turns wrapping off, so the same text becomes one line and its preferred width
    // exceeds the rect.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->layout().lineWidths.size(), 1u);
    EXPECT_GT(text->preferredWidth(), 200.0f);
}

TEST_F(Rendering, UnchangedTextIsNotRasterisedAgain) {
    Text* text = MakeText(canvas->transform(), {0, 0}, {600, 100}, "steady", TextAnchor::MiddleCenter);
    Frame();
    // Taken after the first frame, so the count already includes the initial raster of "steady"
    // and serves as the baseline below.
    const auto first = app->renderer().text().rasterCount();
    EXPECT_GT(first, 0u);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(app->renderer().text().rasterCount(), first);
    text->SetColor(Color::red());
    Frame();
    EXPECT_EQ(app->renderer().text().rasterCount(), first) << "colour is a tint, not a new raster";
    text->SetText("changed");
    Frame();
    // Exactly one more: new content costs a single raster, and the colour change before it added
    // none.
    EXPECT_EQ(app->renderer().text().rasterCount(), first + 1);
}

TEST_F(Rendering, ScreenshotIsPortraitPng) {
    MakeImage(canvas->transform(), {0, 0}, {100, 100}, Color::red());
    app.Step();
    TestSupport::TempDir dir;
    // Nothing here creates the "shots" folder, so SaveScreenshot has to do it.
    const std::string path = (dir.Path() / "shots" / "frame.png").string();
    ASSERT_TRUE(app->SaveScreenshot(path));
    // Loading the file with SDL_image proves that it is a readable picture; the loaded surface
    // belongs to the caller and is freed below.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 750);
    EXPECT_EQ(png->h, 1334);
    SDL_FreeSurface(png);
}

// A stage background: a full-frame texture, scaled up, turned a little and shifted part off the frame. The
// software rasteriser must neither crash nor sample outside the texture for triangles this large.
TEST_F(Rendering, LargeTexturedQuadDrawsItsTexels) {
    // Left half red, right half blue; the bottom quarter green.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_RGBA32);
    // The upper 1000 rows are split at column 375 and the remaining 334 rows form the green band,
    // together filling 750 by 1334.
    const SDL_Rect left{0, 0, 375, 1000}, right{375, 0, 375, 1000}, bottom{0, 1000, 750, 334};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    auto sprite = Sprite::Create(Texture::FromSurface(s, "stage"));
    Image* image = MakeImage(canvas->transform(), {0, 0}, {750, 1334}, Color::white());
    image->SetSprite(sprite);
    struct Case {
        float scale, degrees;
        Vec2 offset;
    };
    // The first row is the untransformed reference. The others push parts of the quad past the
    // frame edges, and the 90 degree row lays the tall image across the narrow frame.
    const Case cases[] = {{1.0f, 0.0f, {0, 0}},
                          {1.2f, 3.0f, {0, 0}},
                          {1.5f, -2.0f, {120, 200}},
                          {2.0f, 5.0f, {-300, -400}},
                          {1.1f, 90.0f, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " degrees " << c.degrees);
        // The one image is reused, so position, scale and angle are all set to absolute values and
        // nothing carries over from the previous row.
        image->rectTransform()->SetAnchoredPosition(c.offset);
        image->transform()->SetLocalScale({c.scale, c.scale, 1});
        image->transform()->SetLocalEulerAngles({0, 0, c.degrees});
        const FramePixels f = Frame();
        // Texture point (u, v) in pixels from its top-left, mapped through the image's transform.
        auto expectTexel = [&](float u, float v, const Color& expected) {
            // Measures from the texture's centre and flips v to y up, then scales, rotates
            // counter-clockwise and adds the offset. For texel (410, 500) at scale 1.1 and 90
            // degrees, lx = 38.5 and ly = 183.7, giving x = -183.7 and y = 38.5, which is frame
            // pixel (191, 628).
            const float lx = (u - 375) * c.scale, ly = (667 - v) * c.scale;
            const float r = c.degrees * 3.14159265f / 180.0f;
            const float x = c.offset.x + lx * std::cos(r) - ly * std::sin(r);
            const float y = c.offset.y + lx * std::sin(r) + ly * std::cos(r);
            // Texels that land off the frame have no pixel to compare and are skipped, so strongly
            // enlarged or shifted rows check fewer points.
            if (FX(x) < 0 || FX(x) >= 750 || FY(y) < 0 || FY(y) >= 1334) return;
            EXPECT_TRUE(Near(f.At(FX(x), FY(y)), expected)) << "texel " << u << "," << v;
        };
        // The probes keep 35 texels from the red and blue border at 375 and 50 from the green band
        // at 1000, so neither filtering nor rounding can pick up a neighbouring colour.
        for (float v : {40.0f, 500.0f, 950.0f}) {
            expectTexel(40, v, Color::red());
            expectTexel(340, v, Color::red());
            expectTexel(410, v, Color::blue());
            expectTexel(710, v, Color::blue());
        }
        // Column 375 is the border between red and blue higher up, but the band is green across
        // the full width, so it can be probed here.
        for (float u : {40.0f, 375.0f, 710.0f}) {
            expectTexel(u, 1050, Color::green());
            expectTexel(u, 1300, Color::green());
        }
    }
}
