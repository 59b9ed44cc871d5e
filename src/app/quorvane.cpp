// The game's entry point: parses the entry options, opens scene "Main" and runs frames until quit.
#include "app/MainScene.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/SceneManager.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct EntryOptions {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string dataDir;
};

std::optional<EntryOptions> Parse(int argc, char** argv) {
    EntryOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            const std::string_view value = argv[++i];
            int frames = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                Engine::ConsoleWrite(Engine::ConsoleLevel::Error,
                                     "--frames needs a whole number of 0 or more");
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else {
            Engine::ConsoleWrite(Engine::ConsoleLevel::Error,
                                 "Unknown or incomplete option: " + std::string(arg) +
                                     " (use --headless, --frames N, --screenshot FILE, --data-dir DIR)");
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<EntryOptions> options = Parse(argc, argv);
    if (!options) return 2;

    Engine::AppOptions appOptions;
    appOptions.headless = options->headless;
    appOptions.persistentDataPath = options->dataDir;
    appOptions.packageDir = QUORVANE_PACKAGE_DIR;
    Engine::App app(appOptions);

    Vantrel::Game::SetProgram(MakeQuorvaneProgram());
    Engine::SceneManager::RegisterScene("Main", BuildMainScene);
    Engine::SceneManager::LoadScene("Main");
    app.Run(options->frames);

    if (!options->screenshot.empty() && !app.SaveScreenshot(options->screenshot)) return 1;
    return 0;
}
