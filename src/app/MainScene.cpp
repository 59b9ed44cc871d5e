#include "app/MainScene.h"

#include "core/app/AppLoader.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "services/ui/UIRoot.h"
#include "stage/data/PlayerDataHelper.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// The network-time address from the package's settings; a missing or unreadable file leaves none set.
void LoadNetworkTimeSetting() {
    const std::string path = Engine::Paths::dataPath() + "/Settings/NetworkTime.json";
    std::ifstream file(path);
    if (!file) return;
    const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
    const auto url = settings.is_object() ? settings.find("Url") : settings.end();
    if (settings.is_object() && url != settings.end() && url->is_string())
        PlayerDataHelper::NetworkTimeUrl = url->get<std::string>();
    else
        Vantrel::Log::E("Settings unreadable: {0}", path);
}

} // namespace

void BuildMainScene() {
    LoadNetworkTimeSetting();
    // The loader wakes first: the start-up registers the layouts' component classes before the UI root's
    // layout is read, and the panel manager looks for the root only once the tables have loaded.
    Engine::GameObject::Create("AppLoader")->AddComponent<Vantrel::AppLoader>();
    Vantrel::UIRoot::CreateFromLayout();
}
