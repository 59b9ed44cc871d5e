#pragma once
// Scenes by name: a scene is a registered builder that creates its objects. Loading one destroys every root
// that is not persistent, makes it the active scene and runs its builder.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class SceneManager {
public:
    static void RegisterScene(std::string name, std::function<void()> builder);
    static bool HasScene(std::string_view name);
    // False (logged) for an unknown name; the current scene stays.
    static bool LoadScene(std::string_view name);
    static std::string ActiveSceneName();
};

// The App's scene registry behind SceneManager.
class SceneManagerState {
public:
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::string active;
};

} // namespace Engine
