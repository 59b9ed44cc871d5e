/*
 * Looks up the running App's folders at each call, and works out a default persistent folder from
 * the environment.
 */
#include "engine/Paths.h"

#include "engine/App.h"

#include <cstdlib>

namespace Engine {

std::string Paths::persistentDataPath() {
    return App::Instance() ? App::Instance()->paths().persistent() : "";
}
std::string Paths::streamingAssetsPath() {
    return App::Instance() ? App::Instance()->paths().streamingAssets() : "";
}
std::string Paths::dataPath() {
    return App::Instance() ? App::Instance()->paths().data() : "";
}

std::string Paths::DefaultPersistentPath() {
    // A variable set to an empty string counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/Quorvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/Quorvane";
    return "userdata";
}

} // namespace Engine
