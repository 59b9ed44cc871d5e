#pragma once
// The game as its play tests run it (its own copy of the package, a fresh data folder), driven from a test
// of another fixture.
#include "app/ProgramFixture.h"
#include "core/app/GamePath.h"

#include <filesystem>
#include <memory>

namespace EditorTest {

class GameRun : public ProgramFixture {
public:
    void TestBody() override {}
    using ProgramFixture::app;
    using ProgramFixture::Launch;
    using ProgramFixture::PassIntro;
    using ProgramFixture::player;
    using ProgramFixture::SetUp;
    using ProgramFixture::StartFromTitle;
    using ProgramFixture::TearDown;

    // The game launched on the stage folder (which it reads first); the editor must have quit.
    static std::unique_ptr<GameRun> StartOn(const std::filesystem::path& stages) {
        auto game = std::make_unique<GameRun>();
        game->SetUp();
        Vantrel::GamePath::SetStageReadPath(stages.string());
        game->Launch();
        return game;
    }
};

} // namespace EditorTest
