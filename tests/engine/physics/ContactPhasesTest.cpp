// Contacts through their whole life: begin, every step while touching, parting; kinematic bodies moved by
// code against static colliders; colliders without area.
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReceiver2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records "<phase>:<other>" for every contact its object hears about.
class PhaseLog : public Behaviour, public ContactReceiver2D {
public:
    // Kept in the order of arrival, so a test can compare the whole sequence and not just the
    // counts.
    std::vector<std::string> heard;
    Vec2 lastNormal;

    // Triggers are logged on entry only and leave lastNormal alone, as they come with a collider
    // and no contact data.
    void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("Trigger:" + other.name()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Hear("Enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Hear("Stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Hear("Exit", c); }

    // Counts exact matches of the full "<phase>:<other>" text.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), entry));
    }

private:
    // The collider in the contact is the other one, seen from the object that listens. The normal
    // is overwritten by each phase, so it belongs to the latest call.
    void Hear(const char* phase, const Collision2D& c) {
        heard.push_back(std::string(phase) + ":" + c.collider->name());
        lastNormal = c.normal;
    }
};

class ContactPhasesTest : public ::testing::Test {
protected:
    // A code-moved character: a kinematic body with a circle.
    GameObject* Character(Vec3 at, float radius = 0.5f) {
        // The name matters: other objects' logs show this character as "Cat".
        GameObject* o = GameObject::Create("Cat");
        o->transform()->SetPosition(at);
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return o;
    }
    // A static box.
    BoxCollider2D* Box(const char* name, Vec3 at, Vec2 size, bool trigger = false) {
        // No rigid body is added, and that is what makes the box static.
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // One physics step's worth of frames (a fixed step is 0.02 s, a frame 1/60 s).
    void Steps(int steps) { app.Step(steps, 0.02); }

    // gtest builds a new fixture for each test, so objects and contacts do not carry over from one
    // test to the next.
    TestSupport::HeadlessApp app;
};

TEST_F(ContactPhasesTest, ASolidContactBeginsStaysEveryStepAndEndsWhenTheyPart) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // Left at its default type, the body falls. The ground's top is at y 0.5 and the ball's
    // underside starts at 1.5, so it has one unit to drop.
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* ballEars = ball->AddComponent<PhaseLog>();
    auto* groundEars =
        Box("Ground", {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f})->gameObject()->AddComponent<PhaseLog>();
    // Stops in the step that begins the contact. That step reports no "Stay", so the five that
    // follow give exactly five.
    ASSERT_TRUE(app.StepUntil([&] { return ballEars->Count("Enter:Ground") > 0; }, 120));
    Steps(5);
    EXPECT_EQ(ballEars->Count("Enter:Ground"), 1);
    EXPECT_EQ(ballEars->Count("Stay:Ground"), 5) << "once per step while resting";
    EXPECT_EQ(groundEars->Count("Stay:Ball"), 5);

    // Made kinematic first, so that gravity does not bring the lifted ball back to the ground and
    // start a second contact.
    ball->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    ball->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(ballEars->Count("Exit:Ground"), 1);
    EXPECT_EQ(groundEars->Count("Exit:Ball"), 1);
    EXPECT_EQ(ballEars->Count("Stay:Ground"), 5) << "nothing after parting";
}

TEST_F(ContactPhasesTest, ACodeMovedCharacterTouchesStaticCollidersWithoutBeingPushed) {
    GameObject* cat = Character({-3.0f, 0.0f, 0.0f});
    auto* catEars = cat->AddComponent<PhaseLog>();
    auto* wallEars = Box("Wall", {0.0f, 0.0f, 0.0f}, {1.0f, 4.0f})->gameObject()->AddComponent<PhaseLog>();
    auto* coinEars =
        Box("Coin", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, true)->gameObject()->AddComponent<PhaseLog>();
    // The cat's edge is at x -2.5 and the wall's face at -0.5, so nothing has been touched yet.
    Steps(2);
    EXPECT_TRUE(catEars->heard.empty());

    // The circle now reaches to x -0.1, 0.4 deep into the wall. A dynamic body would be pushed
    // out; this one must stay where the code put it while both sides hear the contact.
    cat->transform()->SetPosition({-0.6f, 0.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(catEars->heard, (std::vector<std::string>{"Enter:Wall", "Stay:Wall", "Stay:Wall"}));
    EXPECT_EQ(wallEars->heard, (std::vector<std::string>{"Enter:Cat", "Stay:Cat", "Stay:Cat"}));
    EXPECT_GT(catEars->lastNormal.x, 0.9f) << "from the cat towards the wall";
    EXPECT_FLOAT_EQ(cat->transform()->position().x, -0.6f) << "no solver push";

    // One jump leaves the wall and lands on the trigger. Three steps on the coin still give a
    // single entry, and the coin's log holds nothing else.
    cat->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(catEars->Count("Exit:Wall"), 1);
    EXPECT_EQ(catEars->Count("Trigger:Coin"), 1) << "a trigger is entered once";
    EXPECT_EQ(coinEars->heard, std::vector<std::string>{"Trigger:Cat"});
    EXPECT_FLOAT_EQ(cat->transform()->position().x, 3.0f);
}

TEST_F(ContactPhasesTest, AKinematicBodyMovedByItsVelocityTouchesTheWallItCrosses) {
    GameObject* cat = Character({-3.0f, 0.0f, 0.0f});
    cat->GetComponent<Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
    auto* catEars = cat->AddComponent<PhaseLog>();
    Box("Wall", {0.0f, 0.0f, 0.0f}, {1.0f, 4.0f});
    // 120 frames of 1/60 s are 2 s, which at 3 units per second carries the cat from x -3 to about
    // 3. It touches the wall while its centre is between -1 and 1, long enough for many steps of
    // "Stay".
    app.Step(120);
    EXPECT_EQ(catEars->Count("Enter:Wall"), 1);
    EXPECT_GT(catEars->Count("Stay:Wall"), 0);
    EXPECT_EQ(catEars->Count("Exit:Wall"), 1);
    EXPECT_GT(cat->transform()->position().x, 2.0f) << "passed through";
}

TEST_F(ContactPhasesTest, DisablingAColliderEndsItsContactsAndDestroyingOneEndsThemSilently) {
    GameObject* cat = Character({0.0f, 0.0f, 0.0f});
    auto* catEars = cat->AddComponent<PhaseLog>();
    // The cat's circle reaches 0.5 up and down. The barrier begins at y 0.1 and the wall ends at
    // -0.1, so both overlap it from the start and two steps give each one "Enter" and one "Stay".
    BoxCollider2D* barrier = Box("Barrier", {0.0f, 0.6f, 0.0f}, {4.0f, 1.0f});
    BoxCollider2D* wall = Box("Wall", {0.0f, -0.6f, 0.0f}, {4.0f, 1.0f});
    Steps(2);
    ASSERT_EQ(catEars->Count("Enter:Barrier"), 1);
    ASSERT_EQ(catEars->Count("Enter:Wall"), 1);

    // A disabled collider still exists and can be named in an "Exit"; a destroyed one cannot, so
    // its contact ends without a call. Neither may add another "Stay".
    barrier->SetEnabled(false);
    Destroy(wall->gameObject());
    Steps(2);
    EXPECT_EQ(catEars->Count("Exit:Barrier"), 1);
    EXPECT_EQ(catEars->Count("Exit:Wall"), 0) << "the other collider is gone";
    EXPECT_EQ(catEars->Count("Stay:Barrier"), 1);
    EXPECT_EQ(catEars->Count("Stay:Wall"), 1);

    // The old contact is over, so coming back counts as a new "Enter" and not as a continued
    // "Stay".
    barrier->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(catEars->Count("Enter:Barrier"), 2);
}

TEST_F(ContactPhasesTest, CollidersWithoutAreaTouchNothingUntilTheyGrow) {
    GameObject* cat = Character({0.0f, 0.0f, 0.0f});
    auto* catEars = cat->AddComponent<PhaseLog>();
    // The line, the flat trigger and the dot all lie on the cat's centre, so only their missing
    // area can explain the silence.
    BoxCollider2D* line = Box("Line", {0.0f, 0.0f, 0.0f}, {0.0f, 30.0f});
    BoxCollider2D* flat = Box("Flat", {0.0f, 0.0f, 0.0f}, {30.0f, 0.0f}, true);
    GameObject* dot = GameObject::Create("Dot");
    dot->AddComponent<CircleCollider2D>()->SetRadius(0.0f);
    Steps(3);
    EXPECT_TRUE(catEars->heard.empty());
    EXPECT_EQ(Physics2D::Current().OverlapCircleAll({0.0f, 0.0f}, 1.0f).size(), 1u) << "only the cat";

    // Now the roles are swapped: the line grows to cover x -1 to 1 and y -15 to 15, while the cat
    // has shrunk to a point inside it.
    cat->GetComponent<CircleCollider2D>()->SetRadius(0.0f);
    line->SetSize({2.0f, 30.0f});
    Steps(2);
    EXPECT_TRUE(catEars->heard.empty()) << "a character without area touches nothing either";

    // Getting its area back starts the contact in the next step, without the object being moved or
    // created again. The flat trigger and the dot still have no area and stay silent.
    cat->GetComponent<CircleCollider2D>()->SetRadius(0.5f);
    Steps(1);
    EXPECT_EQ(catEars->heard, std::vector<std::string>{"Enter:Line"});
    (void)flat;

    // Queries: a point inside a collider finds it with radius 0; a negative radius finds nothing.
    EXPECT_EQ(Physics2D::Current().OverlapCircleAll({0.0f, 10.0f}, 0.0f).size(), 1u);
    // The cat and the line both cover this point, so the empty result comes from the negative
    // radius alone.
    EXPECT_TRUE(Physics2D::Current().OverlapCircleAll({0.0f, 0.0f}, -1.0f).empty());
}

} // namespace
