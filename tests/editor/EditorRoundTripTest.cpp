// The designer's round trip by injected input: the editor opens stage 1-1's porch, a click selects the lamp,
// a long press drags it, the save writes the scene into the stage folder, a preview plays it and the back
// control returns; then the game, started on that stage folder, shows the lamp where it was dropped. With
// QUORVANE_SCREENSHOTS naming a folder, a picture of the editor is saved there.
#include "core/app/GamePath.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorFixture.h"
#include "editor/GameRun.h"
#include "engine/Canvas.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/panels/SceneGroup.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using EditorTest::GameRun;
using Engine::Vec2;

constexpr int kLamp = 3;

class EditorRoundTripTest : public EditorTest::EditorFixture {
protected:
    void TearDown() override {
        if (m_Game) m_Game->TearDown();
        Vantrel::GamePath::SetStageReadPath("");
        EditorFixture::TearDown();
    }
    // The editor quits; the game starts on the editor's stage folder.
    GameRun& LaunchGame() {
        Close();
        m_Game = GameRun::StartOn(StageDir());
        return *m_Game;
    }
    PosChangeData& LampPosition() { return Data().PosDataMap.at(kLamp).AllPosDataMap.at(0); }

private:
    std::unique_ptr<GameRun> m_Game;
};

TEST_F(EditorRoundTripTest, ALampMovedInTheEditorIsWhereTheGameShowsIt) {
    ASSERT_TRUE(Load(1, 1, "Enter"));
    const ArrVector3 start = LampPosition().Position;
    Click(ScreenOf(kLamp));
    ASSERT_EQ(Doc().m_CurrentID, kLamp);
    const float unit = Engine::Canvas::scaleFactor();
    Press(ScreenOf(kLamp), ScreenOf(kLamp) + Vec2(-100 * unit, -200 * unit), 20);
    EXPECT_NEAR(LampPosition().Position.X, start.X - 100, 1.0f);
    EXPECT_NEAR(LampPosition().Position.Y, start.Y - 200, 1.0f);
    const ArrVector3 moved = LampPosition().Position;

    ASSERT_TRUE(Doc().SaveData());
    ASSERT_TRUE(fs::exists(StageDir() / "StageData1_1_Enter.json"));
    Screen().Preview(true);
    Step(30);
    const SceneGroup* group = Screen().gamingPanel->GetSceneGroup("Enter");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->GetChild(kLamp), nullptr);
    EXPECT_NEAR(group->GetChild(kLamp)->transform()->localPosition().x, moved.X, 1e-3f)
        << "the preview plays the save";
    Engine::GameObject* back = Screen().m_BackBtn->gameObject();
    const auto corners = back->rectTransform()->GetWorldCorners();
    Click(Engine::Canvas::WorldToScreen((corners[0] + corners[2]) * 0.5f));
    EXPECT_TRUE(Canvas().gameObject()->activeSelf());

    GameRun& game = LaunchGame();
    ASSERT_TRUE(game.StartFromTitle());
    ASSERT_TRUE(game.PassIntro());
    const auto playing = [] { return IGamingScenes::S && IGamingScenes::S->curScene() == "Enter"; };
    ASSERT_TRUE(game.app->StepUntil(playing, 1200));
    game.player->Wait(60);
    Engine::GameObject* scene = game.player->FindWidget("Scene_Enter");
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* lamp = game.player->FindObject(kLamp, scene);
    ASSERT_NE(lamp, nullptr);
    EXPECT_NEAR(lamp->transform()->localPosition().x, moved.X, 1e-3f);
    EXPECT_NEAR(lamp->transform()->localPosition().y, moved.Y, 1e-3f);
}

class EditorGalleryTest : public EditorTest::EditorFixture {
protected:
    void SetUp() override {
        const auto folder = TestSupport::ScreenshotFolder();
        if (!folder) GTEST_SKIP() << "QUORVANE_SCREENSHOTS names no folder";
        m_Out = *folder;
        frame = {1200, 667};
        EditorFixture::SetUp();
    }

    fs::path m_Out;
};

TEST_F(EditorGalleryTest, Pictures) {
    ASSERT_TRUE(Load(1, 1, "Enter"));
    Click(ScreenOf(kLamp));
    Step(30);
    EXPECT_TRUE(app->app().SaveScreenshot((m_Out / "editor.png").string()));
}

} // namespace
