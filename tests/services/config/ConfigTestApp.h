#pragma once
// A headless App with a test package and the configuration service on a root scene, for load tests.
#include "core/entity/Scene.h"
#include "core/task/VTask.h"
#include "services/config/ConfigComponent.h"
#include "services/config/TestPackage.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace ConfigTest {

// What an awaited task ended with, and where its awaiter resumed.
struct TaskOutcome {
    bool done = false;
    std::exception_ptr error;
    std::thread::id resumedOn;
};

Vantrel::VVoid Await(Vantrel::VTask<> task, TaskOutcome& outcome);

class ConfigTestApp {
public:
    // The package is written from `package`; `language` is stored under "lan_key" unless it is none.
    ConfigTestApp(const TestPackage& package, std::optional<int> language);
    // An existing package folder (its Quorvane.pkg and StreamingAssets) instead of a test package.
    ConfigTestApp(const std::filesystem::path& packageDir, std::optional<int> language);
    ~ConfigTestApp();

    Engine::App& app() { return m_App.app(); }
    std::filesystem::path Res() const { return m_App.dataDir() / "Res"; }
    Vantrel::ConfigComponent& config() { return *m_Config; }

    // Runs LoadAsync to its end (workers finished, then the frames that resume it).
    TaskOutcome Load();
    // Steps frames (letting every worker finish before each) until pred() holds; false after maxFrames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 30);

private:
    void Start(std::optional<int> language);

    TestSupport::TempDir m_Package;
    TestSupport::HeadlessApp m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
    Vantrel::ConfigComponent* m_Config = nullptr;
};

} // namespace ConfigTest
