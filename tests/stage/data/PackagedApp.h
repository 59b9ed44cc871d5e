#pragma once
// Set-up shared by the fixtures that play stages over the built content package: the headless app reading the
// package, the process scene holding the resource service, a fresh save and the game events recorded.
#include "core/entity/Scene.h"
#include "core/event/EventSystem.h"
#include "services/save/DataDirty.h"
#include "stage/data/PlayerData.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace StageDataTest {

// The folder the content target packs into.
std::filesystem::path PackageDir();

// A headless app whose assets and data are read from the built package.
std::unique_ptr<TestSupport::HeadlessApp> MakePackageApp();

// Restarts the file service, registers the core types and the resource systems (and what `extra` adds) under
// the type list's name, and creates the process scene holding the resource component.
std::shared_ptr<Vantrel::Scene> MakeResScene(const std::string& typeListName,
                                             const std::function<void(Vantrel::TypeList&)>& extra = {});

// An empty save recording into a fresh recorder, published as PlayerData::S.
std::shared_ptr<PlayerData> PublishFreshSave(std::shared_ptr<Vantrel::DataDirtyRecorder>& recorder);

// Appends the key of every event sent to one of the keys; the tokens are in the keys' order.
std::vector<Vantrel::ListenerToken> RecordEvents(std::span<const Vantrel::GEID> keys,
                                                 std::vector<Vantrel::GEID>& events);
void StopRecording(std::span<const Vantrel::GEID> keys, const std::vector<Vantrel::ListenerToken>& tokens);

// Disposes the audio, steps a frame, disposes the process scene and the file service, then closes the app and
// the console capture (when given).
void ClosePackageApp(std::unique_ptr<TestSupport::HeadlessApp>& app, std::shared_ptr<Vantrel::Scene>& scene,
                     std::optional<TestSupport::ConsoleCapture>* console = nullptr);

} // namespace StageDataTest
