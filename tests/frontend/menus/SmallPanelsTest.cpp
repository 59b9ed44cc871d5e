// The pieces nothing in the game's flow shows, built from their content layouts: the two-portrait card's
// slide and the wobbling image of the shield.
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/menus/ShapeImage.h"
#include "frontend/menus/ShieldPanel.h"
#include "frontend/menus/StartBattlePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class SmallPanelsTest : public ::testing::Test {
protected:
    SmallPanelsTest() : test([](Vantrel::TypeList&) {}, {150, 267}) {}
    void Wait(double seconds, double dt = 1.0 / 60.0) {
        test.app().Step(static_cast<int>(seconds / dt + 0.5), dt);
    }

    FrontendTestApp test;
};

TEST_F(SmallPanelsTest, ThePortraitsSlideInAndPassOnOutOfTheOtherSide) {
    auto* card = MenuTest::BuildPanel<StartBattlePanel>("StartBattlePanel");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->RoleCommonAtlas(), nullptr) << "no atlas to load here";
    Engine::Transform* left = card->transform()->Find("LeftHolder");
    Engine::Transform* right = card->transform()->Find("RightHolder");
    left->SetLocalPosition({0, 0, 0});
    card->PanelOpen({});
    EXPECT_EQ(left->localPosition(), Engine::Vec3(-750, 250, 0));
    EXPECT_EQ(right->localPosition(), Engine::Vec3(750, -50, 0));
    Wait(1.0);
    // Out-quart: fast at first, 15/16 of the way at half time.
    EXPECT_NEAR(left->localPosition().x, -750.0f / 16.0f, 8.0f);
    EXPECT_NEAR(right->localPosition().x, 750.0f / 16.0f, 8.0f);
    EXPECT_FLOAT_EQ(left->localPosition().y, 250.0f);
    Wait(1.15);
    EXPECT_GT(left->localPosition().x, 0.0f) << "on its way out to the right";
    EXPECT_LT(right->localPosition().x, 0.0f) << "on its way out to the left";
    Wait(0.3);
    EXPECT_FLOAT_EQ(left->localPosition().x, 750.0f);
    EXPECT_FLOAT_EQ(right->localPosition().x, -750.0f);
}

TEST_F(SmallPanelsTest, TheShieldsImageCirclesItsCornersOnGameTime) {
    auto* shield = MenuTest::BuildPanel<ShieldPanel>("ShieldPanel");
    ASSERT_NE(shield, nullptr);
    const ShapeImage* shape = shield->GetComponentInChildren<ShapeImage>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FLOAT_EQ(shape->color().a, 0.9f) << "its fields are an image's";
    EXPECT_TRUE(shape->preserveAspect());
    struct Case {
        double time;
        Engine::Vec2 even, odd;
    };
    // At t = 0 the even corners sit 20 units up and the odd ones 20 down; at t = pi/6 the phase is a quarter
    // turn on: even to the right, odd to the left.
    const Case cases[] = {{0.0, {0, 20}, {0, -20}}, {std::numbers::pi / 6.0, {20, 0}, {-20, 0}}};
    for (const Case& c : cases) {
        if (c.time > 0.0) test.app().Step(1, c.time - Engine::Time::time());
        ASSERT_NEAR(Engine::Time::time(), c.time, 1e-6);
        for (int corner = 0; corner < 4; ++corner) {
            const Engine::Vec2 expected = corner % 2 == 0 ? c.even : c.odd;
            EXPECT_NEAR(shape->CornerOffset(corner).x, expected.x, 1e-3f) << c.time << " corner " << corner;
            EXPECT_NEAR(shape->CornerOffset(corner).y, expected.y, 1e-3f) << c.time << " corner " << corner;
        }
    }
    // A time scale of 0 holds it.
    Engine::Time::setTimeScale(0.0f);
    const Engine::Vec2 held = shape->CornerOffset(0);
    test.app().Step(10);
    EXPECT_EQ(shape->CornerOffset(0), held);
}

} // namespace
