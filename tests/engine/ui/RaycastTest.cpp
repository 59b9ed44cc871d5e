// Which graphics a UI raycast hits, and in which order.
#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/CutOutRaycastFilter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRaycaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Accepts a point only left of x = 0 (canvas units).
class LeftHalfFilter : public Behaviour, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera*) const override {
        // The point comes in screen pixels with x = 0 at the left edge, and Screen() adds 375 to a
        // canvas x, so 375 is the canvas centre. Canvas x = -1 becomes 374 and passes, while x =
        // 100 becomes 475 and is refused. The centre itself is refused, as the test is strict.
        return screenPoint.x < 375.0f;
    }
};

class Raycasts : public UiTest::UiFixture {
protected:
    // Turns the canvas point into pixels and keeps the order RaycastAll gives, so expected lists
    // are written topmost first. The list is empty when nothing is hit.
    std::vector<std::string> NamesAt(Vec2 canvasPoint) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : UiRaycaster::RaycastAll(Screen(canvasPoint)))
            names.push_back(hit.gameObject->name());
        return names;
    }
};

TEST_F(Raycasts, LaterSiblingsAndChildrenAreAbove) {
    // Back covers -200 to 200 on both axes, Child -50 to 50, and Front 0 to 100 in x. So x = -20
    // misses Front, x = 40 lies in all three, (150, 150) is only in Back, and x = 300 is outside
    // them all.
    Image* back = MakeImage("Back", nullptr, {0, 0}, {400, 400}, Color::white());
    MakeImage("Child", back->transform(), {0, 0}, {100, 100}, Color::red());
    MakeImage("Front", nullptr, {50, 0}, {100, 100}, Color::blue());
    EXPECT_EQ(NamesAt({-20, 0}), (std::vector<std::string>{"Child", "Back"}));
    EXPECT_EQ(NamesAt({40, 0}), (std::vector<std::string>{"Front", "Child", "Back"}));
    EXPECT_EQ(NamesAt({150, 150}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(NamesAt({300, 0}).empty());
    // Moving the back image last puts it, and its child, on top.
    back->transform()->SetAsLastSibling();
    // Child stays above its own parent, and the pair moves above Front as one block.
    EXPECT_EQ(NamesAt({40, 0}), (std::vector<std::string>{"Child", "Back", "Front"}));
}

TEST_F(Raycasts, ExcludedGraphics) {
    struct Case {
        const char* what;
        // The fixture is passed in so that a case can build its own parent for Top with MakeRect
        // or MakeImage.
        std::function<void(Raycasts&, Image& top)> change;
    };
    // Each change must take Top out of the hits at (100, 0) and leave Bottom hit there, so a case
    // may not touch Bottom.
    const std::vector<Case> cases = {
        {"inactive object", [](Raycasts&, Image& top) { top.gameObject()->SetActive(false); }},
        {"disabled graphic", [](Raycasts&, Image& top) { top.SetEnabled(false); }},
        {"not a raycast target", [](Raycasts&, Image& top) { top.SetRaycastTarget(false); }},
        {"canvas group that lets raycasts through",
         [](Raycasts&, Image& top) {
             top.gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }},
        {"a parent group lets raycasts through",
         [](Raycasts& t, Image& top) {
             GameObject* holder = t.MakeRect("Holder", nullptr, {0, 0}, {10, 10});
             holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             top.transform()->SetParent(holder->transform(), true);
         }},
        {"scaled to nothing", [](Raycasts&, Image& top) { top.transform()->SetLocalScale(Vec3::zero()); }},
        {"a parent scaled to nothing on one axis",
         [](Raycasts& t, Image& top) {
             GameObject* holder = t.MakeRect("Holder", nullptr, {0, 0}, {10, 10});
             // Only y is flattened and x keeps its scale. One zero axis is enough to leave the
             // child no area to hit.
             holder->transform()->SetLocalScale({1.0f, 0.0f, 1.0f});
             top.transform()->SetParent(holder->transform(), true);
         }},
        {"a filter refuses the point",
         [](Raycasts&, Image& top) { top.gameObject()->AddComponent<LeftHalfFilter>(); }},
        {"outside a rect mask",
         [](Raycasts& t, Image& top) {
             // This mask covers x from -250 to -150, so the tested point at x = 100 is outside it,
             // although it is inside Top.
             GameObject* mask = t.MakeRect("Mask", nullptr, {-200, 0}, {100, 100});
             mask->AddComponent<RectMask>();
             top.transform()->SetParent(mask->transform(), true);
         }},
        {"outside a stencil mask",
         [](Raycasts& t, Image& top) {
             Image* mask = t.MakeImage("Mask", nullptr, {-200, 0}, {100, 100}, Color::white());
             // The mask's own image is no raycast target, so only its effect on Top is in play.
             mask->SetRaycastTarget(false);
             mask->gameObject()->AddComponent<Mask>();
             top.transform()->SetParent(mask->transform(), true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both images are built again for every case, so no change carries over. Bottom is made
        // first, which puts Top above it.
        Image* bottom = MakeImage("Bottom", nullptr, {0, 0}, {400, 400}, Color::white());
        Image* top = MakeImage("Top", nullptr, {100, 0}, {200, 200}, Color::red());
        // The check before the change proves that Top could be hit at all. Without it a misplaced
        // Top would pass every case.
        EXPECT_EQ(NamesAt({100, 0}), (std::vector<std::string>{"Top", "Bottom"}));
        c.change(*this, *top);
        EXPECT_EQ(NamesAt({100, 0}), (std::vector<std::string>{"Bottom"}));
        Destroy(bottom->gameObject());
        Destroy(top->gameObject());
        // Some cases add a parent under the canvas. It is looked up by name, and Find gives null
        // for the cases that made none. One left behind would still be there in the next case.
        for (const char* leftover : {"Holder", "Mask"})
            if (Transform* t = canvas->transform()->Find(leftover)) Destroy(t->gameObject());
    }
}

TEST_F(Raycasts, AGroupThatIgnoresItsParentsTakesRaycastsAgain) {
    GameObject* outer = MakeRect("Outer", nullptr, {0, 0}, {400, 400});
    // Outer has no graphic, so it can't be hit itself. Its group only affects what lies below it,
    // here Inner.
    outer->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* inner = MakeImage("Inner", outer->transform(), {0, 0}, {100, 100}, Color::red());
    EXPECT_TRUE(NamesAt({0, 0}).empty());
    CanvasGroup* own = inner->gameObject()->AddComponent<CanvasGroup>();
    // The new group keeps its default for blocking raycasts. Once the parent group is ignored,
    // that default alone decides, and Inner is hit again.
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"Inner"}));
}

TEST_F(Raycasts, CanvasesStackBySortingOrderAndOverrideSorting) {
    // This object is created without a parent, so its canvas is a second root beside the
    // fixture's. OnBase is made later but still comes second, because the sorting order counts
    // before the order of creation.
    GameObject* high = GameObject::Create("HighCanvas");
    high->AddComponent<Canvas>()->SetSortingOrder(5);
    MakeImage("OnHigh", high->transform(), {0, 0}, {100, 100}, Color::red());
    MakeImage("OnBase", nullptr, {0, 0}, {100, 100}, Color::blue());
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"OnHigh", "OnBase"}));

    // A nested canvas that overrides sorting forms its own layer above the high one.
    GameObject* nested = MakeRect("Nested", nullptr, {0, 0}, {100, 100});
    Canvas* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    // Order 10 beats the 5 of HighCanvas, although Nested is a child of the base canvas, whose own
    // image stays at the bottom.
    nestedCanvas->SetSortingOrder(10);
    MakeImage("OnNested", nested->transform(), {0, 0}, {100, 100}, Color::green());
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"OnNested", "OnHigh", "OnBase"}));

    // One canvas's own raycast.
    std::vector<std::string> names;
    // OnNested is missing from this result even though it sits below the base canvas in the
    // hierarchy, because its canvas sorts on its own.
    for (const RaycastResult& hit : UiRaycaster::Raycast(canvas->GetComponent<Canvas>(), Screen({0, 0})))
        names.push_back(hit.gameObject->name());
    EXPECT_EQ(names, std::vector<std::string>{"OnBase"});
}

TEST_F(Raycasts, RotatedAndScaledRectanglesAreHitInTheirOwnShape) {
    // The bar spans x from -100 to 100 but y only from -10 to 10, so (0, 50) misses it.
    Image* bar = MakeImage("Bar", nullptr, {0, 0}, {200, 20}, Color::red());
    EXPECT_FALSE(NamesAt({0, 50}).size());
    // Turned by 90 degrees, the bar is 20 wide and 200 high, so the two probe points swap their
    // results.
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(NamesAt({0, 50}).size(), 1u);
    EXPECT_TRUE(NamesAt({50, 0}).empty());
    // The scale applies along the bar's own axes before the turn. Its thickness of 20 becomes 60,
    // which now lies along screen x from -30 to 30, so x = 25 is a hit.
    bar->transform()->SetLocalScale({1, 3, 1});
    EXPECT_EQ(NamesAt({25, 0}).size(), 1u);
}

TEST_F(Raycasts, TouchesPassThroughOnlyTheFilteredCutOut) {
    Image* button = MakeImage("Button", nullptr, {-100, 0}, {80, 80}, Color::white());
    MakeImage("Other", nullptr, {100, 0}, {80, 80}, Color::white());
    GameObject* cutout = MakeRect("Hole", nullptr, {0, 0}, {10, 10});
    CutOut* cut = cutout->AddComponent<CutOut>();
    cut->SetFitTarget(button->rectTransform());
    // Made last and as large as the frame, the blocker lies above both buttons at every point. Its
    // half transparent colour does not stop it from being hit.
    Image* blocker = MakeImage("Blocker", nullptr, {0, 0}, {750, 1334}, Color(0, 0, 0, 0.5f));
    CutOutRaycastFilter* filter = blocker->gameObject()->AddComponent<CutOutRaycastFilter>();

    // Without a cut-out the blocker takes everything.
    EXPECT_EQ(NamesAt({-100, 0}).front(), "Blocker");
    filter->SetTarget(cut);
    EXPECT_EQ(NamesAt({-100, 0}), std::vector<std::string>{"Button"});
    // The hole covers x from -140 to -60, so the blocker is still hit here. Other is listed below
    // it because a raycast returns all hits, not just the first.
    EXPECT_EQ(NamesAt({100, 0}), (std::vector<std::string>{"Blocker", "Other"}));
    // The hole follows its target when fitted again.
    button->rectTransform()->SetAnchoredPosition({0, 300});
    // The target has moved, so the hole is fitted again before the new place is tested.
    cut->FitTarget();
    EXPECT_EQ(NamesAt({0, 300}), std::vector<std::string>{"Button"});
    EXPECT_EQ(NamesAt({-100, 0}).front(), "Blocker");
    // A disabled cut-out closes the hole.
    cut->SetEnabled(false);
    EXPECT_EQ(NamesAt({0, 300}).front(), "Blocker");
}

TEST_F(Raycasts, EventSystemReportsWhetherThePointerIsOverUi) {
    MakeImage("Box", nullptr, {0, 0}, {100, 100}, Color::white());
    // The injected move is in pixels, and the answer is read after a frame has run. The box
    // reaches 50 from the centre, so (200, 200) is well outside it.
    InputInjector::PointerMove(Screen({0, 0}));
    Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    InputInjector::PointerMove(Screen({200, 200}));
    Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

} // namespace
