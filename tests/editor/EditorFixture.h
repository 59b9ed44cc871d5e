#pragma once
// The real stage editor started as its entry point starts it (landscape frame, its own scene and start-up)
// on a copy of the built package, a fresh persistent folder and an empty stage folder, stepped until its
// start-up has finished; with helpers to load scenes, find an item's canvas object and press the mouse.
#include "editor/EditorPanel.h"
#include "editor/ShowPanel.h"
#include "editor/StageMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace EditorTest {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the editor and steps until "All Module load finished." and its screen's first frame.
    void Launch();
    // Quits the editor as its window is closed.
    void Close();

    // The stage folder the editor reads from first and saves into (empty at the start).
    std::filesystem::path StageDir() const { return m_Stages.Path(); }
    std::filesystem::path Persistent() const { return m_Data.Path() / "persistent"; }
    // The copy of the built package the editor runs on.
    std::filesystem::path PackageDir() const { return m_Package.Path(); }

    static StageMgr& Doc() { return StageMgr::S(); }
    static StageData& Data() { return *StageMgr::S().m_StageData; }
    EditorPanel& Screen() const;
    ShowPanel& Canvas() const;
    // The canvas object of the item, or null.
    Engine::GameObject* ItemObject(int id) const;
    // The selection frame (shown or hidden).
    Engine::GameObject* Frame() const;

    // Loads the scene as the Load button does.
    bool Load(int chapter, int stageID, const std::string& scene);
    // A document of `count` new items (IDs 0, 1, ...), each an empty image of 100 x 100 at its position.
    void NewItems(int count);
    // The screen point of the centre of the item's canvas object.
    Engine::Vec2 ScreenOf(int id) const;
    // Presses at `from`, holds for `frames` frames while moving to `to`, releases.
    void Press(Engine::Vec2 from, Engine::Vec2 to, int frames);
    void Click(Engine::Vec2 at) { Press(at, at, 1); }
    void Step(int frames = 1) { app->Step(frames); }

    std::string LogText() const;
    // The texts toasted since the launch (or since the last Clear of the list).
    std::vector<std::string> tips;

    // Frame size of the next launch: landscape, small enough for cheap drawing.
    std::pair<int, int> frame{360, 200};
    std::unique_ptr<TestSupport::HeadlessApp> app;
    TestSupport::ConsoleCapture log;

private:
    TestSupport::TempDir m_Package;
    TestSupport::TempDir m_Data;
    TestSupport::TempDir m_Stages;
    std::uint64_t m_TipToken = 0;
};

} // namespace EditorTest
