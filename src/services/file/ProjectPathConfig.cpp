/*
 * Pipeline paths are answered from a JSON settings asset laid over built-in defaults. Each getter
 * goes through Field, which asks S() for the shared instance and falls back to a
 * default-constructed one while there is none. The two folder getters also put an engine path in
 * front.
 */
#include "services/file/ProjectPathConfig.h"

#include "core/log/Log.h"
#include "engine/Paths.h"
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Vantrel {

namespace {

std::unique_ptr<ProjectPathConfig> s_Instance;

std::unique_ptr<ProjectPathConfig> LoadSettings() {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>("Config/ProjectPathConfig");
    if (!asset) return nullptr;
    // With exceptions switched off, a syntax error yields a discarded value, which is not an
    // object either, so broken JSON and JSON of another kind both end in the branch below.
    const nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    if (!json.is_object()) {
        Log::E("Config/ProjectPathConfig is not a settings object");
        return nullptr;
    }
    auto settings = std::make_unique<ProjectPathConfig>();
    const std::pair<const char*, std::string ProjectPathConfig::*> fields[] = {
        {"m_BuildCodeWinShell", &ProjectPathConfig::m_BuildCodeWinShell},
        {"m_BuildTxtDataWinShell", &ProjectPathConfig::m_BuildTxtDataWinShell},
        {"m_BuildLrgDataWinShell", &ProjectPathConfig::m_BuildLrgDataWinShell},
        {"m_BuildCodeLinuxShell", &ProjectPathConfig::m_BuildCodeLinuxShell},
        {"m_BuildTxtDataLinuxShell", &ProjectPathConfig::m_BuildTxtDataLinuxShell},
        {"m_BuildLrgDataLinuxShell", &ProjectPathConfig::m_BuildLrgDataLinuxShell},
        {"m_ProjectToolsFolder", &ProjectPathConfig::m_ProjectToolsFolder},
    };
    // A key that is absent or holds something other than a string leaves the member's default in
    // place, so an asset may override a single path.
    for (const auto& [name, field] : fields)
        if (const auto found = json.find(name); found != json.end() && found->is_string())
            (*settings).*field = found->get<std::string>();
    return settings;
}

// The field of the settings asset, or its default.
std::string Field(std::string ProjectPathConfig::*field) {
    // Built once from the member initialisers; the chosen field is returned as a copy.
    static const ProjectPathConfig defaults;
    const ProjectPathConfig* settings = ProjectPathConfig::S();
    return (settings ? *settings : defaults).*field;
}

} // namespace

const ProjectPathConfig* ProjectPathConfig::S() {
    // A failed load leaves the pointer null, so each later call loads the asset again, and logs
    // again if it is malformed.
    if (!s_Instance) s_Instance = LoadSettings();
    return s_Instance.get();
}

std::string ProjectPathConfig::absExportRootFolder() {
    // PathHelper::AssetBundlePath2ABName removes exactly this text, so the trailing slash decides
    // that bundle names start without one.
    return Engine::Paths::streamingAssetsPath() + "/AssetBundles/";
}

std::string ProjectPathConfig::buildCodeWinShell() {
    return Field(&ProjectPathConfig::m_BuildCodeWinShell);
}
std::string ProjectPathConfig::buildTxtDataWinShell() {
    return Field(&ProjectPathConfig::m_BuildTxtDataWinShell);
}
std::string ProjectPathConfig::buildLrgDataWinShell() {
    return Field(&ProjectPathConfig::m_BuildLrgDataWinShell);
}
std::string ProjectPathConfig::buildCodeLinuxShell() {
    return Field(&ProjectPathConfig::m_BuildCodeLinuxShell);
}
std::string ProjectPathConfig::buildTxtDataLinuxShell() {
    return Field(&ProjectPathConfig::m_BuildTxtDataLinuxShell);
}
std::string ProjectPathConfig::buildLrgDataLinuxShell() {
    return Field(&ProjectPathConfig::m_BuildLrgDataLinuxShell);
}
std::string ProjectPathConfig::projectToolsFolder() {
    // The two parts are joined as they are, so the field has to bring its own leading slash. The
    // default climbs three folders above the data path.
    return Engine::Paths::dataPath() + Field(&ProjectPathConfig::m_ProjectToolsFolder);
}

} // namespace Vantrel
