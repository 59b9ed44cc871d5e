// Laying the line: its geometry, the way a stroke's slope sends a falling cat, canvas units at any frame
// size, and a tap without movement.
#include "minigames/MiniGameFixture.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "minigames/drawline/DrawLineSpring.h"
#include "minigames/drawline/DrawLineSystem.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/LineObject.h"
#include "minigames/drawline/StrokeLayout.h"
#include "stage/input/SystemMgr.h"

#include <cmath>

namespace MiniGameTest {
namespace {

// One row of Between's contract: the two ends of a stroke and the length, rotation in degrees and
// normal expected from them. The centre has no field because the loop works it out from the ends.
struct LayoutCase {
    Engine::Vec2 first;
    Engine::Vec2 second;
    float length;
    float rotation;
    Engine::Vec3 normal;
};

TEST(StrokeLayoutTest, FirstMinusSecondGivesLengthRotationAndNormal) {
    // Everything follows from d = first - second. In the third row d is (30, 40): the length is
    // 50, the angle of d is 53.13 degrees, and the normal is the unit vector (0.6, 0.8) turned to
    // (y, -x) = (0.8, -0.6). Swapping the ends turns both the rotation and the normal by half a
    // turn. The last two rows are the degenerate ones: equal ends give zeros throughout, and a
    // stroke of 0.000004 still has an angle but is too short for a normal, which stays zero.
    const LayoutCase cases[] = {
        {{200, 260}, {550, 260}, 350, 180, {0, 1, 0}},
        {{550, 260}, {200, 260}, 350, 0, {0, -1, 0}},
        {{0, 0}, {-30, -40}, 50, 53.1301f, {0.8f, -0.6f, 0}},
        {{0, 0}, {30, 40}, 50, -126.8699f, {-0.8f, 0.6f, 0}},
        {{10, 10}, {10, 10}, 0, 0, {0, 0, 0}},
        {{0, 0}, {0, 0.000004f}, 0.000004f, -90, {0, 0, 0}},
    };
    for (const LayoutCase& c : cases) {
        const StrokeLayout layout = StrokeLayout::Between(c.first, c.second);
        EXPECT_NEAR(layout.length, c.length, 1e-3f);
        EXPECT_NEAR(layout.rotation, c.rotation, 1e-3f) << c.first.x << "," << c.first.y;
        EXPECT_NEAR(layout.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(layout.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(layout.centre.x, (c.first.x + c.second.x) / 2, 1e-4f);
        EXPECT_NEAR(layout.centre.y, (c.first.y + c.second.y) / 2, 1e-4f);
    }
}

// A started game whose drawing input runs while its cat is held in place.
class LineTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        // A skip raised in the base SetUp leaves only that function, so this one has to check for
        // it before it starts a game and reaches for the cat.
        if (IsSkipped()) return;
        Start();
        Cat()->bUpdate = false;
    }
    Engine::Vec2 Size() const { return Line()->gameObject()->rectTransform()->sizeDelta(); }
    Engine::Vec2 ColliderSize() const { return Line()->GetComponent<Engine::BoxCollider2D>()->size(); }
    // The sideways speed a cat falling straight down takes from the line.
    float Sideways() {
        // The cat gets the same straight fall before each bounce, so whatever sideways speed is
        // read afterwards comes from the line's vec alone.
        Cat()->ChangeCurrentSpeed({0, -900});
        Cat()->Bounce(Line()->vec);
        // Held again after the bounce, so that the cat stays put while a test lays its next
        // stroke.
        Cat()->bUpdate = false;
        return Cat()->CurrentSpeed().x;
    }
};

TEST_F(LineTest, TheStartingLineLiesUnderTheCat) {
    const Engine::Vec3 at = Line()->transform()->localPosition();
    EXPECT_NEAR(at.x, 0.0f, 1.5f);
    EXPECT_NEAR(at.y, -407.0f, 1.5f);
    EXPECT_NEAR(Size().x, 350.0f, 2.0f);
    EXPECT_FLOAT_EQ(Size().y, LineObject::kPictureThickness);
    EXPECT_NEAR(ColliderSize().x, 350.0f, 2.0f);
    EXPECT_FLOAT_EQ(ColliderSize().y, LineObject::kColliderThickness);
    // A normal pointing straight up means that the first landing sends the cat back up with no
    // sideways push, like the flat stroke in the slope test below.
    EXPECT_NEAR(Line()->vec.y, 1.0f, 1e-4f);
}

struct SlopeCase {
    const char* what;
    Engine::Vec2 from;
    Engine::Vec2 to;
    int side; // -1 left, 0 straight up, 1 right
};

// Between turns its normal round when the ends of a stroke are swapped, yet the cat must leave the
// same way. The cases therefore come in pairs with the ends swapped: a line rising to the right
// sends the cat left in both directions, a line falling to the right sends it right.
TEST_F(LineTest, TheSlopeOfAStrokeAndNotItsDirectionSendsTheCat) {
    const SlopeCase cases[] = {
        {"lower left to upper right", {-100, -100}, {100, 0}, -1},
        {"upper right to lower left", {100, 0}, {-100, -100}, -1},
        {"upper left to lower right", {-100, 0}, {100, -100}, 1},
        {"lower right to upper left", {100, -100}, {-100, 0}, 1},
        {"flat", {-100, -100}, {100, -100}, 0},
    };
    for (const SlopeCase& c : cases) {
        Stroke(c.from, c.to);
        const float x = Sideways();
        // Reduces the speed to its sign, with a dead band of 1 for rounding: -300 gives 0 - 1 =
        // -1, 300 gives 1 - 0 = 1, and 0.2 gives 0.
        EXPECT_EQ((x > 1.0f) - (x < -1.0f), c.side) << c.what;
        // The fall of 900 comes back as a rise of 900 on every slope; the slope only adds the
        // sideways part.
        EXPECT_FLOAT_EQ(Cat()->CurrentSpeed().y, 900.0f) << c.what;
    }
}

TEST_F(LineTest, ATapLaysALineWithoutLengthThatTouchesNothing) {
    // The cat is put exactly on the tap point, where a line with any reach would meet it during
    // the steps below.
    Cat()->transform()->SetLocalPosition({0, -100, 0});
    Cat()->initPos = {0, -100};
    Stroke({0, -100}, {0, -100}, 0);
    EXPECT_FLOAT_EQ(Size().x, 0.0f);
    // Equal ends leave no direction to take a normal from, so vec is the zero vector, as in the
    // equal-ends row of the layout table.
    EXPECT_EQ(Line()->vec.x, 0.0f);
    EXPECT_EQ(Line()->vec.y, 0.0f);
    EXPECT_NEAR(Line()->transform()->localPosition().y, -100.0f, 1.0f) << "at the tap";
    Cat()->ChangeCurrentSpeed({0, -50});
    Step(6);
    // A bounce would have replaced the slow fall by an upward speed, so an unchanged -50 shows
    // that the collider of zero length made no contact.
    EXPECT_FLOAT_EQ(Cat()->CurrentSpeed().y, -50.0f) << "no contact bounced the cat";
}

TEST_F(LineTest, TheSpringLaysOutLikeALineWithItsNormalUp) {
    auto* spring = MapChild("Spring")->GetComponent<DrawLineSpring>();
    // The expected vec lies along the stroke: (-100, 0) to (100, 0) gives (1, 0), and the reverse
    // gives (-1, 0). A vertical stroke gives (0, 1) whether it is drawn up or down, so only the
    // level strokes keep the sign of their direction.
    const struct {
        Engine::Vec2 from;
        Engine::Vec2 to;
        Engine::Vec3 vec;
    } cases[] = {{{-100, 0}, {100, 0}, {1, 0, 0}},
                 {{100, 0}, {-100, 0}, {-1, 0, 0}},
                 {{0, -100}, {0, 100}, {0, 1, 0}},
                 {{0, 100}, {0, -100}, {0, 1, 0}}};
    for (const auto& c : cases) {
        // BuildLine takes screen points, so the map points of the table are converted first.
        spring->BuildLine({MapToScreen(c.from).x, MapToScreen(c.from).y, 0},
                          {MapToScreen(c.to).x, MapToScreen(c.to).y, 0});
        EXPECT_NEAR(spring->vec.x, c.vec.x, 1e-3f);
        EXPECT_NEAR(spring->vec.y, c.vec.y, 1e-3f);
        EXPECT_FLOAT_EQ(spring->GetComponent<Engine::BoxCollider2D>()->size().y, DrawLineSpring::kThickness);
    }
}

TEST_F(LineTest, TheSystemsOwnLayoutKeepsTheNormalAndIs25Thick) {
    auto system = std::dynamic_pointer_cast<DrawLineSystem>(SystemMgr::S().runningSystemList.at(0));
    ASSERT_NE(system, nullptr);
    // Copied before the build, because the test compares the same line object before and after.
    // The stroke used here slopes, so a build that recomputed the normal would show up as a
    // difference.
    const Engine::Vec3 normal = Line()->vec;
    const Engine::Vec2 from = MapToScreen({-100, 0});
    const Engine::Vec2 to = MapToScreen({100, 100});
    // BuildLine takes no arguments and reads these two screen positions, so both must be set
    // before the call.
    system->clickDownPos = {from.x, from.y, 0};
    system->clickUpPos = {to.x, to.y, 0};
    system->BuildLine();
    EXPECT_EQ(Line()->vec, normal);
    EXPECT_FLOAT_EQ(Size().y, DrawLineSystem::kBuildThickness);
    EXPECT_FLOAT_EQ(ColliderSize().y, DrawLineSystem::kBuildThickness);
    // The stroke spans 200 across and 100 up, which is about 223.6 map units; the margin of 3
    // allows for the way through screen coordinates.
    EXPECT_NEAR(Size().x, std::sqrt(200.0f * 200.0f + 100.0f * 100.0f), 3.0f);
}

// The same stroke in canvas units at two frame sizes: the line has the same length in the map.
class LineAtFrameTest : public LineTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        // The frame size has to be chosen before the base SetUp, which already starts the game.
        frame = GetParam();
        LineTest::SetUp();
    }
};

TEST_P(LineAtFrameTest, StrokesAreMeasuredInCanvasUnits) {
    Stroke({-150, -200}, {150, -200});
    // The drawn length is 300 map units whatever the frame. The margins are wide because a pixel
    // of the smaller frame covers more canvas units.
    EXPECT_NEAR(Size().x, 300.0f, 6.0f);
    EXPECT_NEAR(ColliderSize().x, 300.0f, 6.0f);
    EXPECT_NEAR(Line()->transform()->localPosition().y, -200.0f, 3.0f);
}

// The width becomes the suffix of the test name, so a further frame needs a width of its own: two
// equal suffixes would give two tests the same name.
INSTANTIATE_TEST_SUITE_P(Frames, LineAtFrameTest, ::testing::Values(std::pair{150, 267}, std::pair{375, 667}),
                         [](const auto& info) { return std::to_string(info.param.first); });

} // namespace
} // namespace MiniGameTest
