/*
 * Copies object trees with Instantiate and checks what the copy takes over, what it redirects and
 * what it leaves shared. The small component types each expose one aspect: a plain value, a
 * reference that OnCloned remaps, and a type that cannot be copied. The tests build a template in
 * the scene of a HeadlessApp, instantiate it and compare the copy with the template. They also
 * cover the overload that takes a component, a failing copy and templates under a UI parent.
 */
#include "engine/GameObject.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class Label : public Component {
public:
    std::string text;
};

// Holds a reference into its own tree, remapped when copied.
class Pointer : public Behaviour {
public:
    Label* target = nullptr;
    // Copied together with the component, so a copy starts from its source's count and not from
    // zero.
    int awakes = 0;
    // Map gives the counterpart for an object inside the copied tree and hands back a target
    // outside it unchanged, so no case distinction is needed here.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }

protected:
    void Awake() override { ++awakes; }
};

// The deleted copy constructor is what makes Instantiate fail on an object holding this component.
class Unique : public Component {
public:
    Unique() = default;
    Unique(const Unique&) = delete;
};

class Instantiating : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
};

} // namespace

TEST_F(Instantiating, CopiesTreeComponentsAndFlags) {
    GameObject* templ = GameObject::Create("Panel");
    templ->SetLayer(5);
    templ->transform()->SetLocalPosition({1, 2, 3});
    GameObject* a = GameObject::Create("a", templ->transform());
    GameObject* b = GameObject::Create("b", templ->transform());
    // Deactivated before its Pointer is added, so that component is not woken and its count of 0
    // is what the copy inherits.
    b->SetActive(false);
    a->AddComponent<Label>()->text = "hello";
    auto* pointer = templ->AddComponent<Pointer>();
    pointer->target = a->GetComponent<Label>();
    GameObject* outside = GameObject::Create("outside");
    auto* outsideLabel = outside->AddComponent<Label>();
    auto* second = b->AddComponent<Pointer>();
    second->target = outsideLabel;

    GameObject* parent = GameObject::Create("parent");
    GameObject* copy = Instantiate(*templ, parent->transform());
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform()->localPosition(), Vec3(1, 2, 3));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* copyA = copy->transform()->Find("a");
    Transform* copyB = copy->transform()->Find("b");
    ASSERT_TRUE(copyA && copyB);
    EXPECT_FALSE(copyB->gameObject()->activeSelf());
    auto* copiedLabel = copyA->gameObject()->GetComponent<Label>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_NE(copiedLabel, a->GetComponent<Label>());
    EXPECT_EQ(copiedLabel->text, "hello");
    auto* copiedPointer = copy->GetComponent<Pointer>();
    EXPECT_EQ(copiedPointer->target, copiedLabel) << "references inside the tree point into the copy";
    EXPECT_EQ(copyB->gameObject()->GetComponent<Pointer>()->target, outsideLabel)
        << "references outside the tree stay";
    // The copied count already includes the source's wake-ups, hence the source's count plus one
    // instead of plain 1.
    EXPECT_EQ(copiedPointer->awakes, pointer->awakes + 1) << "the copy wakes on its own";
    EXPECT_EQ(copyB->gameObject()->GetComponent<Pointer>()->awakes, 0) << "inactive copies are not woken";
    EXPECT_NE(copy->GetInstanceID(), templ->GetInstanceID());
}

TEST_F(Instantiating, ComponentOverloadReturnsMatchingComponent) {
    GameObject* templ = GameObject::Create("t");
    templ->AddComponent<Label>();
    // With two Labels on one object, returning the first Label of the copy would be wrong; the
    // text tells the two apart.
    auto* second = templ->AddComponent<Label>();
    second->text = "second";
    Label* copy = Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text, "second");
    EXPECT_NE(copy->gameObject(), templ);
}

TEST_F(Instantiating, UncopyableComponentThrowsAndLeavesSceneIntact) {
    GameObject* templ = GameObject::Create("t");
    // The copyable Pointer comes before Unique, so the failure can strike when part of the copy
    // already exists. The unchanged root count shows that no partial object stays in the scene.
    templ->AddComponent<Pointer>();
    templ->AddComponent<Unique>();
    const std::size_t roots = SceneRoots().size();
    EXPECT_THROW(Instantiate(*templ), std::logic_error);
    EXPECT_EQ(SceneRoots().size(), roots);
    // Running two more frames checks that the failed copy left nothing behind that upsets the
    // frame loop.
    app.Step(2);
}

TEST_F(Instantiating, UnderRectParentCopiesRectTransform) {
    GameObject* ui = GameObject::CreateUI("ui");
    // Created with plain Create, yet it has a RectTransform because its parent has one; the copy
    // must get the same kind of transform.
    GameObject* templ = GameObject::Create("item", ui->transform());
    templ->rectTransform()->SetSizeDelta({33, 44});
    GameObject* copy = Instantiate(*templ, ui->transform());
    ASSERT_NE(copy->rectTransform(), nullptr);
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), Vec2(33, 44));
}
