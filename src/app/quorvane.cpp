// The game's entry point: parses the entry options, opens scene "Main" and runs frames until quit.
#include "app/EntryOptions.h"
#include "app/MainScene.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "core/app/GamePath.h"
#include "engine/App.h"
#include "engine/SceneManager.h"

#include <optional>

int main(int argc, char** argv) {
    const std::optional<EntryOptions> options = ParseEntryOptions(argc, argv);
    // Exit code 2 means bad options; 1 is kept for a screenshot that could not be saved.
    if (!options) return 2;

    Engine::AppOptions appOptions;
    appOptions.headless = options->headless;
    appOptions.persistentDataPath = options->dataDir;
    appOptions.packageDir = QUORVANE_PACKAGE_DIR;
    Engine::App app(appOptions);
    Vantrel::GamePath::SetStageReadPath(options->stageDir);

    // The program goes in before the scene loads, because BuildMainScene places the loader that
    // runs the start-up.
    Vantrel::Game::SetProgram(MakeQuorvaneProgram());
    Engine::SceneManager::RegisterScene("Main", BuildMainScene);
    Engine::SceneManager::LoadScene("Main");
    app.Run(options->frames);

    // Saved after the run ends, while app still exists, so the picture is the last frame.
    if (!options->screenshot.empty() && !app.SaveScreenshot(options->screenshot)) return 1;
    return 0;
}
