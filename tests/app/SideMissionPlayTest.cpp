// The draw-line side mission in the real program, played through injected input: reached by taps from the
// title through the main menu to its marker on the chapter screen, or started through the stage flow's own
// entry as that marker does; won by a stroke with its coins reaching the save, lost by a fall without
// strokes, and timed out with the added time on offer once. The settings panel's shade takes strokes away
// from the map.
#include "SideMissionFixture.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/AudioUnit.h"
#include "services/config/Protobuf.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/file/FileMgr.h"
#include "services/save/Encrypt.h"
#include "services/save/SaveSetting.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vantrel::UIID;
using Vantrel::UIMgr;

namespace {

// A stroke under the cat's flight off the spring (map units): it leads to the trampoline, the coins and the
// goal.
constexpr Engine::Vec2 kWinFrom{150.0f, 300.0f};
constexpr Engine::Vec2 kWinTo{350.0f, 300.0f};
// A stroke under the falling cat, above the spring: the cat bounces on it for good.
constexpr Engine::Vec2 kHoldFrom{-100.0f, 120.0f};
constexpr Engine::Vec2 kHoldTo{100.0f, 120.0f};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class SideMissionPlayTest : public SideMissionFixture {
protected:
    // Starts the draw-line row 1-1 as its marker on the chapter screen does.
    bool StartDrawLine() { return StartSideMission(1, 1, UIID::DrawLinePanel); }
    Engine::GameObject* Map() const { return player->FindWidget("DrawLinePanel/Map"); }
    Engine::Vec2 MapToScreen(Engine::Vec2 at) const {
        return Engine::Canvas::WorldToScreen(Map()->transform()->TransformPoint({at.x, at.y, 0.0f}));
    }
    void Stroke(Engine::Vec2 from, Engine::Vec2 to) { player->DragAt(MapToScreen(from), MapToScreen(to), 6); }
    Engine::Vec3 LinePlace() const {
        return player->FindWidget("DrawLinePanel/Map/Line")->transform()->localPosition();
    }

    // A designer's shorter limit and added time, through the tables the data folder may override.
    void OverrideTimes(const std::string& limit, const std::string& addTime) {
        const fs::path shipped = TestSupport::BuiltPackage() / "StreamingAssets" / "TableData";
        const fs::path own = Persistent() / "Res" / "TableData";
        auto missions =
            Vantrel::Utility::Protobuf::FromBytes<SubMissionTable>(ReadBytes(shipped / "SubMission.bytes"));
        for (auto& row : missions->list)
            row->LimitTime = limit;
        WriteBytes(own / "SubMission.bytes", Vantrel::Utility::Protobuf::ToBytes(*missions));
        auto constants =
            Vantrel::Utility::Protobuf::FromBytes<ConstTable>(ReadBytes(shipped / "Const.bytes"));
        for (auto& row : constants->list)
            if (row->Key == "AddTime") row->Value = addTime;
        WriteBytes(own / "Const.bytes", Vantrel::Utility::Protobuf::ToBytes(*constants));
    }
};

TEST_F(SideMissionPlayTest, AStrokeWinsTheJumpAndItsCoinsReachTheSave) {
    ASSERT_TRUE(StartDrawLine());
    const Vantrel::AudioUnit* music = Vantrel::AudioMgr::S().GetMainAudioUnit();
    EXPECT_EQ(music ? music->audioName() : std::string(), "BGM_Jump");
    Stroke(kWinFrom, kWinTo);
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass());
    player->Wait(30);
    EXPECT_TRUE(Shown(UIID::SubGameOverPanel));
    EXPECT_FALSE(Shown(UIID::GameOverToast));
    EXPECT_EQ(Label("SubGameOverPanel/Window/Title"), "You made it!");
    EXPECT_EQ(Label("SubGameOverPanel/Window/Coins/Text"), "3");
    EXPECT_EQ(Label("DrawLinePanel/Top/Coins/Text"), "3") << "each coin flew to the count";
    EXPECT_EQ(player->FindWidget("SubGameOverPanel/Window/AddTimeBtn"), nullptr);

    app->app().InjectPause(true);
    app->app().InjectPause(false);
    EXPECT_EQ(Save().at("GoldCoin").get<int>(), 3);

    // Retry: the same map from its start, its coins back.
    ASSERT_TRUE(player->TapWidget("SubGameOverPanel/Window/RetryBtn"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_FALSE(Shown(UIID::SubGameOverPanel));
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(player->FindWidget("DrawLinePanel/Map/Coin1")->GetComponent<Engine::Image>()->enabled());
    EXPECT_EQ(Save().at("GoldCoin").get<int>(), 3);
    Stroke(kWinFrom, kWinTo);
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass()) << "the retried game is won the same way";
    EXPECT_EQ(Label("SubGameOverPanel/Window/Coins/Text"), "6");
}

TEST_F(SideMissionPlayTest, TheChapterScreensMarkerStartsTheJumpAndAStrokeWinsIt) {
    ASSERT_TRUE(StartFromMarker(1, 1, UIID::DrawLinePanel));
    EXPECT_FALSE(Shown(UIID::ChapterChoicePanel)) << "the start closes every panel";
    Stroke(kWinFrom, kWinTo);
    ASSERT_TRUE(WaitOver());
    EXPECT_TRUE(Pass());
    player->Wait(30);
    EXPECT_TRUE(Shown(UIID::SubGameOverPanel));
}

TEST_F(SideMissionPlayTest, WithoutStrokesTheCatFallsOutAndTheLossShowsTheProp) {
    ASSERT_TRUE(StartDrawLine());
    ASSERT_TRUE(WaitOver(600));
    EXPECT_FALSE(Pass());
    player->Wait(40);
    EXPECT_TRUE(Shown(UIID::GameOverToast));
    const Engine::GameObject* prop = player->FindWidget("GameOverToast/Window/Prop");
    ASSERT_NE(prop, nullptr);
    const auto sprite = prop->GetComponent<Engine::Image>()->sprite();
    EXPECT_EQ(sprite ? sprite->name() : std::string(), "Lamp");
    EXPECT_EQ(Label("GameOverToast/Window/Tip"), "Try again!");
    ASSERT_TRUE(player->TapWidget("GameOverToast/Window/BackBtn"));
    EXPECT_FALSE(Shown(UIID::GameOverToast));
    EXPECT_EQ(Label("SubGameOverPanel/Window/Title"), "Not this time");
    EXPECT_EQ(player->FindWidget("SubGameOverPanel/Window/AddTimeBtn"), nullptr) << "a fall is no time-out";
    ASSERT_TRUE(player->TapWidget("SubGameOverPanel/Window/LeaveBtn"));
    EXPECT_TRUE(Shown(UIID::StandbyPanel));
    EXPECT_FALSE(Shown(UIID::DrawLinePanel));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
}

TEST_F(SideMissionPlayTest, ATimeOutOffersTheAddedTimeOnce) {
    Close();
    OverrideTimes("3", "2");
    // The file service keeps the data folder of the first launch of the process; this launch reads its own.
    Vantrel::FileMgr::S().Dispose();
    Launch();
    ASSERT_TRUE(StartDrawLine());
    Stroke(kHoldFrom, kHoldTo);
    player->WaitSeconds(1.0);
    EXPECT_EQ(Label("DrawLinePanel/Top/CountDown"), "<color=red>0:02</color>");
    ASSERT_TRUE(WaitOver(300));
    EXPECT_FALSE(Pass());
    player->Wait(40);
    ASSERT_TRUE(player->TapWidget("GameOverToast/Window/BackBtn"));
    EXPECT_EQ(Label("SubGameOverPanel/Window/AddTimeBtn/Label"), "+2 s");

    ASSERT_TRUE(player->TapWidget("SubGameOverPanel/Window/AddTimeBtn"));
    EXPECT_FALSE(Shown(UIID::SubGameOverPanel));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_EQ(Label("DrawLinePanel/Top/CountDown"), "<color=red>0:02</color>");
    const float y = player->FindWidget("DrawLinePanel/Map/Cat")->transform()->localPosition().y;
    player->Wait(10);
    EXPECT_NE(player->FindWidget("DrawLinePanel/Map/Cat")->transform()->localPosition().y, y)
        << "play resumed";
    player->WaitSeconds(1.0);
    EXPECT_EQ(Label("DrawLinePanel/Top/CountDown"), "<color=red>0:01</color>") << "the countdown ticks again";

    ASSERT_TRUE(WaitOver(300));
    player->Wait(40);
    ASSERT_TRUE(player->TapWidget("GameOverToast/Window/BackBtn"));
    EXPECT_TRUE(Shown(UIID::SubGameOverPanel));
    EXPECT_EQ(player->FindWidget("SubGameOverPanel/Window/AddTimeBtn"), nullptr) << "once per game";
}

TEST_F(SideMissionPlayTest, TheSettingsPanelsShadeAndTheHudButtonTakeStrokesAwayFromTheMap) {
    ASSERT_TRUE(StartDrawLine());
    Stroke(kHoldFrom, kHoldTo);
    const float held = LinePlace().y;
    ASSERT_NEAR(held, kHoldFrom.y, 1.0f);
    const auto view = [](float x, float y) { return Engine::Canvas::WorldToScreen({x, y, 0.0f}); };
    const Engine::Vec2 button = player->ScreenCentre(*player->FindWidget("DrawLinePanel/Top/SettingBtn"));

    // A stroke that begins on the settings button lays no line (and clicks nothing).
    player->DragAt(button, view(-200.0f, -400.0f), 4);
    EXPECT_NEAR(LinePlace().y, held, 0.01f);
    EXPECT_FALSE(Shown(UIID::SettingPanel));

    // Under the settings the play keeps running (no pause state) and a stroke on the shade lays no line.
    player->TapAt(button);
    EXPECT_TRUE(Shown(UIID::SettingPanel));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    player->DragAt(view(-300.0f, -600.0f), view(300.0f, -600.0f), 4);
    EXPECT_NEAR(LinePlace().y, held, 0.01f);
    ASSERT_TRUE(player->TapWidget("SettingPanel/Holder/Window/GoOnBtn"));
    EXPECT_FALSE(Shown(UIID::SettingPanel));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // A stroke that begins on the map and ends on the button does lay the line.
    player->DragAt(view(-300.0f, -400.0f), button, 4);
    EXPECT_GT(std::abs(LinePlace().y - held), 50.0f);
    EXPECT_FALSE(Shown(UIID::SettingPanel));
}

// With QUORVANE_SCREENSHOTS naming a folder, the draw-line game during its climb and its result are saved
// there as PNG files.
TEST_F(SideMissionPlayTest, Gallery) {
    const char* dir = std::getenv("QUORVANE_SCREENSHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "QUORVANE_SCREENSHOTS names no folder";
    Close();
    frame = {250, 445};
    Launch();
    ASSERT_TRUE(StartDrawLine());
    Stroke(kWinFrom, kWinTo);
    player->Wait(95);
    EXPECT_TRUE(app->app().SaveScreenshot((fs::path(dir) / "18_drawline_game.png").string()));
    ASSERT_TRUE(WaitOver());
    player->Wait(40);
    EXPECT_TRUE(app->app().SaveScreenshot((fs::path(dir) / "19_drawline_result.png").string()));
}

} // namespace
