#include "frontend/menus/RatingTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/PrefabAssets.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/data/StageLayouts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace RatingTest {

namespace {

const fs::path kContent = fs::path(QUORVANE_SOURCE_DIR) / "content";

} // namespace

RatingTestApp::RatingTestApp() {
    const fs::path resources = m_Data.Path() / "Resources";
    fs::create_directories(resources);
    fs::copy(kContent / "layouts" / "Resources", resources, fs::copy_options::recursive);
    fs::copy_file(kContent / "layouts" / "EvaluatePanel.prefab",
                  resources / "UI" / "Panels" / "EvaluatePanel.prefab");
    fs::create_directories(m_Data.Path() / "Settings");

    Engine::AppOptions options;
    options.dataPath = m_Data.Str();
    options.packageDir = m_Data.Str();
    options.frameWidth = 150;
    options.frameHeight = 267;
    m_App = std::make_unique<TestSupport::HeadlessApp>(options);
    TypeList list("RatingTests");
    RegisterCoreTypes(list);
    RegisterResourcesTypes(list);
    RegisterUITypes(list);
    list.Add<EvaluatePanel>().With(
        UIPanelAttribute(UIID::EvaluatePanel, "EvaluatePanel", false, PanelShowMode::Normal));
    list.Add<EmailPanel>();
    AssemblySystem::S().Add(list);
    m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                            nullptr);
    m_Scene->AddComponent<ResComponent>();
    m_Scene->AddComponent<UIDataComponent>();
    // the stage's layout components, the translated labels among them
    StageDataTest::RegisterStageLayoutTypes(Engine::PrefabAssets::Current().types());
    if (UIRoot::CreateFromLayout() == nullptr) ADD_FAILURE() << "the UI root layout did not load";
}

RatingTestApp::~RatingTestApp() {
    m_Scene->Dispose();
    m_Scene.reset();
    m_App.reset();
}

EvaluatePanel* RatingTestApp::Open() {
    mgr().OpenPanel(UIID::EvaluatePanel);
    return dynamic_cast<EvaluatePanel*>(mgr().GetPanelLoaded(UIID::EvaluatePanel));
}

bool RatingTestApp::Shown() {
    AbstractPanel* panel = mgr().GetPanelLoaded(UIID::EvaluatePanel);
    return panel && panel->gameObject()->activeSelf();
}

bool RatingTestApp::BoxShown(const EvaluatePanel& panel) {
    return panel.emailPanel && panel.emailPanel->gameObject()->activeSelf();
}

int RatingTestApp::Lit(const EvaluatePanel& panel) {
    int lit = 0;
    for (const auto& star : panel.starBtnList)
        if (star && star->transform()->GetChild(0)->gameObject()->activeSelf()) ++lit;
    return lit;
}

void RatingTestApp::WriteMailSettings(const std::string& json) const {
    std::ofstream(m_Data.Path() / "Settings" / "FeedbackMail.json") << json;
}

void RatingTestApp::PointAt(const TestSupport::LoopbackSmtpServer& server,
                            const std::string& password) const {
    const nlohmann::json settings = {{"Host", "127.0.0.1"},      {"Port", server.Port()},
                                     {"Account", kAccount},      {"Password", password},
                                     {"Address", kAddress},      {"CaFile", server.CaFile().string()},
                                     {"ConnectTimeoutMs", 3000}, {"TimeoutMs", 10000}};
    WriteMailSettings(settings.dump());
}

void RatingTestApp::ShipSettings() const {
    fs::copy_file(kContent / "settings" / "FeedbackMail.json",
                  m_Data.Path() / "Settings" / "FeedbackMail.json", fs::copy_options::overwrite_existing);
}

} // namespace RatingTest
