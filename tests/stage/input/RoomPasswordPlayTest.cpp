/*
 * Loads the real Room stage and turns the two lock wheels, objects 3 and 4, by tapping at screen
 * positions. The state of object 2 goes from 0 to 1 when the wheels show 2 and 7.
 */
#include "stage/input/InputFixture.h"

#include "stage/runtime/PasswordChildController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The detective's study of the first stage, played by taps: the two wheels of the drawer's lock.
class RoomPasswordPlayTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        const auto file =
            std::filesystem::path(QUORVANE_SOURCE_DIR) / "content/stages/StageData1_1_Room.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // Replaces the stage the base fixture made, so it has to come before Open().
        stage = StageData::FromJson(text.str());
        ASSERT_NE(stage, nullptr) << file;
        scenes.current = "Room";
        Open();
    }
    std::string WheelImage(int id) const {
        return Obj(id)->GetComponent<PasswordChildController>()->currentImage;
    }
};

TEST_F(RoomPasswordPlayTest, TappingTheWheelsToTheCombinationOpensTheDrawer) {
    ASSERT_EQ(WheelImage(3), "Wheel_0");
    ASSERT_EQ(WheelImage(4), "Wheel_0");
    for (int i = 0; i < 2; ++i)
        Tap(-115, -380);
    // Six taps stop one short of the answer, which shows that a single right wheel leaves the
    // drawer shut.
    for (int i = 0; i < 6; ++i)
        Tap(-25, -380);
    EXPECT_EQ(WheelImage(3), "Wheel_2");
    EXPECT_EQ(WheelImage(4), "Wheel_6");
    EXPECT_EQ(Live(2), 0) << "one wheel still off";
    Tap(-25, -380);
    EXPECT_EQ(WheelImage(4), "Wheel_7");
    EXPECT_EQ(Live(2), 1);
}

} // namespace
