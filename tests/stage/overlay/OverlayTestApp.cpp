/*
 * Builds a headless app around a temporary data folder and tears it down again. The constructor
 * copies the real layouts, writes small prefabs for the probe panels, registers the panel types,
 * loads the UI root and installs a player save. Panels opened later through the panel manager are
 * found by those registrations, and the probes write to the shared list behind Calls(). Several of
 * the game's global pointers are set here or by tests, so the destructor clears them before the
 * scene and the app go.
 */
#include "stage/overlay/OverlayTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/Time.h"
#include "engine/assets/PrefabAssets.h"
#include "services/config/tables/StageTable.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/overlay/GamingFrontPanel.h"
#include "stage/overlay/SettingPanel.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/GameMgr.h"
#include "stage/transition/PassStageMaskPanel.h"
#include "stage/transition/SettlementPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace OverlayTest {

// One list shared by the probes and the tests. It outlives a single app, so the app's constructor
// empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// PackagePanel opened with one argument is recorded as "PackagePanel.Open(1)". An id without a
// name is written as "?".
void ProbePanel::OnPanelOpen(const std::vector<std::any>& args) {
    lastArgs = args;
    Calls().push_back(std::string(EnumName(uiID()).value_or("?")) + ".Open(" + std::to_string(args.size()) +
                      ")");
}

void ProbePanel::OnPanelClose() {
    Calls().push_back(std::string(EnumName(uiID()).value_or("?")) + ".Close");
}

namespace {

// A separate class for each id gives each probe its own type name, which its prefab uses to refer
// to it.
template <UIID Id> class Probe final : public ProbePanel {};

constexpr const char* kRealLayouts[] = {"GamingFrontPanel", "SettingPanel", "PassStageMaskPanel",
                                        "SettlementPanel"};

// Registers the probe and writes the prefab it loads from. The id must have an enum name, because
// the result of EnumName is dereferenced unchecked.
template <UIID Id> void AddProbe(TypeList& list, const fs::path& panels) {
    const std::string name(*EnumName(Id));
    list.Add<Probe<Id>>().With(UIPanelAttribute(Id, name, false, PanelShowMode::Normal));
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    // The rect stretches over its whole parent.
    std::ofstream(panels / (name + ".prefab"))
        << R"({"name": ")" << name
        << R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": ")"
        << ShortTypeName<Probe<Id>>() << R"("}]})";
}

// Writes no prefab, unlike AddProbe, because the constructor copies the real one into place.
template <class T> void AddReal(TypeList& list, UIID id) {
    list.Add<T>().With(UIPanelAttribute(id, std::string(*EnumName(id)), false, PanelShowMode::Normal));
}

void RegisterTestPanels(TypeList& list, const fs::path& panels) {
    AddReal<GamingFrontPanel>(list, UIID::GamingFrontPanel);
    AddReal<SettingPanel>(list, UIID::SettingPanel);
    AddReal<PassStageMaskPanel>(list, UIID::PassStageMaskPanel);
    AddReal<SettlementPanel>(list, UIID::SettlementPanel);
    AddProbe<UIID::StandbyPanel>(list, panels);
    AddProbe<UIID::PackagePanel>(list, panels);
    AddProbe<UIID::AddHPPanel>(list, panels);
    AddProbe<UIID::CheerPanel>(list, panels);
    AddProbe<UIID::ChapterChoicePanel>(list, panels);
    AddProbe<UIID::GamingPanel>(list, panels);
    AddProbe<UIID::DialoguePanel>(list, panels);
}

// Every stage class a layout may name, taken from the game's own list.
void RegisterStageLayoutTypes() {
    // This list is used just to read the attributes and is not added to the assembly system. Types
    // without a PrefabComponentAttribute are passed over.
    TypeList stage("StageLayoutTypes");
    RegisterStagePanelTypes(stage);
    for (const auto& type : stage.Types())
        if (const auto* layoutType = type->GetAttribute<PrefabComponentAttribute>())
            layoutType->RegisterTo(Engine::PrefabAssets::Current().types());
}

Engine::AppOptions DataOptions(const fs::path& dataPath) {
    Engine::AppOptions options;
    options.dataPath = dataPath.string();
    options.packageDir = dataPath.string();
    return options;
}

} // namespace

OverlayTestApp::OverlayTestApp() {
    Calls().clear();
    const fs::path resources = m_Data.Path() / "Resources";
    const fs::path layouts = fs::path(QUORVANE_SOURCE_DIR) / "content" / "layouts";
    fs::create_directories(resources);
    fs::copy(layouts / "Resources", resources,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path panels = resources / "UI" / "Panels";
    // copy_file creates no folders, so the panels folder must already have come with the recursive
    // copy above.
    for (const char* name : kRealLayouts)
        fs::copy_file(layouts / (std::string(name) + ".prefab"), panels / (std::string(name) + ".prefab"),
                      fs::copy_options::overwrite_existing);

    m_App = std::make_unique<TestSupport::HeadlessApp>(DataOptions(m_Data.Path()));
    TypeList list("OverlayTests");
    RegisterCoreTypes(list);
    RegisterResourcesTypes(list);
    RegisterUITypes(list);
    // Also writes the probe prefabs, so it needs the panels folder and has to run before a probe
    // is opened.
    RegisterTestPanels(list, panels);
    AssemblySystem::S().Add(list);
    m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                            nullptr);
    m_Scene->AddComponent<ResComponent>();
    m_Scene->AddComponent<UIDataComponent>();
    // Comes before the UI root is loaded, so that the component names in the layouts can be
    // resolved.
    RegisterStageLayoutTypes();
    // A constructor cannot use the ASSERT macros, which return from the function, so the failure
    // is added by hand.
    if (UIRoot::CreateFromLayout() == nullptr) ADD_FAILURE() << "the UI root layout did not load";

    player = std::make_shared<PlayerData>();
    recorder = std::make_shared<DataDirtyRecorder>();
    player->SetRecorder(recorder);
    player->BaseHp = 5;
    PlayerData::S = player.get();
}

// A test may end while paused, so the time scale is put back to 1. The global pointers are cleared
// while their objects still exist, and the scene is disposed before the app that runs it.
OverlayTestApp::~OverlayTestApp() {
    Engine::Time::setTimeScale(1.0f);
    GameMgr::S().Reset();
    IGamingStage::S = nullptr;
    IGamingScenes::S = nullptr;
    PlayerData::S = nullptr;
    m_Scene->Dispose();
    m_Scene.reset();
    m_App.reset();
}

void OverlayTestApp::StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a division that comes out as 9.9999 still
    // gives 10 steps, not 9.
    m_App->Step(static_cast<int>(seconds / TestSupport::HeadlessApp::kFrame + 0.5));
}

bool OverlayTestApp::StartStage(int chapter, int stage, bool review) {
    const auto table = StageTable::S();
    StageDataMgr::S().LoadMainStage(table ? table->GetTDStageByID(chapter, stage) : nullptr, review);
    MainGamingData& data = *GameMgr::S().gamingData;
    // Success is judged by the resulting state: the game must be running and hold exactly the
    // stage asked for. If no table is published, the flow is given a null row.
    if (GameMgr::S().GameState() != GameState::Gaming || !data.tdStage || data.tdStage->Chapter != chapter ||
        data.tdStage->Stage != stage)
        return false;
    auto enter = std::make_shared<StageData>();
    enter->Chapter = chapter;
    enter->StageID = stage;
    enter->Scene = "Enter";
    data.stageMap["Enter"] = enter;
    data.SetCurScene("Enter");
    return true;
}

bool OverlayTestApp::Shown(UIID id) {
    // A panel that is not loaded counts as not shown.
    AbstractPanel* panel = mgr().GetPanelLoaded(id);
    return panel && panel->gameObject()->activeSelf();
}

} // namespace OverlayTest
