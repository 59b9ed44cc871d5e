/*
 * Builds and tears down the environment for fixtures that run on the packed content.
 * MakePackageApp comes first, then MakeResScene registers types and creates the process scene, and
 * PublishFreshSave and RecordEvents add a save and an event log. ClosePackageApp undoes the app
 * and scene in a fixed order, while recorded events are ended separately through StopRecording.
 */
#include "stage/data/PackagedApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "services/audio/AudioMgr.h"
#include "services/file/FileMgr.h"
#include "services/resources/ResComponent.h"

namespace StageDataTest {

std::filesystem::path PackageDir() {
    return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
}

std::unique_ptr<TestSupport::HeadlessApp> MakePackageApp() {
    Engine::AppOptions options;
    options.packageDir = PackageDir().string();
    options.dataPath = PackageDir().string();
    return std::make_unique<TestSupport::HeadlessApp>(options);
}

std::shared_ptr<Vantrel::Scene> MakeResScene(const std::string& typeListName,
                                             const std::function<void(Vantrel::TypeList&)>& extra) {
    Vantrel::FileMgr::S().Dispose();
    Vantrel::TypeList list(typeListName);
    Vantrel::RegisterCoreTypes(list);
    list.Add<Vantrel::ResComponent>();
    list.Add<Vantrel::ResAwakeSystem>();
    list.Add<Vantrel::ResUpdateSystem>();
    list.Add<Vantrel::ResDestroySystem>();
    // Runs before the list is handed to the assembly system, so the caller's types are registered
    // together with the core ones.
    if (extra) extra(list);
    Vantrel::AssemblySystem::S().Add(list);
    auto scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                        Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<Vantrel::ResComponent>();
    return scene;
}

std::shared_ptr<PlayerData> PublishFreshSave(std::shared_ptr<Vantrel::DataDirtyRecorder>& recorder) {
    auto save = std::make_shared<PlayerData>();
    save->InitWithEmptyData();
    recorder = std::make_shared<Vantrel::DataDirtyRecorder>();
    save->SetRecorder(recorder);
    // S is a plain pointer, so the caller must hold on to the returned save for as long as S is
    // used.
    PlayerData::S = save.get();
    return save;
}

std::vector<Vantrel::ListenerToken> RecordEvents(std::span<const Vantrel::GEID> keys,
                                                 std::vector<Vantrel::GEID>& events) {
    std::vector<Vantrel::ListenerToken> tokens;
    for (Vantrel::GEID key : keys)
        tokens.push_back(
            Vantrel::EventSystem::S().Register(key, [&events](int k, const Vantrel::EventParams&) {
                // The listener keeps a reference to the caller's vector, which must outlive the
                // registration.
                events.push_back(static_cast<Vantrel::GEID>(k));
            }));
    return tokens;
}

void StopRecording(std::span<const Vantrel::GEID> keys, const std::vector<Vantrel::ListenerToken>& tokens) {
    // Tokens are matched to keys by index, so pass the same keys in the same order as to
    // RecordEvents.
    for (size_t i = 0; i < tokens.size(); ++i)
        Vantrel::EventSystem::S().UnRegister(keys[i], tokens[i]);
}

void ClosePackageApp(std::unique_ptr<TestSupport::HeadlessApp>& app, std::shared_ptr<Vantrel::Scene>& scene,
                     std::optional<TestSupport::ConsoleCapture>* console) {
    Vantrel::AudioMgr::S().Dispose();
    // This frame runs after the audio is disposed but while the scene and the file service still
    // exist.
    app->Step();
    scene->Dispose();
    scene.reset();
    Vantrel::FileMgr::S().Dispose();
    app.reset();
    // Released last, so output written while the app closes is still captured.
    if (console) console->reset();
}

} // namespace StageDataTest
