/*
 * Keeps scene builders by name in the App's state and switches scenes by running one. Registering
 * a name again replaces its builder.
 */
#include "engine/SceneManager.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/SceneGraph.h"

namespace Engine {

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
    App::Get().scenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    App* app = App::Instance();
    // Without an App the answer is false, whereas RegisterScene and LoadScene go through
    // App::Get().
    return app && app->scenes().builders.find(name) != app->scenes().builders.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    App& app = App::Get();
    auto it = app.scenes().builders.find(name);
    if (it == app.scenes().builders.end()) {
        ConsoleWrite(ConsoleLevel::Error,
                     "Scene '" + std::string(name) + "' is not registered and cannot be loaded");
        return false;
    }
    // A copy, so the running builder survives if it registers its own name again.
    std::function<void()> builder = it->second;
    app.scene().DestroyNonPersistentRoots();
    // Set before the builder runs, so ActiveSceneName() called inside it gives the new scene.
    app.scenes().active = std::string(name);
    if (builder) builder();
    return true;
}

std::string SceneManager::ActiveSceneName() {
    App* app = App::Instance();
    return app ? app->scenes().active : std::string();
}

} // namespace Engine
