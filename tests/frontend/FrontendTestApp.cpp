/*
 * Builds the headless app on a temporary data folder, then hands the registry one list holding the
 * core classes followed by the test's own. Settings can be written after construction, provided
 * that nothing has read them successfully yet.
 */
#include "frontend/FrontendTestApp.h"

#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"

#include <filesystem>
#include <fstream>

FrontendTestApp::FrontendTestApp(const std::function<void(Vantrel::TypeList&)>& registerTypes,
                                 std::pair<int, int> frame) {
    Engine::AppOptions options;
    options.dataPath = m_DataDir.Str();
    options.frameWidth = frame.first;
    options.frameHeight = frame.second;
    m_App = std::make_unique<TestSupport::HeadlessApp>(options);
    Vantrel::TypeList module;
    Vantrel::RegisterCoreTypes(module);
    registerTypes(module);
    Vantrel::AssemblySystem::S().Add(module);
}

void FrontendTestApp::WriteSDKConfig(const std::string& json) const {
    const std::filesystem::path folder = m_DataDir.Path() / "Resources" / "Config";
    std::filesystem::create_directories(folder);
    // The temporary stream closes here, so the text can be read at once.
    std::ofstream(folder / "SDKConfig.json") << json;
}
