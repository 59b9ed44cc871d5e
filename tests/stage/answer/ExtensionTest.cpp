// The star flight on the manual clock, the image carousel and the immediate layout rebuild.
#include "AnswerFixture.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/audio/SpineMgr.h"
#include "services/audio/SpineUnit.h"
#include "stage/answer/Extension.h"

#include <cmath>

namespace AnswerTest {
namespace {

using Vantrel::SpineMgr;
using Vantrel::SpineUnit;

// Follows one star by the id its unit gets. The id is read just before the launch, so Star can
// find the unit until it is given back.
class StarFlightTest : public AnswerFixture {
protected:
    // Starts a flight from (100, 200) to (-200, -400): 670.8 units to the lower left.
    void Launch() {
        id = SpineUnit::s_NextID;
        Extension::PlayStarAnim({100, 200, 7}, {-200, -400, -3}, "unused", [this] {
            // Counts instead of setting a flag, so a callback that ran twice would be noticed.
            ++arrivals;
            starAtArrival = Star() != nullptr;
        });
    }
    Engine::GameObject* Star() const {
        std::shared_ptr<SpineUnit> unit = SpineMgr::S().GetSpineUnit(id);
        return unit ? unit->SpineGo() : nullptr;
    }
    // Scale 1.5 marks the flight itself: the star does not have it while appearing and is back at
    // 1 on arrival.
    bool Flying() const { return Star() && std::abs(Star()->transform()->localScale().x - 1.5f) < 1e-4f; }

    int id = -1;
    int arrivals = 0;
    bool starAtArrival = false;
};

TEST_F(StarFlightTest, AppearsFliesToTheSlotThenBurstsAndReturns) {
    Launch();
    Engine::GameObject* star = Star();
    ASSERT_NE(star, nullptr);
    const Engine::Vec3 start = star->transform()->position();
    EXPECT_FLOAT_EQ(start.x, 100.0f);
    EXPECT_FLOAT_EQ(start.y, 200.0f);
    // The depth is fixed: the 7 and -3 passed as z are not used for the star.
    EXPECT_FLOAT_EQ(start.z, Extension::kStarDepth);
    EXPECT_FALSE(Flying());

    ASSERT_TRUE(app->StepUntil([&] { return Flying(); }, 60));
    // The way is (-300, -600), which points at 243.435 degrees; up is at 90, so the star turns by
    // 153.435.
    EXPECT_NEAR(star->transform()->localEulerAngles().z, 153.435f, 0.01f)
        << "up turned toward the lower left";
    EXPECT_FLOAT_EQ(star->transform()->GetChild(0)->localPosition().y, -30.0f);
    EXPECT_EQ(arrivals, 0);

    const double distance = std::sqrt(300.0 * 300.0 + 600.0 * 600.0);
    // Steps half the flight: the distance divided by the speed gives seconds, halved and
    // multiplied by 60 frames. The midpoint of (100, 200) and (-200, -400) is (-50, -100). The
    // tolerance in y is twice that in x because the star covers twice the distance there.
    app->Step(static_cast<int>(distance / Extension::kStarSpeed / 2 * 60));
    const Engine::Vec3 middle = star->transform()->position();
    EXPECT_NEAR(middle.x, -50.0f, 3.0f) << "straight and linear";
    EXPECT_NEAR(middle.y, -100.0f, 6.0f);
    EXPECT_FLOAT_EQ(middle.z, Extension::kStarDepth);
    EXPECT_EQ(arrivals, 0);

    ASSERT_TRUE(app->StepUntil([&] { return arrivals > 0; }, 60 * 4));
    EXPECT_TRUE(starAtArrival) << "the slot's look comes before the burst ends";
    EXPECT_FLOAT_EQ(star->transform()->position().x, -200.0f);
    EXPECT_FLOAT_EQ(star->transform()->position().y, -400.0f);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(star->transform()->GetChild(0)->localPosition().y, 0.0f);
    // The star outlives its arrival by the burst, for at most 60 frames here, and the callback
    // must not run again in that time.
    ASSERT_TRUE(app->StepUntil([&] { return Star() == nullptr; }, 60));
    EXPECT_EQ(arrivals, 1);
}

// A pause does not stop the flight, and its callback still runs. In state Null or Preparing the
// callback is dropped, but the star is given back all the same.
TEST_F(StarFlightTest, EndsWithoutItsCallbackWhenTheStageIsLeftOnTheWay) {
    struct Case {
        const char* what;
        GameState state;
        bool leaveBeforeFlight;
        int arrivals;
    };
    const Case cases[] = {
        {"paused all the way", GameState::Pause, true, 1},
        {"left before the flight", GameState::Null, true, 0},
        {"left during the flight", GameState::Null, false, 0},
        {"preparing the next stage during the flight", GameState::Preparing, false, 0},
    };
    for (const Case& c : cases) {
        // The previous case leaves another state behind, and each launch must start while playing.
        SetState(GameState::Gaming);
        arrivals = 0;
        Launch();
        if (c.leaveBeforeFlight)
            SetState(c.state);
        else {
            ASSERT_TRUE(app->StepUntil([&] { return Flying(); }, 60)) << c.what;
            SetState(c.state);
        }
        ASSERT_TRUE(app->StepUntil([&] { return Star() == nullptr; }, 60 * 8)) << c.what;
        // A few more frames, so a callback that came after the star was gone would still be
        // counted.
        app->Step(5);
        EXPECT_EQ(arrivals, c.arrivals) << c.what;
    }
}

class CarouselTest : public AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto* go = Engine::GameObject::CreateUI("Image" + std::to_string(i), root->transform());
            images.emplace_back(go->transform());
        }
    }
    // Indices of the images shown, as text ("" when none).
    std::string Shown() const {
        std::string shown;
        for (size_t i = 0; i < images.size(); ++i)
            if (images[i]->gameObject()->activeSelf()) shown += std::to_string(i);
        return shown;
    }
    // Steps by the interval's worth of real time while the game's clock stands still.
    void Wait(double seconds) { app->Step(static_cast<int>(std::lround(seconds * 60))); }

    std::vector<Engine::Ref<Engine::Transform>> images;
    int done = 0;
};

TEST_F(CarouselTest, ShowsEachImageInTurnForTheCountThenCallsBack) {
    // With the game clock stopped, the images can only advance on real time. The scale is global,
    // so the test sets it back to 1 at the end.
    Engine::Time::setTimeScale(0.0f);
    CarouselHandle handle = Extension::ImageCarousel(images, 0.5f, 0, 2, [this] {
        ++done;
        EXPECT_EQ(Shown(), "") << "the last image is hidden before the callback";
    });
    EXPECT_TRUE(handle.IsActive());
    // The first image shows at once, without a wait. Five further intervals bring the total to six
    // images, two rounds of three, so the count means whole rounds.
    std::string seen = Shown();
    for (int step = 1; step < 6; ++step) {
        Wait(0.5);
        seen += Shown();
    }
    EXPECT_EQ(seen, "012012");
    EXPECT_EQ(done, 0);
    // The last image also gets its full interval, so the callback comes after six intervals, 3
    // seconds in all.
    Wait(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(handle.IsActive());
    Engine::Time::setTimeScale(1.0f);
}

// A count of 0 shows nothing, calls back before returning and gives an empty handle. Starting at
// image 0 hides the images first; starting at image 1 leaves all three as they were.
TEST_F(CarouselTest, NoCountCallsBackAtOnce) {
    struct Case {
        int index;
        std::string shownAfter;
    };
    for (const Case& c : {Case{0, ""}, Case{1, "012"}}) {
        for (auto& image : images)
            image->gameObject()->SetActive(true);
        done = 0;
        CarouselHandle handle = Extension::ImageCarousel(images, 0.5f, c.index, 0, [this] { ++done; });
        EXPECT_FALSE(handle) << c.index;
        EXPECT_EQ(done, 1) << c.index;
        EXPECT_EQ(Shown(), c.shownAfter) << "only a start at image 0 hides them";
    }
}

TEST_F(CarouselTest, KillingTheHandleStopsTheWholeChain) {
    CarouselHandle handle = Extension::ImageCarousel(images, 0.5f, 0, 1, [this] { ++done; });
    // One and a half intervals: image 1 came at 0.5 seconds and image 2 would be due at 1.
    Wait(0.75);
    EXPECT_EQ(Shown(), "1") << "a later step is pending";
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
    // The whole round would have ended after 1.5 seconds, so 3 more are enough to reveal a step
    // that survived. Killing leaves the current image shown and skips the callback.
    Wait(3);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(done, 0);
}

TEST_F(CarouselTest, AStartOutsideTheListEndsAtOnceWithALogLine) {
    // Valid starts for three images are 0 to 2, so 3 is the first one past the end.
    CarouselHandle handle = Extension::ImageCarousel(images, 0.5f, 3, 1, [this] { ++done; });
    EXPECT_FALSE(handle);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(console->Contains("carousel of 3 images cannot start at image 3"));
    // In an empty list even 0 is outside; the callback still runs, so a caller waiting for it is
    // not left hanging.
    handle = Extension::ImageCarousel({}, 0.5f, 0, 2, [this] { ++done; });
    EXPECT_EQ(done, 2);
}

class RebuildTest : public AnswerFixture {};

TEST_F(RebuildTest, RebuildsTheRectangleAndEveryRectangleAncestorAtOnce) {
    auto* column = Engine::GameObject::CreateUI("Column", root->transform());
    column->rectTransform()->SetSizeDelta({100, 300});
    auto* group = column->AddComponent<Engine::VerticalLayoutGroup>();
    // The group must neither set nor stretch the heights, so that the second child's position
    // depends only on the height given to the first.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    auto* first = Engine::GameObject::CreateUI("First", column->transform());
    first->rectTransform()->SetSizeDelta({100, 40});
    auto* second = Engine::GameObject::CreateUI("Second", column->transform());
    second->rectTransform()->SetSizeDelta({100, 60});
    // Made with Create instead of CreateUI, so it has a plain transform although its parent is a
    // rectangle.
    auto* plain = Engine::GameObject::Create("Plain");
    plain->transform()->SetParent(second->transform(), false);
    Extension::ForceRebuildLayout(second->transform());
    const float laidOut = second->transform()->localPosition().y;

    first->rectTransform()->SetSizeDelta({100, 100});
    Extension::ForceRebuildLayout(plain->transform());
    EXPECT_EQ(second->transform()->localPosition().y, laidOut) << "a plain transform rebuilds nothing";

    // The call names the second child, yet its parent column must be laid out again for it to
    // move. The first child grew from 40 to 100, so the second sinks by 60.
    Extension::ForceRebuildLayout(second->transform());
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, laidOut - 60.0f)
        << "the column made room for its grown first child at once";
}

} // namespace
} // namespace AnswerTest
