// Materials and the UI clip shaders as drawn: a full-screen dark image over green, with what each shader
// cuts out of it.
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UiFixture.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

TEST(Materials, ParametersByNameAndKind) {
    const MaterialPtr material = Material::Create("UIClip/Circle");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), "UIClip/Circle");
    // Compares addresses: a material refers to the one registered shader and does not make a copy.
    EXPECT_EQ(&material->shader(), Shader::Find("UIClip/Circle"));
    EXPECT_FALSE(material->HasProperty("_Slider"));
    EXPECT_EQ(material->GetFloat("_Slider"), 0.0f) << "unset reads as zero";
    material->SetFloat("_Slider", 2.5f);
    // The second write to the same name replaces the first, so 3.0 is read back below.
    material->SetFloat("_Slider", 3.0f);
    material->SetInt("_Shape", 2);
    material->SetVector("_Center", {1, 2, 0, 0});
    const TexturePtr texture = Texture::Solid(2, 2, Color::white());
    material->SetTexture("_HoleTex1", texture);
    EXPECT_EQ(material->GetFloat("_Slider"), 3.0f);
    EXPECT_EQ(material->GetInt("_Shape"), 2);
    EXPECT_EQ(material->GetVector("_Center"), Vec4(1, 2, 0, 0));
    EXPECT_EQ(material->GetTexture("_HoleTex1"), texture);
    EXPECT_EQ(material->GetTexture("_HoleTex2"), nullptr);
    // The name was set as a float, so reading it as an int finds nothing and gives zero instead of
    // a converted 3.
    EXPECT_EQ(material->GetInt("_Slider"), 0) << "each kind has its own names";
    EXPECT_TRUE(material->HasProperty("_HoleTex1"));
}

TEST(Materials, OnlyKnownShaders) {
    for (const char* name : {"UIClip/HoleShader", "UIClip/Circle", "UIClip/Square", "UIClip/Highlight"})
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    TestSupport::ConsoleCapture log;
    // Differs from a known name only in case, so the lookup is case-sensitive.
    EXPECT_EQ(Shader::Find("uiclip/circle"), nullptr);
    EXPECT_EQ(Material::Create("UIClip/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("No shader named \"UIClip/Nothing\""));
}

// Two full-screen images, green below and black above. Wherever a shader cuts the black one the
// green shows, so one pixel's colour tells a hole from a covered spot.
class ClipShaders : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        MakeImage("Below", nullptr, {0, 0}, {750, 1334}, Color::green());
        dark = MakeImage("Dark", nullptr, {0, 0}, {750, 1334}, Color::black());
    }
    // Puts a new material on the dark image, so no parameter carries over from the one before. The
    // reference is good while the image keeps that material; after another call use the new one.
    Material& Use(const char* shader) {
        dark->SetMaterial(Material::Create(shader));
        return *dark->material();
    }
    bool Open(const FramePixels& f, Vec2 at) const { return UiTest::Near(At(f, at), Color::green()); }
    bool Dark(const FramePixels& f, Vec2 at) const { return UiTest::Near(At(f, at), Color::black()); }

    Image* dark = nullptr;
};

TEST_F(ClipShaders, HolesAreTheFilledSlots) {
    Material& m = Use("UIClip/HoleShader");
    // The left quarter of the lower half, and a slot of no area.
    m.SetVector("_HoleRect1", {0.0f, 0.0f, 0.25f, 0.5f});
    // Lower and upper corner are both the centre of the screen, so the slot has no area and the
    // pixel at (0, 0) must stay dark. Slots hold x min, y min, x max, y max as fractions from the
    // bottom left.
    m.SetVector("_HoleRect2", {0.5f, 0.5f, 0.5f, 0.5f});
    // Starts at x = 187.5 and y = 333.5 in canvas units, so (300, 600) is inside and (150, 600) is
    // left of it. Slot 3 is left unset on the way, which must not stop slot 4 from being used.
    m.SetVector("_HoleRect4", {0.75f, 0.75f, 1.0f, 1.0f});
    const FramePixels f = Frame();
    EXPECT_TRUE(Open(f, {-300, -300}));
    EXPECT_TRUE(Dark(f, {-300, 300}));
    EXPECT_TRUE(Dark(f, {0, 0}));
    EXPECT_TRUE(Open(f, {300, 600})) << "slot 4";
    EXPECT_TRUE(Dark(f, {150, 600}));
}

TEST_F(ClipShaders, CircleAndSquareAroundTheCentre) {
    Material& circle = Use("UIClip/Circle");
    circle.SetVector("_Center", {100, 200, 0, 0});
    // The radius in canvas units. (160, 270) is about 92 from the centre and open; (185, 285) is
    // about 120 away and dark, though only 85 off on each axis.
    circle.SetFloat("_Slider", 100);
    FramePixels f = Frame();
    EXPECT_TRUE(Open(f, {100, 200}));
    EXPECT_TRUE(Open(f, {160, 270})) << "inside the circle";
    EXPECT_TRUE(Dark(f, {185, 285})) << "inside its square, outside the circle";
    EXPECT_TRUE(Dark(f, {-200, -400}));

    Material& square = Use("UIClip/Square");
    square.SetVector("_Center", {100, 200, 0, 0});
    // Half sizes, not full ones: (140, 330) is off by 40 and 130 and open, while (160, 200) is off
    // by 60 across and (100, 360) by 160 upwards.
    square.SetFloat("_SliderX", 50);
    square.SetFloat("_SliderY", 150);
    f = Frame();
    EXPECT_TRUE(Open(f, {140, 330}));
    EXPECT_TRUE(Dark(f, {160, 200}));
    EXPECT_TRUE(Dark(f, {100, 360}));

    // A circle over the edge of the screen, or bigger than it, leaves no gap and draws nothing outside.
    Material& big = Use("UIClip/Circle");
    // The centre sits on the right edge of the screen, so the visible half of the circle reaches
    // left to x = 175.
    big.SetVector("_Center", {375, 0, 0, 0});
    big.SetFloat("_Slider", 200);
    f = Frame();
    EXPECT_TRUE(Open(f, {300, 0}));
    EXPECT_TRUE(Dark(f, {100, 0}));
    EXPECT_TRUE(Dark(f, {370, 400}));
    // The opposite corner is about 995 from the centre, so the whole screen lies inside the
    // circle.
    big.SetFloat("_Slider", 5000);
    f = Frame();
    EXPECT_TRUE(Open(f, {-370, 660}));
}

TEST_F(ClipShaders, HighlightShapesInViewportUnits) {
    Material& m = Use("UIClip/Highlight");
    // A 150 x 267 box (a fifth of the screen each way) around the screen's centre.
    m.SetFloat("_CenterX", 0.5f);
    m.SetFloat("_CenterY", 0.5f);
    // Half sizes as fractions of the screen: 0.1 of 750 is 75 across and 0.1 of 1334 is about 133
    // up, which puts x = 80 and y = 140 just outside.
    m.SetFloat("_Width", 0.1f);
    m.SetFloat("_Height", 0.1f);
    m.SetInt("_Shape", 1);
    FramePixels f = Frame();
    EXPECT_TRUE(Open(f, {70, 125}));
    EXPECT_TRUE(Dark(f, {80, 0}));
    EXPECT_TRUE(Dark(f, {0, 140}));

    // The radius becomes about 133, the larger half size. (120, 110) is about 163 from the centre
    // and stays dark.
    m.SetInt("_Shape", 2);
    f = Frame();
    EXPECT_TRUE(Open(f, {0, 130})) << "the circle takes the larger half size";
    EXPECT_TRUE(Dark(f, {120, 110}));

    m.SetInt("_Shape", 3);
    // Rounds the corners of the same box. (73, 131) is about two units inside both edges and is
    // cut off by the rounding, while (30, 131) is just as near the top but clear of the corner.
    m.SetFloat("_Radium", 0.05f);
    f = Frame();
    EXPECT_TRUE(Open(f, {0, 0}));
    EXPECT_TRUE(Dark(f, {73, 131})) << "a rounded corner";
    EXPECT_TRUE(Open(f, {30, 131}));

    m.SetInt("_Shape", 0);
    f = Frame();
    EXPECT_TRUE(Dark(f, {0, 0})) << "no shape cuts nothing";

    // Kept inside an edge: the upper half of the screen.
    m.SetInt("_Shape", 1);
    m.SetFloat("_CheckEdge", 1.0f);
    // The box spans y from about -133 to 133, and this edge keeps only the part above y = 0.
    m.SetVector("_Edge", {0.0f, 0.5f, 1.0f, 1.0f});
    f = Frame();
    EXPECT_TRUE(Open(f, {0, 60}));
    EXPECT_TRUE(Dark(f, {0, -60}));
    // A negative value turns the check off, so the lower half opens again although the edge is
    // still set.
    m.SetFloat("_CheckEdge", -1.0f);
    f = Frame();
    EXPECT_TRUE(Open(f, {0, -60}));
}

TEST_F(ClipShaders, WithoutMaterialTheImageDrawsItself) {
    // The hole covers the whole screen, so the image vanishes completely until its material is
    // taken away.
    Use("UIClip/HoleShader").SetVector("_HoleRect1", {0, 0, 1, 1});
    EXPECT_TRUE(Open(Frame(), {0, 0}));
    dark->SetMaterial(nullptr);
    EXPECT_TRUE(Dark(Frame(), {0, 0}));
}

} // namespace
