// The highlight driver: its target's extent in viewport units fed to the highlight material every frame,
// kept inside the enclosing scroll view when there is one.
#include "guide/components/GuideHighlightMask.h"
#include "../OverlayFixture.h"
#include "engine/Image.h"
#include "engine/ui/ScrollRect.h"
#include "guide/components/RectTransformHelper.h"
#include "services/ui/UIRoot.h"

#include <gtest/gtest.h>

namespace GuideTest {
namespace {

class HighlightMask : public OverlayFixture {
protected:
    // The base set-up must run first, since the UI root is used right after it. The highlight is
    // created last under the top root and so draws over the backdrop and the scroll view.
    void SetUp() override {
        OverlayFixture::SetUp();
        Engine::Transform* top = Vantrel::UIMgr::S().m_UIRoot->TopRoot();
        Engine::GameObject* backdrop = Engine::GameObject::CreateUI("Backdrop", top);
        backdrop->rectTransform()->SetSizeDelta({750, 1334});
        backdrop->AddComponent<Engine::Image>();
        // A white backdrop; a scroll view of 400 x 400 around (0, -200) holding an item of 100 x 50 at its
        // centre; the highlight over the whole screen.
        Engine::GameObject* scroll = Engine::GameObject::CreateUI("Scroll", top);
        scroll->rectTransform()->SetAnchoredPosition({0, -200});
        scroll->rectTransform()->SetSizeDelta({400, 400});
        scroll->AddComponent<Engine::ScrollRect>();
        item = Engine::GameObject::CreateUI("Item", scroll->transform())->rectTransform();
        item->SetSizeDelta({100, 50});
        Engine::GameObject* object = Engine::GameObject::CreateUI("Highlight", top);
        object->rectTransform()->SetSizeDelta({750, 1334});
        // The object stays inactive while its components go on, so the material is already set
        // when it is switched on. The first test checks that the Image then shows that same
        // material.
        object->SetActive(false);
        object->AddComponent<Engine::Image>();
        mask = object->AddComponent<GuideHighlightMask>();
        mask->setMaterial(Engine::Material::Create("UIClip/Highlight"));
        object->SetActive(true);
    }
    float Get(const char* name) const { return mask->material()->GetFloat(name); }

    Engine::RectTransform* item = nullptr;
    GuideHighlightMask* mask = nullptr;
};

// Expected values are canvas units moved to a bottom left origin and divided by 750 or 1334. The
// item's centre lies at y -200, so 467 / 1334 is about 0.35.
TEST_F(HighlightMask, ATargetInAScrollViewIsKeptInsideIt) {
    EXPECT_EQ(mask->GetComponent<Engine::Image>()->material(), mask->material());
    EXPECT_EQ(mask->GetComponent<Engine::Image>()->color(), Engine::Color(0, 0, 0, 1));
    mask->setTarget(item);
    // The material is fed on the frame update, so nothing can be read from it before one frame has
    // run.
    Frames(1);
    EXPECT_NEAR(Get("_CenterX"), 0.5f, 1e-4f);
    EXPECT_NEAR(Get("_CenterY"), (667.0f - 200.0f) / 1334.0f, 1e-4f);
    EXPECT_NEAR(Get("_Width"), 100.0f / 750.0f * 0.49f, 1e-4f);
    EXPECT_NEAR(Get("_Height"), 50.0f / 1334.0f * 0.49f, 1e-4f);
    EXPECT_NEAR(Get("_Radio"), 1334.0f / 750.0f, 1e-3f);
    EXPECT_EQ(mask->material()->GetInt("_Shape"), 1);
    EXPECT_EQ(Get("_CheckEdge"), 1.0f);
    // Left, bottom, right and top of the scroll view: 375 - 200 = 175, 467 - 200 = 267, 375 + 200
    // = 575 and 467 + 200 = 667.
    const Engine::Vec4 edge = mask->material()->GetVector("_Edge");
    EXPECT_NEAR(edge.x, 175.0f / 750.0f, 1e-4f);
    EXPECT_NEAR(edge.y, 267.0f / 1334.0f, 1e-4f);
    EXPECT_NEAR(edge.z, 575.0f / 750.0f, 1e-4f);
    EXPECT_NEAR(edge.w, 667.0f / 1334.0f, 1e-4f);

    // The item scrolled half out of the view: the open shape stops at the view's edge.
    item->SetAnchoredPosition({0, -200});
    Frames(1);
    const Engine::FramePixels f = Frame();
    EXPECT_FALSE(DarkAt(f, {0, -390}));
    EXPECT_TRUE(DarkAt(f, {0, -410}));
}

TEST_F(HighlightMask, ElsewhereNoEdgeAndANewTargetLooksAgain) {
    // Starting inside the scroll view turns the edge check on, so the -1 below shows that the new
    // target's parents were searched again.
    mask->setTarget(item);
    Frames(1);
    mask->setShape(GuideHighlightMask::Shape::CircleSquare);
    mask->setRadiumRadio(0.5f);
    mask->setTarget(Node("Btn")->gameObject()->rectTransform());
    Frames(1);
    EXPECT_EQ(Get("_CheckEdge"), -1.0f);
    EXPECT_NEAR(Get("_CenterY"), (667.0f + 300.0f) / 1334.0f, 1e-4f);
    EXPECT_EQ(mask->material()->GetInt("_Shape"), 3);
    // The button's half height, 100 / 1334 * 0.49 or about 0.037, is smaller than its half width
    // of 0.196. The ratio of 0.5 then halves it.
    EXPECT_NEAR(Get("_Radium"), 100.0f / 1334.0f * 0.49f * 0.5f, 1e-4f) << "the smaller half size";
    // The helper gives the lower left and upper right corners in the same viewport units, here x
    // from 0.3 and y up to about 0.762.
    const auto [min, max] =
        RectTransformHelper::GetRectTransformViewPort(*Node("Btn")->gameObject()->rectTransform());
    EXPECT_NEAR(min.x, 225.0f / 750.0f, 1e-4f);
    EXPECT_NEAR(max.y, 1017.0f / 1334.0f, 1e-4f);
}

} // namespace
} // namespace GuideTest
