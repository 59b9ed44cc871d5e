// The stage editor's entry point: parses the entry options, opens the editor's scene in a landscape window
// and runs frames until quit. Stage files are read from and saved to the repository's stage sources unless
// --stage-dir names another folder; the editor keeps its own persistent folder.
#include "app/EditorProgram.h"
#include "app/EditorScene.h"
#include "app/EntryOptions.h"
#include "core/app/GamePath.h"
#include "editor/EditorGame.h"
#include "engine/App.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"

#include <optional>

int main(int argc, char** argv) {
    const std::optional<EntryOptions> options = ParseEntryOptions(argc, argv);
    if (!options) return 2;

    Engine::AppOptions appOptions;
    appOptions.headless = options->headless;
    appOptions.title = "Quorvane Stage Editor";
    // The stage column of 750 x 1334 in the middle, the tree to its left, the properties to its right.
    appOptions.windowWidth = 1600;
    appOptions.windowHeight = 890;
    appOptions.frameWidth = 2400;
    appOptions.frameHeight = 1334;
    appOptions.persistentDataPath =
        options->dataDir.empty() ? Engine::Paths::DefaultPersistentPath() + "Editor" : options->dataDir;
    appOptions.packageDir = QUORVANE_PACKAGE_DIR;
    Engine::App app(appOptions);
    Vantrel::GamePath::SetStageReadPath(options->stageDir.empty() ? QUORVANE_STAGE_DIR : options->stageDir);

    EditorGame::SetProgram(MakeQuorvaneEditorProgram());
    Engine::SceneManager::RegisterScene(kEditorScene, BuildEditorScene);
    Engine::SceneManager::LoadScene(kEditorScene);
    app.Run(options->frames);

    if (!options->screenshot.empty() && !app.SaveScreenshot(options->screenshot)) return 1;
    return 0;
}
