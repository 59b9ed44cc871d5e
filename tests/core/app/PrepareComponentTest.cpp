/*
 * Checks what adding PrepareComponent to a scene does at once: it sets frame rate, vsync, sleep
 * and orientation on the app, sets the default tween ease to linear, and requests the loading
 * panel if the loaded engine scene is Main. The fixture registers the types and installs a
 * recording handler in PanelRequests, so open requests end up in a list. A separate test covers
 * PanelRequests with no handler installed.
 */
#include "core/app/PrepareComponent.h"
#include "core/app/AppTypes.h"
#include "core/app/PanelRequests.h"
#include "core/entity/Scene.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

struct PrepareCase {
    const char* scene;
    std::vector<int> opened;
};

class PrepareComponentTest : public ::testing::TestWithParam<PrepareCase> {
protected:
    PrepareComponentTest() {
        TypeList module;
        RegisterCoreTypes(module);
        RegisterAppTypes(module);
        AssemblySystem::S().Add(module);
        // The handler captures this but is kept in static state, so the destructor has to
        // uninstall it before the fixture is gone.
        PanelRequests::Install(
            [this](int id, const EventParams& args) {
                opened.push_back({id, args.size()});
            },
            nullptr, nullptr);
        scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                              nullptr);
    }
    ~PrepareComponentTest() override {
        scene->Dispose();
        PanelRequests::Uninstall();
    }

    TestSupport::HeadlessApp app;
    std::shared_ptr<Scene> scene;
    // Panel id and argument count of every open request.
    std::vector<std::pair<int, std::size_t>> opened;
};

TEST_P(PrepareComponentTest, AppliesTheRuntimeSettingsAndOpensTheLoadingScreenOnlyInMain) {
    Engine::SceneManager::RegisterScene(GetParam().scene, [] {});
    // The scene must be loaded first, because the component decides about the loading panel while
    // it is being added.
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GetParam().scene));
    // Starting from another ease proves that the component itself sets Linear.
    Engine::Tweens::SetDefaultEase(Engine::Ease::OutQuad);

    PrepareComponent* prepare = scene->AddComponent<PrepareComponent>();

    EXPECT_EQ(PrepareComponent::S, prepare);
    EXPECT_EQ(app->targetFrameRate(), 60);
    EXPECT_EQ(app->vSyncCount(), 0);
    EXPECT_EQ(app->sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(app->orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(Engine::Tweens::DefaultEase(), Engine::Ease::Linear);
    std::vector<std::pair<int, std::size_t>> expected;
    // Every request should carry 0 arguments: Main expects one pair, {kLoadingPanelID, 0}, and
    // Editor an empty list.
    for (int id : GetParam().opened)
        expected.emplace_back(id, 0u);
    EXPECT_EQ(opened, expected);

    scene->RemoveComponent<PrepareComponent>();
    EXPECT_EQ(PrepareComponent::S, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PrepareComponentTest,
                         ::testing::Values(PrepareCase{"Main", {PrepareSystem::kLoadingPanelID}},
                                           PrepareCase{"Editor", {}}),
                         [](const ::testing::TestParamInfo<PrepareCase>& info) {
                             // This becomes part of the test's name, so scene names here are
                             // limited to letters, digits and underscores.
                             return std::string(info.param.scene);
                         });

TEST(PanelRequestsTest, WithoutThePanelFrameworkARequestIsLoggedAndDropped) {
    TestSupport::ConsoleCapture log;
    // Removes any handler an earlier test may have left, since the handlers are shared by the
    // whole process.
    PanelRequests::Uninstall();
    PanelRequests::OpenPanel(24);
    PanelRequests::ClosePanel(6);
    PanelRequests::CloseAllPanel();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Warning, "OpenPanel 24"));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Warning, "ClosePanel 6"));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Warning, "CloseAllPanel"));
}

} // namespace
