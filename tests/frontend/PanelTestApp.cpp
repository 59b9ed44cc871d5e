/*
 * Assembles what a test needs to open panels from their real layouts. The order matters: the
 * layouts are copied first, the app is then made on that folder, the framework classes are
 * registered, and the services start last, since they load the UI root from the copied files.
 */
#include "frontend/PanelTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/CoreTypes.h"
#include "engine/assets/PrefabAssets.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/data/StageLayouts.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace PanelTest {

fs::path CopyPanelLayouts(const fs::path& data, std::initializer_list<const char*> layouts) {
    const fs::path content = fs::path(QUORVANE_SOURCE_DIR) / "content" / "layouts";
    const fs::path resources = data / "Resources";
    fs::create_directories(resources);
    // Brings the folder tree that the panel copies below need, as copy_file creates no folders.
    // Existing files are not overwritten but raise an error, so the data folder should be fresh.
    fs::copy(content / "Resources", resources, fs::copy_options::recursive);
    for (const char* layout : layouts)
        fs::copy_file(content / (std::string(layout) + ".prefab"),
                      resources / "UI" / "Panels" / (std::string(layout) + ".prefab"));
    return resources;
}

std::unique_ptr<TestSupport::HeadlessApp> MakeApp(const fs::path& data) {
    Engine::AppOptions options;
    options.dataPath = data.string();
    options.packageDir = data.string();
    // A fifth of the 750 x 1334 reference: 750 / 5 = 150 and 1334 / 5 = 266.8, rounded to 267.
    options.frameWidth = 150;
    options.frameHeight = 267;
    return std::make_unique<TestSupport::HeadlessApp>(options);
}

void RegisterPanelFramework(Vantrel::TypeList& list) {
    Vantrel::RegisterCoreTypes(list);
    Vantrel::RegisterResourcesTypes(list);
    Vantrel::RegisterUITypes(list);
}

std::shared_ptr<Vantrel::Scene> StartPanelServices() {
    auto scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                        Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<Vantrel::ResComponent>();
    scene->AddComponent<Vantrel::UIDataComponent>();
    // the stage's layout components, the translated labels among them
    StageDataTest::RegisterStageLayoutTypes(Engine::PrefabAssets::Current().types());
    // The layout components are registered just above because the root's layout is built from the
    // known types. The failure is not fatal, so the scene is still returned.
    if (Vantrel::UIRoot::CreateFromLayout() == nullptr) ADD_FAILURE() << "the UI root layout did not load";
    return scene;
}

} // namespace PanelTest
