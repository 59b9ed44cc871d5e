/*
 * Builds the world that the panel tests run in and takes it down again. The constructor writes
 * layouts into a temporary folder, starts a headless app on it, registers the types, adds the
 * resource and panel services to a scene and creates the UI root last, because each step relies on
 * the ones before it. Probe panels loaded from those layouts append their life-cycle calls to one
 * process-wide list, which is emptied whenever a new app is built. A test must therefore read the
 * list before it creates another UITestApp.
 */
#include "UITestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UITypes.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace UITest {

// A static inside the function is built on first use, so the order in which source files are
// initialised does not matter.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void ProbePanel::Record(const std::string& call) const {
    // An id without an enum name is logged as "?", so recording does not fail on it.
    Calls().push_back(std::string(EnumName(uiID()).value_or("?")) + "." + call);
}

void ProbePanel::OnPanelInit() {
    Record("Init");
}

void ProbePanel::OnPanelOpen(const std::vector<std::any>& args) {
    // The arguments are kept as well, since the log shows no more than their number.
    lastArgs = args;
    Record("Open(" + std::to_string(args.size()) + ")");
}

void ProbePanel::OnPanelClose() {
    Record("Close");
}

void ProbePanel::DataReset() {
    Record("Reset");
}

namespace {

// The id is a template argument, so each probe id has a class of its own that its layout can name.
// The id must have an enum name, because the result of EnumName is dereferenced unchecked.
template <UIID Id> void AddProbe(TypeList& list, PanelShowMode mode) {
    list.Add<Probe<Id>>().With(UIPanelAttribute(Id, std::string(*EnumName(Id)), false, mode));
}

void RegisterProbes(TypeList& list) {
    AddProbe<UIID::ChapterChoicePanel>(list, PanelShowMode::Normal);
    AddProbe<UIID::StandbyPanel>(list, PanelShowMode::Normal);
    AddProbe<UIID::MainPanel>(list, PanelShowMode::Normal);
    AddProbe<UIID::PassStageMaskPanel>(list, PanelShowMode::Normal);
    AddProbe<UIID::ObtainPackagePanel>(list, PanelShowMode::Pop);
    AddProbe<UIID::GuideTipPanel>(list, PanelShowMode::Pop);
    AddProbe<UIID::ShieldPanel>(list, PanelShowMode::HideOther);
    AddProbe<UIID::ShopPanel>(list, PanelShowMode::Normal);
    AddProbe<UIID::SevenDayPanel>(list, PanelShowMode::Normal);
}

// An output stream does not create missing folders, so they are made first. The temporary stream
// closes at the end of the statement, and the text is on disk before anything loads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The component type is written with ShortTypeName of the same Probe class that AddProbe
// registers, which keeps the layout and the registration in step.
template <UIID Id> void WriteProbeLayout(const fs::path& panels) {
    const std::string name(*EnumName(Id));
    Write(panels / (name + ".prefab"),
          R"({"name": ")" + name +
              R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "components": [{"type": ")" +
              ShortTypeName<Probe<Id>>() + R"("}]})");
}

void WriteLayouts(const fs::path& resources) {
    const fs::path content = fs::path(QUORVANE_SOURCE_DIR) / "content" / "layouts" / "Resources";
    fs::create_directories(resources);
    // The real layouts are copied first and the probe layouts written after them, so a probe
    // replaces a content layout of the same name.
    fs::copy(content, resources, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path panels = resources / "UI" / "Panels";
    WriteProbeLayout<UIID::ChapterChoicePanel>(panels);
    WriteProbeLayout<UIID::StandbyPanel>(panels);
    WriteProbeLayout<UIID::MainPanel>(panels);
    WriteProbeLayout<UIID::PassStageMaskPanel>(panels);
    WriteProbeLayout<UIID::ObtainPackagePanel>(panels);
    WriteProbeLayout<UIID::GuideTipPanel>(panels);
    WriteProbeLayout<UIID::ShieldPanel>(panels);
    // This layout loads but holds just an image, for the case where an object exists and has no
    // panel on it.
    Write(panels / "SevenDayPanel.prefab", R"({"name": "SevenDayPanel", "components": [{"type": "Image"}]})");
}

Engine::AppOptions DataOptions(const fs::path& dataPath) {
    Engine::AppOptions options;
    options.dataPath = dataPath.string();
    options.packageDir = dataPath.string();
    return options;
}

} // namespace

UITestApp::UITestApp() {
    Calls().clear();
    // The files must be in place before the app starts on this folder and before the UI root is
    // loaded from it.
    WriteLayouts(m_Data.Path() / "Resources");
    m_App = std::make_unique<TestSupport::HeadlessApp>(DataOptions(m_Data.Path()));
    TypeList list("UITests");
    RegisterCoreTypes(list);
    RegisterResourcesTypes(list);
    RegisterUITypes(list);
    RegisterProbes(list);
    // The list is added before the scene gets its components, so the probes are already registered
    // when the panel service starts.
    AssemblySystem::S().Add(list);
    m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                            nullptr);
    m_Scene->AddComponent<ResComponent>();
    m_Scene->AddComponent<UIDataComponent>();
    m_Root = UIRoot::CreateFromLayout();
    // GoogleTest's fatal assertions cannot be used in a constructor, so a missing root is reported
    // with ADD_FAILURE.
    if (m_Root == nullptr) ADD_FAILURE() << "the UI root layout did not load";
}

UITestApp::~UITestApp() {
    // The scene goes first, while the app its components run on is still alive. The temporary
    // folder is the first member declared, so it is removed last.
    m_Scene->Dispose();
    m_Scene.reset();
    m_App.reset();
}

std::vector<std::string> UITestApp::Children(const Engine::Transform* layer) {
    std::vector<std::string> names;
    // A null layer gives an empty list, just like a layer without children.
    for (int i = 0; layer != nullptr && i < layer->childCount(); ++i)
        names.push_back(layer->GetChild(i)->gameObject()->name());
    return names;
}

} // namespace UITest
