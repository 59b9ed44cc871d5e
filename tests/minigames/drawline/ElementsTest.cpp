// Every draw-line element's reaction to the cat (and to anything else), its Init and its Reset, on the real
// map with the game's systems held.
#include "minigames/MiniGameFixture.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/physics/Collider2D.h"
#include "minigames/drawline/DrawLineBarrier.h"
#include "minigames/drawline/DrawLineCoin.h"
#include "minigames/drawline/DrawLineFengChe.h"
#include "minigames/drawline/DrawLineGrow.h"
#include "minigames/drawline/DrawLineReduce.h"
#include "minigames/drawline/DrawLineSpring.h"
#include "minigames/drawline/DrawLineSwitch.h"
#include "minigames/drawline/DrawLineTrampoline.h"
#include "minigames/drawline/DrawLineUp.h"
#include "minigames/drawline/DrawLineWall.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/LineObject.h"

namespace MiniGameTest {
namespace {

// Drives each map element by calling its trigger or collision callbacks directly, so no test
// depends on the cat actually flying there. SetUp starts a held game and caches the cat, its
// collider and a foreign collider; the tests set a speed where it matters, send a contact, and
// read the cat's or the element's state. Several then call Start to see what a new game restores.
// Pointers taken before that restart are used after it, so these tests rely on the map's objects
// being reused and not rebuilt.
class ElementsTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so without this check the code below
        // would go on without a prepared app.
        if (IsSkipped()) return;
        StartHeld();
        cat = Cat();
        catCollider = cat->GetComponent<Engine::CircleCollider2D>();
        // The drawn line's collider plays the part of anything that is not the cat.
        stranger = Line()->GetComponent<Engine::BoxCollider2D>();
    }
    template <class T> T* Element(const char* path) const { return MapChild(path)->GetComponent<T>(); }
    // Only the touching collider is filled in; the other fields stay null or zero. An element that
    // starts to use contact details needs a fuller contact from here.
    Engine::Collision2D Touch(Engine::Collider2D* other) const { return {other, nullptr, nullptr, {}, {}}; }
    bool PictureOn(const char* path) const {
        return MapChild(path)->GetComponent<Engine::Image>()->enabled();
    }
    void Speed(float x, float y) { cat->ChangeCurrentSpeed({x, y}); }

    JumpObject* cat = nullptr;
    Engine::Collider2D* catCollider = nullptr;
    Engine::Collider2D* stranger = nullptr;
};

TEST_F(ElementsTest, TheBarrierTurnsTheCatAroundOncePerContact) {
    auto* barrier = Element<DrawLineBarrier>("Barrier");
    struct Step {
        const char* phase;
        float before;
        float after;
    };
    // Begun: reversed; going on: kept; ended: kept. A contact heard only from its second step on is
    // reversed then, and not again.
    const std::vector<std::vector<Step>> contacts = {
        {{"enter", 500, -500}, {"stay", -500, -500}, {"exit", -500, -500}},
        {{"stay", 500, -500}, {"stay", -500, -500}, {"exit", -500, -500}},
        {{"exit", 500, -500}},
    };
    // All contacts go to the same barrier, so each list depends on the exit before it having
    // cleared the memory of the turn. Otherwise the second list's first stay would keep 500
    // instead of giving -500. An exit with no earlier step turns the cat as well.
    for (const auto& contact : contacts)
        for (const Step& step : contact) {
            // The speed is set anew for every step, so a wrong result in one step does not carry
            // over into the next.
            Speed(0, step.before);
            const Engine::Collision2D touch = Touch(catCollider);
            if (std::string(step.phase) == "enter") barrier->OnCollisionEnter2D(touch);
            if (std::string(step.phase) == "stay") barrier->OnCollisionStay2D(touch);
            if (std::string(step.phase) == "exit") barrier->OnCollisionExit2D(touch);
            EXPECT_FLOAT_EQ(cat->CurrentSpeed().y, step.after) << step.phase;
        }
    Speed(0, 500);
    barrier->OnCollisionEnter2D(Touch(stranger));
    EXPECT_FLOAT_EQ(cat->CurrentSpeed().y, 500.0f) << "only the cat";
}

TEST_F(ElementsTest, AWallHalvesAndTurnsTheCatWhileItMovesTowardsTheWall) {
    auto* left = Element<DrawLineWall>("WallLeft");
    auto* right = Element<DrawLineWall>("WallRight");
    ASSERT_TRUE(left->bLeft);
    ASSERT_FALSE(right->bLeft);
    // A turn also halves the speed: -400 becomes 200. Enter turns the cat whichever way it moves,
    // so 400 at the left wall gives -200. Stay turns it only when the speed points at the wall,
    // negative x for the left one and positive for the right, which keeps a cat that is already
    // leaving from being turned back.
    const struct {
        DrawLineWall* wall;
        const char* phase;
        float before;
        float after;
    } cases[] = {
        {left, "enter", -400, 200},  {left, "enter", 400, -200}, {left, "stay", -400, 200},
        {left, "stay", 400, 400},    {left, "exit", -400, 200},  {right, "stay", 400, -200},
        {right, "stay", -400, -400}, {right, "exit", 0, 0},
    };
    for (const auto& c : cases) {
        Speed(c.before, 0);
        const Engine::Collision2D touch = Touch(catCollider);
        if (std::string(c.phase) == "enter") c.wall->OnCollisionEnter2D(touch);
        if (std::string(c.phase) == "stay") c.wall->OnCollisionStay2D(touch);
        if (std::string(c.phase) == "exit") c.wall->OnCollisionExit2D(touch);
        EXPECT_FLOAT_EQ(cat->CurrentSpeed().x, c.after) << c.phase << " " << c.before;
    }
}

TEST_F(ElementsTest, ACoinPaysAtEveryEntryAndComesBackAtTheNextGame) {
    auto* coin = Element<DrawLineCoin>("Coin2");
    std::vector<Engine::GameObject*> flown;
    // The handler writes to a local vector, so it has to be unregistered before the test returns.
    const auto token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::AddCoinWithTween, [&](int, const Vantrel::EventParams& p) {
            // any_cast needs the exact type: a sender that passed another pointer type would make
            // it throw.
            flown.push_back(std::any_cast<Engine::GameObject*>(p.at(0)));
        });
    coin->OnTriggerEnter2D(*stranger);
    EXPECT_EQ(player->GoldCoin, 0);
    coin->OnTriggerEnter2D(*catCollider);
    EXPECT_EQ(player->GoldCoin, 1);
    EXPECT_EQ(cat->showImage->sprite(), cat->laughtSprite);
    coin->OnTriggerEnter2D(*catCollider);
    EXPECT_EQ(player->GoldCoin, 2) << "a collected coin still pays";
    // One event for each paid entry, carrying the coin's own object; the stranger's touch sent
    // none.
    EXPECT_EQ(flown, (std::vector<Engine::GameObject*>{coin->gameObject(), coin->gameObject()}));
    StepSeconds(0.5);
    EXPECT_FALSE(PictureOn("Coin2")) << "its picture went off where it flew";
    Start();
    EXPECT_TRUE(PictureOn("Coin2"));
    EXPECT_NEAR(coin->transform()->localPosition().y, 1200.0f, 0.01f);
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::AddCoinWithTween, token);
}

TEST_F(ElementsTest, TheWindmillTurnsFromTheStartOfAGameUntilItsReset) {
    Engine::Transform* mill = MapChild("Windmill")->transform();
    StepSeconds(1.5);
    // Half a turn in 1.5 s means 120 degrees a second. The absolute value is taken because the
    // same angle may read as 180 or -180, and 6 degrees allow for about 0.05 s of frame timing.
    EXPECT_NEAR(std::fabs(mill->localEulerAngles().z), 180.0f, 6.0f);
    Element<DrawLineFengChe>("Windmill")->Reset();
    // Reset has to stop the turning; the angle it leaves is only recorded here, not required to be
    // zero.
    const float z = mill->localEulerAngles().z;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(mill->localEulerAngles().z, z);
}

TEST_F(ElementsTest, PickupsChangeTheCatsSize) {
    auto* grow = Element<DrawLineGrow>("Grow");
    grow->OnTriggerEnter2D(*stranger);
    EXPECT_EQ(cat->multiply, 1);
    grow->OnTriggerEnter2D(*catCollider);
    EXPECT_EQ(cat->multiply, 2);
    EXPECT_FALSE(PictureOn("Grow"));
    // Grow hides its picture but keeps its trigger, so a second entry counts again: 1, 2, 3.
    grow->OnTriggerEnter2D(*catCollider);
    EXPECT_EQ(cat->multiply, 3) << "the place grows the cat again";

    // Unlike Grow, this pickup switches its whole object off, and the restart below does not
    // switch it on again.
    auto* reduce = Element<DrawLineReduce>("Reduce");
    reduce->OnTriggerEnter2D(*catCollider);
    EXPECT_EQ(cat->multiply, 2);
    EXPECT_FALSE(reduce->gameObject()->activeSelf());
    Start();
    EXPECT_TRUE(PictureOn("Grow"));
    EXPECT_FALSE(reduce->gameObject()->activeSelf()) << "a used shrink is not collected again";
}

TEST_F(ElementsTest, SpringAndTrampolineThrowTheCat) {
    Speed(0, -700);
    Element<DrawLineSpring>("Spring")->OnTriggerEnter2D(*catCollider);
    // The sideways speed depends on the spring's tilt, so only a lower bound is checked. The
    // upward 900 replaces the fall of -700 and is not added to it.
    EXPECT_GT(cat->CurrentSpeed().x, 400.0f) << "the spring leans to the right";
    EXPECT_FLOAT_EQ(cat->CurrentSpeed().y, 900.0f);

    Speed(300, -700);
    Element<DrawLineTrampoline>("Trampoline")->OnTriggerEnter2D(*catCollider);
    // The trampoline drops the sideways 300 altogether, so the cat leaves it straight up.
    EXPECT_FLOAT_EQ(cat->CurrentSpeed().x, 0.0f);
    EXPECT_FLOAT_EQ(cat->CurrentSpeed().y, 2300.0f);
    EXPECT_TRUE(cat->lockImg);
    EXPECT_EQ(cat->showImage->sprite(), cat->riseSprite);
}

TEST_F(ElementsTest, TheSwitchSlidesItsBarrierAwayAndANewGameStopsTheSlide) {
    auto* toggle = Element<DrawLineSwitch>("Switch");
    Engine::Transform* barrier = MapChild("Barrier")->transform();
    toggle->OnTriggerEnter2D(*catCollider);
    EXPECT_FALSE(PictureOn("Switch"));
    StepSeconds(1.0);
    const float halfway = barrier->localPosition().x;
    // Being midway between 220 and the end after 1 s puts the full slide at about 2 s.
    EXPECT_NEAR(halfway, (220.0f + DrawLineSwitch::kSlideTo) / 2, 15.0f);
    Start();
    EXPECT_TRUE(PictureOn("Switch"));
    EXPECT_FLOAT_EQ(barrier->localPosition().x, 220.0f);
    // Longer than the second the old slide had left, so a slide that survived the restart would
    // show.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(barrier->localPosition().x, 220.0f) << "the old slide does not go on";
}

TEST_F(ElementsTest, TheGoalActsOncePerGame) {
    auto* goal = Element<DrawLineUp>("Goal");
    goal->OnTriggerEnter2D(*stranger);
    EXPECT_FALSE(cat->InGoal());
    goal->OnTriggerEnter2D(*catCollider);
    EXPECT_TRUE(cat->InGoal());
    // With its collider off, the goal gets no further touches from physics until a new game turns
    // it on.
    EXPECT_FALSE(goal->GetComponent<Engine::BoxCollider2D>()->enabled());
    Start();
    EXPECT_TRUE(goal->GetComponent<Engine::BoxCollider2D>()->enabled());
}

} // namespace
} // namespace MiniGameTest
