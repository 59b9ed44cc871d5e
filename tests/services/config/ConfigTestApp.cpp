/*
 * Drives the configuration service on a headless app, without the rest of the game. Start stores
 * the language, registers the types and adds the component to a new root scene; Load then starts
 * the coroutine and steps frames until it has ended.
 */
#include "services/config/ConfigTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/CoreTypes.h"
#include "engine/Prefs.h"
#include "services/config/ConfigSystem.h"
#include "services/config/ConfigTypes.h"
#include "services/file/FileMgr.h"
#include "services/i18n/I18NMgr.h"

namespace ConfigTest {

namespace {

Engine::AppOptions PackageOptions(const std::filesystem::path& packageDir) {
    Engine::AppOptions options;
    options.packageDir = packageDir.string();
    return options;
}

} // namespace

// Holds a reference to outcome across the suspension, so the caller must keep it alive until done
// is set. An exception of the task is stored there instead of leaving the coroutine.
Vantrel::VVoid Await(Vantrel::VTask<> task, TaskOutcome& outcome) {
    try {
        co_await task;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.done = true;
    outcome.resumedOn = std::this_thread::get_id();
}

ConfigTestApp::ConfigTestApp(const TestPackage& package, std::optional<int> language)
    : m_App(PackageOptions(m_Package.Path())) {
    package.Write(m_Package.Path() / "Quorvane.pkg");
    Start(language);
}

ConfigTestApp::ConfigTestApp(const std::filesystem::path& packageDir, std::optional<int> language)
    : m_App(PackageOptions(packageDir)) {
    Start(language);
}

void ConfigTestApp::Start(std::optional<int> language) {
    // Must come before the component is added, because its awake step already settles the
    // language.
    if (language) m_App->prefs().SetInt(Vantrel::I18NMgr::LAN_KEY, *language);
    Vantrel::TypeList list("ConfigTests");
    Vantrel::RegisterCoreTypes(list);
    Vantrel::RegisterConfigTypes(list);
    Vantrel::AssemblySystem::S().Add(list);
    m_Scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                     Vantrel::SceneType::Process, "Process", nullptr);
    m_Config = m_Scene->AddComponent<Vantrel::ConfigComponent>();
}

ConfigTestApp::~ConfigTestApp() {
    // Workers finish first, then two frames let waiting tasks resume while the scene and the
    // managers still exist.
    app().WaitForWorkers();
    m_App.Step(2);
    m_Scene->Dispose();
    Vantrel::I18NMgr::S().Dispose();
    Vantrel::FileMgr::S().Dispose();
}

TaskOutcome ConfigTestApp::Load() {
    TaskOutcome outcome;
    Await(Vantrel::ConfigSystem::LoadAsync(*m_Config), outcome);
    StepUntil([&] { return outcome.done; });
    return outcome;
}

// The condition is tested before each frame and once after the last, so maxFrames 5 means up to
// six tests, and a condition that already holds costs no frame.
bool ConfigTestApp::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (pred()) return true;
        app().WaitForWorkers();
        m_App.Step();
    }
    return pred();
}

} // namespace ConfigTest
