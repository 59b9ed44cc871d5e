#pragma once
// The mini-games over the built content package: a headless app (a small frame by default) with the panel
// framework up, the real mini-game, settings and result layouts, small published tables (the draw-line row
// 1-1 and the wall-run row 1-2 unless a test publishes others), a save with 5 HP as PlayerData::S and the
// console captured. Panels without a class here (the title, the add-HP offer) log "No find panel:<name>"
// when opened.
#include "core/entity/Scene.h"
#include "engine/Math.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/save/DataDirty.h"
#include "stage/data/PlayerData.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
class DrawLinePanel;
class JumpObject;
class LineObject;
class WallRunObject;
class WallRunPanel;

namespace MiniGameTest {

struct Mission {
    int chapter = 1;
    int stage = 1;
    std::string type = "DrawLineJump";
    std::optional<std::string> limitTime = "60";
    int freeSum = 3;
    std::string prop = "Lamp";
    std::string bgm = "Jump";
};

// The wall-run row (chapter, stage).
Mission WallRunMission(int chapter = 1, int stage = 2);

// Publishes the side-mission table with one row per mission; the constants (with "AddTime") and the texts
// of the result panels.
void PublishTables(const std::vector<Mission>& missions, const std::string& addTime = "10");

class MiniGameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the side mission (chapter, stage) of the published table through the stage flow.
    void Start(int chapter = 1, int stage = 1);
    // Starts the row with its systems paused: the map's pieces move only when a test moves them.
    void StartHeld(int chapter = 1, int stage = 1);
    void Step(int frames = 1) { m_App->Step(frames); }
    // Frames of `seconds`.
    void StepSeconds(double seconds);
    TestSupport::HeadlessApp& app() { return *m_App; }

    DrawLinePanel* Hud() const;
    WallRunPanel* RunHud() const;
    // Whether the panel manager counts the panel as shown.
    bool Shown(int uiID) const;
    // The map of the heads-up panel shown (the draw-line one, else the wall-run one).
    Engine::GameObject* Map() const;
    JumpObject* Cat() const;
    WallRunObject* Runner() const;
    LineObject* Line() const;
    // A child of the map by its path.
    Engine::GameObject* MapChild(const char* path) const;
    // The screen point of a point of the map.
    Engine::Vec2 MapToScreen(Engine::Vec2 at) const;
    // Press and release at a screen point, a frame apart.
    void Tap(Engine::Vec2 screen);
    // Press at one point of the map, moves in `steps` frames, release at another.
    void Stroke(Engine::Vec2 from, Engine::Vec2 to, int steps = 4);

    // Frame size of the app.
    std::pair<int, int> frame{150, 267};
    std::optional<TestSupport::ConsoleCapture> console;
    std::shared_ptr<PlayerData> player;

private:
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
    std::shared_ptr<Vantrel::DataDirtyRecorder> m_Recorder;
};

} // namespace MiniGameTest
