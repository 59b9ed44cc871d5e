// A panel read from a JSON layout, laid out and drawn offscreen: the button, the picture and the coloured
// title are where the layout puts them, a raycast finds the widgets topmost first, and a click reaches the
// button's listener.
#include "engine/Input.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Two 64 by 32 sprites side by side, matching the green and white halves of the 128 by 32 image
// made in SetUp.
constexpr const char* kAtlasList = R"({"name": "PanelAtlas", "sprites": [
    {"name": "green", "x": 0, "y": 0, "width": 64, "height": 32},
    {"name": "white", "x": 64, "y": 0, "width": 64, "height": 32}]})";

// The panel's anchors span its parent, so it fills the canvas. The layout group leaves the
// children's sizes alone, so the picture's 10 by 10 changes through its own ContentSizeFitter. The
// button names its target graphic by the path "Ok" from the prefab's root, although the component
// sits on that same object.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [
    {"type": "Image", "color": [0.2, 0.2, 0.2, 1]},
    {"type": "VerticalLayoutGroup", "padding": [20, 20, 40, 20], "spacing": 30,
     "childControlWidth": false, "childControlHeight": false,
     "childForceExpandWidth": false, "childForceExpandHeight": false, "childAlignment": 1}
  ],
  "children": [
    {"name": "Title", "rect": {"sizeDelta": [600, 80]},
     "components": [{"type": "Text", "text": "<color=#ff0000>WARNING</color> plain", "fontSize": 48,
                     "color": [1, 1, 1, 1], "raycastTarget": false}]},
    {"name": "Picture", "rect": {"sizeDelta": [10, 10]},
     "components": [{"type": "Image", "sprite": "green"}, {"type": "ContentSizeFitter", "horizontalFit": 2,
                     "verticalFit": 2}]},
    {"name": "Ok", "rect": {"sizeDelta": [300, 120]},
     "components": [{"type": "Image", "color": [0, 0, 1, 1]}, {"type": "Button", "targetGraphic": "Ok"}],
     "children": [
       {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "text": "OK", "fontSize": 40, "alignment": 4}]}
     ]}
  ]
})";

class PanelFromPrefab : public UiTest::UiFixture {
protected:
    // The base set-up comes first because the instance is placed under its canvas. A failed ASSERT
    // here makes GoogleTest skip the test body, so the tests can use panel without checking it.
    void SetUp() override {
        UiFixture::SetUp();
        atlas = LoadAtlasFromMemory(UiTest::MakePng(128, 32, {Color::green(), Color::white()}), kAtlasList);
        ASSERT_TRUE(atlas);
        auto environment = std::make_shared<PrefabEnvironment>();
        environment->types = std::make_shared<PrefabTypeRegistry>(PrefabTypeRegistry::WithEngineTypes());
        // Reads the atlas member at each lookup, so the atlas has to be loaded before a sprite
        // name is resolved.
        environment->sprites = [this](std::string_view name) { return atlas->GetSprite(name); };
        prefab = Prefab::Parse(kPanel, "Panel", environment);
        ASSERT_TRUE(prefab);
        panel = prefab->Instantiate(canvas->transform());
    }

    SpriteAtlasPtr atlas;
    PrefabPtr prefab;
    GameObject* panel = nullptr;
};

TEST_F(PanelFromPrefab, LaysOutAndDrawsTheButtonThePictureAndTheColouredTitle) {
    const FramePixels frame = Frame();
    Transform* root = panel->transform();
    GameObject* title = root->Find("Title")->gameObject();
    GameObject* picture = root->Find("Picture")->gameObject();
    GameObject* ok = root->Find("Ok")->gameObject();

    // Column from the top: padding 40, title 80, spacing 30, picture 32 (its sprite's size), spacing 30,
    // button.
    EXPECT_EQ(picture->rectTransform()->rect().size(), Vec2(64, 32));
    // The canvas origin is its centre and its top edge is at y = 667. The centres come to 587 for
    // the title, 501 for the picture and 395 for the button. A picture left at 10 by 10 would be
    // centred at 512 instead.
    EXPECT_NEAR(CentreOf(title).y, 667 - 40 - 40, 0.5f);
    EXPECT_NEAR(CentreOf(picture).y, 667 - 40 - 80 - 30 - 16, 0.5f);
    EXPECT_NEAR(CentreOf(ok).y, 667 - 40 - 80 - 30 - 32 - 30 - 60, 0.5f);
    EXPECT_NEAR(CentreOf(ok).x, 0, 0.5f) << "children centred (upper centre alignment)";

    EXPECT_TRUE(UiTest::Near(At(frame, CentreOf(picture)), Color::green()));
    // Left part of the button, away from its label.
    EXPECT_TRUE(UiTest::Near(At(frame, CentreOf(ok) + Vec2(-130, 0)), Color::blue()));
    // The button ends at 395 - 60 = 335, so at y = 0 nothing but the panel's own image is drawn.
    EXPECT_TRUE(UiTest::Near(At(frame, {-360, 0}), Color(0.2f, 0.2f, 0.2f)));

    // The title: red ink on its left (the coloured run), white ink after it.
    const Vec2 t = CentreOf(title);
    int red = 0, white = 0;
    // The starting values lie far outside the canvas, so the first matching sample replaces them.
    // The count checks below make sure both have been replaced before they are compared.
    float redMaxX = -1e9f, whiteMinX = 1e9f;
    // Samples the title's whole 600 by 80 rectangle, one point per unit.
    for (float y = t.y - 40; y < t.y + 40; y += 1)
        for (float x = t.x - 300; x < t.x + 300; x += 1) {
            const Color c = At(frame, {x, y});
            // The thresholds leave out the 0.2 grey background and most blended glyph edges: a
            // half-covered red pixel over that grey has r near 0.6 and counts as neither colour.
            if (c.r > 0.8f && c.g < 0.3f && c.b < 0.3f) {
                ++red;
                redMaxX = std::max(redMaxX, x);
            } else if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) {
                ++white;
                whiteMinX = std::min(whiteMinX, x);
            }
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_LT(redMaxX, whiteMinX) << "the red run comes before the plain one";
}

TEST_F(PanelFromPrefab, RaycastFindsTheWidgetsTopmostFirstAndAClickReachesTheButton) {
    // Runs a frame before positions are read, so that the layout has placed the widgets.
    Step();
    GameObject* ok = panel->transform()->Find("Ok")->gameObject();
    GameObject* label = panel->transform()->Find("Ok/Label")->gameObject();
    // CentreOf answers in canvas coordinates, while raycasts and injected clicks take screen
    // coordinates.
    const Vec2 screen = Screen(CentreOf(ok));
    const std::vector<RaycastResult> hits = EventSystem::current().RaycastAll(screen);
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits)
        names.push_back(hit.gameObject->name());
    // The label stretches over the whole button, so all three rectangles contain the point.
    // Children come before their parents because they are drawn over them.
    EXPECT_EQ(names, (std::vector<std::string>{"Label", "Ok", "Panel"}));
    EXPECT_EQ(hits[0].gameObject, label);

    // The title does not take raycasts.
    GameObject* title = panel->transform()->Find("Title")->gameObject();
    const std::vector<RaycastResult> overTitle = EventSystem::current().RaycastAll(Screen(CentreOf(title)));
    // The title's text has raycastTarget off, which leaves the panel's image behind it as the
    // single hit.
    ASSERT_EQ(overTitle.size(), 1u);
    EXPECT_EQ(overTitle[0].gameObject, panel);

    int clicks = 0;
    // The topmost hit is the label, which has no Button, so the click has to be passed up to its
    // parent to be counted.
    ok->GetComponent<Button>()->onClick().AddListener([&clicks] { ++clicks; });
    InputInjector::Click(screen);
    Step();
    EXPECT_EQ(clicks, 1);
    // A click elsewhere does nothing.
    InputInjector::Click(Screen(CentreOf(title)));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelFromPrefab, EveryInstanceIsIndependent) {
    GameObject* second = prefab->Instantiate(canvas->transform());
    ASSERT_NE(second, panel);
    int first = 0, other = 0;
    panel->transform()->Find("Ok")->gameObject()->GetComponent<Button>()->onClick().AddListener(
        [&] { ++first; });
    second->transform()->Find("Ok")->gameObject()->GetComponent<Button>()->onClick().AddListener(
        [&] { ++other; });
    // Both instances fill the same canvas, so their buttons lie at the same place. With the first
    // switched off, the click at that point can reach just the second.
    panel->SetActive(false);
    Step();
    InputInjector::Click(Screen(CentreOf(second->transform()->Find("Ok")->gameObject())));
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(other, 1);
    // The button's target graphic points into its own copy.
    EXPECT_EQ(
        second->transform()->Find("Ok")->gameObject()->GetComponent<Button>()->targetGraphic()->gameObject(),
        second->transform()->Find("Ok")->gameObject());
}

} // namespace
