/*
 * Steps a headless app through small 2D scenes and checks contact reports, kinematic motion,
 * overlap queries, fixed stepping and unit scaling. Contact tests put a recorder on one or more
 * objects, step until it has heard something, then compare the stored collider names and normals
 * with the geometry. Queries, settings and fixed-step callbacks go through Physics2D::Current(),
 * while motion is read back from the transforms. The expected positions follow from box half sizes
 * and circle radii.
 */
#include "engine/physics/Physics2D.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReceiver2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Records the contacts its object hears about.
class Listener : public Behaviour, public ContactReceiver2D {
public:
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    // Overwritten by every collision entry. It points from the listener's own object towards the
    // other one, so the two sides of a contact see opposite signs.
    Vec2 lastNormal;
    bool destroyOtherOnTouch = false;

    // The name is copied before Destroy is called, so the record does not depend on how long the
    // other object lives.
    void OnTriggerEnter2D(Collider2D& other) override {
        triggers.push_back(other.name());
        if (destroyOtherOnTouch) Destroy(other.gameObject());
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions.push_back(c.collider->name());
        lastNormal = c.normal;
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    GameObject* Ball(const char* name, Vec3 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<Rigidbody2D>()->SetBodyType(type);
        o->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        return o;
    }
    // No Rigidbody2D is added, so the box stays where its transform puts it and can serve as
    // ground, trigger or query target.
    GameObject* Box(const char* name, Vec3 at, Vec2 size, bool trigger = false) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return o;
    }

    // GoogleTest constructs a new fixture for each test, so every test starts with its own app.
    TestSupport::HeadlessApp app;
};

// The ground's top edge is at 0.5 and the ball's radius is 0.5, so the ball falls from 2.0 and
// comes to rest with its centre near 1.0.
TEST_F(Physics2DTest, FallingBodyHitsTheGroundAndBothSidesHearIt) {
    GameObject* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    GameObject* ground = Box("Ground", {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f});
    auto* ballEars = ball->AddComponent<Listener>();
    auto* groundEars = ground->AddComponent<Listener>();
    // The limit of 120 turns a contact that never comes into a failure instead of an endless wait.
    ASSERT_TRUE(app.StepUntil([&] { return !ballEars->collisions.empty(); }, 120));
    EXPECT_EQ(ballEars->collisions, std::vector<std::string>{"Ground"});
    EXPECT_EQ(groundEars->collisions, std::vector<std::string>{"Ball"});
    EXPECT_TRUE(ballEars->triggers.empty());
    EXPECT_LT(ballEars->lastNormal.y, -0.9f) << "from the ball towards the ground";
    EXPECT_GT(groundEars->lastNormal.y, 0.9f);
    EXPECT_LT(ball->transform()->position().y, 2.0f);
    EXPECT_GT(ball->transform()->position().y, 0.9f) << "rests on the ground";
    app.Step(30);
    EXPECT_EQ(ballEars->collisions.size(), 1u) << "entered once while touching";
}

TEST_F(Physics2DTest, TriggerReportsEntryWithoutStoppingTheBody) {
    GameObject* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    GameObject* coin = Box("Coin", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, true);
    auto* ballEars = ball->AddComponent<Listener>();
    auto* coinEars = coin->AddComponent<Listener>();
    ASSERT_TRUE(app.StepUntil([&] { return !coinEars->triggers.empty(); }, 120));
    EXPECT_EQ(coinEars->triggers, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ballEars->triggers, std::vector<std::string>{"Coin"});
    EXPECT_TRUE(ballEars->collisions.empty());
    app.Step(60);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "fell through the trigger";
}

// The cat has a body but no collider of its own. The feet's lower edge starts at 2.0 - 0.5 - 0.1 =
// 1.4, above the ground's top at 0.5, and the contact must reach the listener on the parent.
TEST_F(Physics2DTest, ChildCollidersReportToTheirBodysObject) {
    GameObject* cat = GameObject::Create("Cat");
    cat->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    cat->AddComponent<Rigidbody2D>();
    auto* catEars = cat->AddComponent<Listener>();
    GameObject* feet = GameObject::Create("Feet", cat->transform());
    feet->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    feet->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.2f});
    Box("Ground", {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f});
    ASSERT_TRUE(app.StepUntil([&] { return !catEars->collisions.empty(); }, 120));
    EXPECT_EQ(catEars->collisions, std::vector<std::string>{"Ground"});
    EXPECT_EQ(feet->GetComponent<BoxCollider2D>()->attachedRigidbody(), cat->GetComponent<Rigidbody2D>());
}

TEST_F(Physics2DTest, DestroyingTheOtherInsideACallbackIsSafe) {
    GameObject* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    GameObject* coin = Box("Coin", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, true);
    auto* coinEars = coin->AddComponent<Listener>();
    coinEars->destroyOtherOnTouch = true;
    auto* ballEars = ball->AddComponent<Listener>();
    // The Ref tests false once the ball is gone, which the raw pointer could not show.
    Ref<GameObject> ballRef(ball);
    ASSERT_TRUE(app.StepUntil([&] { return !coinEars->triggers.empty(); }, 120));
    app.Step(2);
    EXPECT_FALSE(ballRef);
    (void)ballEars;
}

TEST_F(Physics2DTest, KinematicBodiesMoveByVelocityAndTransformsMoveBodies) {
    GameObject* mover = Ball("Mover", {0.0f, 0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    mover->GetComponent<Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
    app.Step(60);
    // Sixty default frames make one second, so 3 units per second gives x = 3. The tolerance of
    // 0.1 leaves room for one fixed step of 0.06.
    EXPECT_NEAR(mover->transform()->position().x, 3.0f, 0.1f);
    EXPECT_NEAR(mover->transform()->position().y, 0.0f, 1e-4) << "no gravity on kinematic bodies";

    GameObject* wall = Box("Wall", {100.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    auto hits = Physics2D::Current().OverlapCircleAll({100.0f, 0.0f}, 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    wall->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    // No frame is stepped after the move, so the query itself has to take the changed transform
    // into account.
    EXPECT_TRUE(Physics2D::Current().OverlapCircleAll({100.0f, 0.0f}, 0.5f).empty());
    EXPECT_EQ(Physics2D::Current().OverlapCircleAll({50.0f, 0.0f}, 0.5f).size(), 1u);
}

TEST_F(Physics2DTest, OverlapCircleFindsEnabledCollidersInOrder) {
    GameObject* a = Box("A", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject* b = Box("B", {1.2f, 0.0f, 0.0f}, {1.0f, 1.0f}, true);
    GameObject* c = Box("C", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    struct Case {
        Vec2 center;
        float radius;
        std::vector<std::string> expected;
    } cases[] = {
        {{0.6f, 0.0f}, 0.2f, {"A", "B"}},
        {{0.0f, 0.0f}, 0.1f, {"A"}},
        {{3.0f, 0.0f}, 0.5f, {}},
        {{4.0f, 0.0f}, 1.0f, {"C"}},
        {{0.0f, 0.0f}, 10.0f, {"A", "B", "C"}},
    };
    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* collider : found)
            out.push_back(collider->name());
        return out;
    };
    for (const Case& k : cases)
        EXPECT_EQ(names(Physics2D::Current().OverlapCircleAll(k.center, k.radius)), k.expected) << k.radius;
    // B loses just its collider while C's whole object is switched off; either is enough to drop
    // out of the query.
    b->GetComponent<BoxCollider2D>()->SetEnabled(false);
    c->SetActive(false);
    EXPECT_EQ(names(Physics2D::Current().OverlapCircleAll({0.0f, 0.0f}, 10.0f)),
              std::vector<std::string>{"A"});
    (void)a;
}

// Sixty frames at scale 1 give 50 steps, or 0.02 s each. Scale 2 over 30 frames covers the same
// scaled second and gives 50 again.
TEST_F(Physics2DTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    auto token = Physics2D::Current().AddFixedUpdate([&] { ++steps; });
    struct Case {
        float timeScale;
        int frames;
        int expectedSteps;
    } cases[] = {{1.0f, 60, 50}, {0.0f, 60, 0}, {0.5f, 60, 25}, {2.0f, 30, 50}};
    for (const Case& c : cases) {
        steps = 0;
        Time::setTimeScale(c.timeScale);
        app.Step(c.frames);
        EXPECT_EQ(steps, c.expectedSteps) << c.timeScale;
    }
    Time::setTimeScale(1.0f);
    steps = 0;
    // At 50 steps per second, 2 s would need 100 steps, but the cap lets 16 run.
    app.Step(1, 2.0); // a long frame is capped
    EXPECT_EQ(steps, 16);
    EXPECT_TRUE(Physics2D::Current().RemoveFixedUpdate(token));
    app.Step(10);
    EXPECT_EQ(steps, 16);
}

// The first test's scene enlarged a hundredfold: the ground's top is at 50 and the radius is 50,
// so the ball rests at 100.
TEST_F(Physics2DTest, WorldUnitsScaleIntoTheSimulation) {
    Physics2D::Current().settings().unitsPerMeter = 100.0f;
    Physics2D::Current().settings().gravity = {0.0f, -981.0f};
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 200.0f, 0.0f});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(50.0f);
    GameObject* ground = Box("Ground", {0.0f, 0.0f, 0.0f}, {1000.0f, 100.0f});
    auto* ears = ground->AddComponent<Listener>();
    ASSERT_TRUE(app.StepUntil([&] { return !ears->collisions.empty(); }, 120));
    app.Step(60);
    EXPECT_NEAR(ball->transform()->position().y, 100.0f, 2.0f) << "resting on the ground's top edge";
}

} // namespace
