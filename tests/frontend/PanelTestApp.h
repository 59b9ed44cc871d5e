#pragma once
// The panel framework as the game has it, for tests that open panels by id from their real layouts: the
// content's UI root and the named layouts copied under a data folder's built-in resources, a small headless
// App on that folder, and a root scene with the resource and panel services.
#include "core/entity/Scene.h"
#include "core/system/Type.h"
#include "support/HeadlessApp.h"

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace PanelTest {

// Copies the UI root layouts and the panel layouts of the names into `data`/Resources; returns that folder.
std::filesystem::path CopyPanelLayouts(const std::filesystem::path& data,
                                       std::initializer_list<const char*> layouts);
// A 150 x 267 headless App whose application data and package are `data`.
std::unique_ptr<TestSupport::HeadlessApp> MakeApp(const std::filesystem::path& data);
// The core, resource and panel framework classes.
void RegisterPanelFramework(Vantrel::TypeList& list);
// A root scene with ResComponent and UIDataComponent, the stage's layout components and the UI root (a test
// failure when it does not load).
std::shared_ptr<Vantrel::Scene> StartPanelServices();

} // namespace PanelTest
