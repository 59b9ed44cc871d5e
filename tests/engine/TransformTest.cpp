/*
 * Builds small object trees and checks how transforms combine, move between parents and lay out
 * rectangles. Most tests set local values and read back the world result, or the other way round,
 * with expected numbers that can be worked out by hand. The RectTransform tests do the same for
 * anchors, pivot and offsets. The fixture keeps a headless app running, because the objects are
 * created through the engine.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Rotation brings in float rounding, so components are compared within a thousandth. The label
// tells which of several checks failed.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

class Transforms : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
};

} // namespace

TEST_F(Transforms, WorldPositionThroughTranslateRotateScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({100, 50, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({10, 0, 0});
    // (10,0) scaled to (20,0), turned 90 degrees counter-clockwise to (0,20), moved by (100,50).
    ExpectNear(child->transform()->position(), {100, 70, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 1});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 90});
    // The way back: (100,70) less (100,50) is (0,20), turned back it is (20,0), and halved it is
    // (10,0).
    ExpectNear(parent->transform()->InverseTransformPoint(child->transform()->position()), {10, 0, 0});
    // The parent's own position in world space is its local origin, so the child's local position
    // becomes zero.
    child->transform()->SetPosition({100, 50, 0});
    ExpectNear(child->transform()->localPosition(), {0, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldOrLocal) {
    // The new parent sits at (10,10) with no rotation or scale. Keeping the world place gives
    // local (5,20) - (10,10) = (-5,10); keeping the local values gives world (10,10) + (5,20) =
    // (15,30).
    struct Case {
        bool worldStays;
        Vec3 expectedLocal;
        Vec3 expectedWorld;
    };
    const Case cases[] = {
        {true, {-5, 10, 0}, {5, 20, 0}},
        {false, {5, 20, 0}, {15, 30, 0}},
    };
    for (const Case& c : cases) {
        GameObject* a = GameObject::Create("a");
        a->transform()->SetLocalPosition({10, 10, 0});
        GameObject* obj = GameObject::Create("obj");
        obj->transform()->SetLocalPosition({5, 20, 0});
        obj->transform()->SetParent(a->transform(), c.worldStays);
        ExpectNear(obj->transform()->localPosition(), c.expectedLocal, "local");
        ExpectNear(obj->transform()->position(), c.expectedWorld, "world");
        EXPECT_EQ(obj->transform()->parent(), a->transform());
        EXPECT_EQ(a->transform()->GetChild(0), obj->transform());
        Destroy(a);
    }
}

TEST_F(Transforms, SetParentWithScaleKeepsWorldScale) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalScale({2, 4, 1});
    GameObject* obj = GameObject::Create("obj");
    // With no second argument the world placement is kept, so the local scale becomes the inverse
    // of the parent's: 1/2 and 1/4.
    obj->transform()->SetParent(a->transform());
    ExpectNear(obj->transform()->localScale(), {0.5f, 0.25f, 1});
    ExpectNear(obj->transform()->lossyScale(), {1, 1, 1});
}

TEST_F(Transforms, ParentingCycleIsRefused) {
    TestSupport::ConsoleCapture console;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // Putting a under its own child would close a loop. The call must leave both parents as they
    // were and log an error.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "descendant"));
}

TEST_F(Transforms, FindByPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    // A second b directly under root, without a child c. It makes "b/c" a real test: the lookup
    // must not wander off to the b below a.
    GameObject::Create("b", root->transform());
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Paths start at the children of root and are not searched for deeper down, so "c" alone finds
    // nothing. A doubled slash is skipped, and an empty path gives root itself.
    const Case cases[] = {
        {"a", a},         {"a/b", b},       {"a/b/c", c},   {"a//b", b},
        {"a/x", nullptr}, {"b/c", nullptr}, {"c", nullptr}, {"", root},
    };
    for (const Case& k : cases) {
        Transform* found = root->transform()->Find(k.path);
        EXPECT_EQ(found ? found->gameObject() : nullptr, k.expected) << k.path;
    }
}

TEST_F(Transforms, SiblingOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* x = GameObject::Create("x", root->transform());
    GameObject* y = GameObject::Create("y", root->transform());
    GameObject* z = GameObject::Create("z", root->transform());
    // Joins the child names in sibling order, so a whole ordering can be compared as one short
    // string.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            s += root->transform()->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "xyz");
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(names(), "yzx");
    z->transform()->SetAsFirstSibling();
    EXPECT_EQ(names(), "zyx");
    // An index past the end is clamped to the last place, which is 2 with three children.
    y->transform()->SetSiblingIndex(99);
    EXPECT_EQ(names(), "zxy");
    EXPECT_EQ(y->transform()->GetSiblingIndex(), 2);
    // An index outside the children, above or below, gives null.
    EXPECT_EQ(root->transform()->GetChild(3), nullptr);
    EXPECT_EQ(root->transform()->GetChild(-1), nullptr);
}

TEST_F(Transforms, ActiveInHierarchyFollowsParents) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->SetActive(false);
    // Switching the parent off leaves the child's own flag alone; just the combined state changes.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    // Without the inactive parent the child counts as active again, with no SetActive call on it.
    b->transform()->SetParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(Transforms, LocalEulerAnglesReadBackWrapped) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalEulerAngles({0, 0, -90});
    ExpectNear(a->transform()->localEulerAngles(), {0, 0, 270});
    a->transform()->SetLocalEulerAngles({0, 0, 720 + 45});
    ExpectNear(a->transform()->localEulerAngles(), {0, 0, 45});
    // The wrapped reading is 765 - 2 * 360 = 45, while the raw one keeps the number of turns that
    // was set.
    ExpectNear(a->transform()->rawLocalEulerAngles(), {0, 0, 765});
}

TEST_F(Transforms, RectLayoutFromAnchorsPivotAndOffsets) {
    GameObject* parent = GameObject::CreateUI("parent");
    RectTransform* p = parent->rectTransform();
    p->SetSizeDelta({400, 200});
    // The rect is measured from the child's own pivot and localPosition from the parent's centre.
    // In the top-left case the corner of the 400 by 200 parent is (-200,100), and adding (5,-5)
    // gives (-195,95); the pivot at the top puts the rect's y at -20. In the inset case the width
    // is 400 - 20 = 380.
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vec3 localPosition;
    };
    const Case cases[] = {
        // Centred fixed size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20, 0}},
        // Stretched to the parent.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0, 0}},
        // Top-left anchor, pivot top-left.
        {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {0, -20, 50, 20}, {-195, 95, 0}},
        // Stretched horizontally with insets.
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 30}, {-190, -15, 380, 30}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* child = GameObject::Create("child", p);
        RectTransform* r = child->rectTransform();
        ASSERT_NE(r, nullptr) << "children of a RectTransform get one";
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchoredPosition);
        r->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(r->rect(), c.rect);
        ExpectNear(r->localPosition(), c.localPosition);
        Destroy(child);
    }
}

TEST_F(Transforms, RectOffsetsAndSizeWithAnchors) {
    GameObject* parent = GameObject::CreateUI("parent");
    parent->rectTransform()->SetSizeDelta({400, 200});
    RectTransform* r = GameObject::Create("child", parent->transform())->rectTransform();
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetOffsetMin({10, 20});
    // Offsets are measured from the anchors, here the parent's corners: the width is 400 - 10 - 30
    // = 360 and the height 200 - 20 - 40 = 140.
    r->SetOffsetMax({-30, -40});
    EXPECT_EQ(r->rect().size(), Vec2(360, 140));
    EXPECT_EQ(r->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vec2(-30, -40));
    // Changes the width alone and has to allow for the stretched anchors; the height stays 140, as
    // the corners show below.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(r->rect().width, 100);
    const auto corners = r->GetWorldCorners();
    // Corner 0 is bottom left, 1 top left and 2 top right, so these differences are the width and
    // the height.
    EXPECT_NEAR(corners[2].x - corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(corners[1].y - corners[0].y, 140, 1e-3f);
}

TEST_F(Transforms, AddingRectTransformUpgradesAndKeepsPlacement) {
    GameObject* go = GameObject::Create("go");
    go->transform()->SetLocalPosition({3, 4, 5});
    go->transform()->SetLocalScale({2, 2, 2});
    // The upgrade replaces the transform component, so this reference must go empty. Code that
    // kept the earlier pointer has to fetch transform() again.
    Ref<Transform> old(go->transform());
    RectTransform* r = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), r);
    EXPECT_FALSE(old);
    ExpectNear(r->localPosition(), {3, 4, 5});
    ExpectNear(r->localScale(), {2, 2, 2});
    // Adding it a second time returns the one already there.
    EXPECT_EQ(go->AddComponent<RectTransform>(), r);
}
