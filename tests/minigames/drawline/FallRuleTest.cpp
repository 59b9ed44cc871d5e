// The fall rule: a cat below the view's bottom edge (less 100 canvas units) loses, measured in the view,
// so a cat that fell after a climb is lost as soon as it leaves the view.
#include "minigames/MiniGameFixture.h"

#include "engine/GameObject.h"
#include "minigames/drawline/GravitySystem.h"
#include "minigames/drawline/JumpObject.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameTest {
namespace {

TEST(FallLimit, HalfTheViewsHeightInWholeUnitsBelowTheCentreLess100) {
    const std::pair<float, float> cases[] = {
        {1334.0f, -767.0f}, {1335.0f, -767.0f}, {1920.0f, -1060.0f}, {1.0f, -100.0f}};
    for (const auto& [height, limit] : cases)
        EXPECT_FLOAT_EQ(GravitySystem::FallLimit(height), limit) << height;
}

class FallRuleTest : public MiniGameFixture {
protected:
    // The cat placed at a map height, the map scrolled by `scroll`, for one frame of the game.
    void Place(float mapHeight, float scroll) {
        Map()->transform()->SetLocalPosition({0, scroll, 0});
        Cat()->transform()->SetLocalPosition({0, mapHeight, 0});
        Cat()->initPos = {0, mapHeight};
        Cat()->ChangeCurrentSpeed({0, 0});
        Step();
    }
};

TEST_F(FallRuleTest, TheCatsHeightInTheViewDecides) {
    const struct {
        float mapHeight;
        float scroll;
        bool lost;
    } cases[] = {
        {-700, 0, false}, {-800, 0, true}, {-300, -500, true}, {400, -1000, false}, {-1100, 400, false}};
    for (const auto& c : cases) {
        Start();
        Place(c.mapHeight, c.scroll);
        EXPECT_EQ(GameMgr::S().GameState() == GameState::Over, c.lost) << c.mapHeight << " " << c.scroll;
        EXPECT_NEAR(HeightInView(*Cat()), c.mapHeight + c.scroll, 2.0f);
    }
}

} // namespace
} // namespace MiniGameTest
