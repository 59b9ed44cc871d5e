/*
 * Builds a temporary resource tree, starts a headless app on it and wires a scene with panels,
 * recorded analytics and the guide service, so that guide tests can drive the real queue. SetUp
 * writes layouts and registers types before it creates the scene, and TearDown takes the shared
 * state down again. Publish swaps in table rows for a test. The remaining helpers either read the
 * service, panels and preferences or inject a pointer event and step one frame.
 */
#include "GuideFixture.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "guide/GuideTypes.h"
#include "services/config/tables/GuideStepTable.h"
#include "services/config/tables/GuideTable.h"
#include "services/prefs/PrefsRecord.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/input/TriggerCheckMask.h"
#include "support/StagePlayer.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Vantrel::PanelShowMode;
using Vantrel::UIID;

namespace GuideTest {

namespace {

// Label's anchors span the left half of Btn with no size delta, so it measures 150 by 100 and its
// centre differs from Btn's. Group has no image of its own, so only Pic can be hit there.
constexpr const char* kMainChildren = R"([
  {"name": "Btn", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [300, 100]},
   "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button", "targetGraphic": "Btn"}],
   "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                 "components": [{"type": "Image", "raycastTarget": true}]}]},
  {"name": "Other", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [300, 100]},
   "components": [{"type": "Image", "raycastTarget": true}]},
  {"name": "Group", "rect": {"anchoredPosition": [-200, 0], "sizeDelta": [200, 200]},
   "children": [{"name": "Pic", "rect": {"anchoredPosition": [20, 0], "sizeDelta": [80, 60]},
                 "components": [{"type": "Image", "raycastTarget": true}]}]},
  {"name": "Off", "active": false, "rect": {"sizeDelta": [10, 10]}},
  {"name": "Holder", "active": false, "rect": {"sizeDelta": [10, 10]},
   "children": [{"name": "Inner", "rect": {"sizeDelta": [10, 10]}}]}
])";

// It has no rect because it is placed on the probe's root, which is stretched over its whole
// parent.
constexpr const char* kShieldImage = R"({"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": true})";

// The probe's layout: a full-screen root with `image` (a component, or none) and the probe, and `children`.
template <UIID Id>
void AddProbe(Vantrel::TypeList& list, const fs::path& panels, PanelShowMode mode,
              const std::string& children = "[]", const std::string& image = "") {
    // One enum name feeds the panel attribute, the prefab's file name and its root node, which
    // keeps the three in agreement.
    const std::string name(*Vantrel::EnumName(Id));
    list.Add<Probe<Id>>().With(Vantrel::UIPanelAttribute(Id, name, false, mode));
    // The component type is derived from the same Probe<Id> that was just registered, so the
    // layout cannot name a type the list lacks.
    const std::string probe = R"({"type": ")" + Vantrel::ShortTypeName<Probe<Id>>() + R"("})";
    // The stream is a temporary, so the file is flushed and closed when this statement ends. A
    // given image goes first and brings its own comma; an empty one leaves the probe alone in the
    // array. `children` must be a complete JSON array.
    std::ofstream(panels / (name + ".prefab"))
        << R"({"name": ")" << name
        << R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},)"
        << R"("components": [)" << (image.empty() ? "" : image + ", ") << probe << R"(], "children": )"
        << children << "}";
}

} // namespace

void GuideFixture::SetUp() {
    const fs::path resources = data.Path() / "Resources";
    fs::create_directories(resources / "UI" / "Panels");
    // This overload of copy_file throws when the source is missing or the target exists, so a
    // wrong source directory ends the setup here.
    fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "content" / "layouts" / "Resources" / "UI" /
                      "UIRoot.prefab",
                  resources / "UI" / "UIRoot.prefab");
    const fs::path panels = resources / "UI" / "Panels";

    Engine::AppOptions options;
    // Both paths lead to the temporary tree, so the app works on the files written by this
    // fixture.
    options.dataPath = data.Str();
    options.packageDir = data.Str();
    app = std::make_unique<TestSupport::HeadlessApp>(options);

    Vantrel::TypeList list("GuideTests");
    Vantrel::RegisterCoreTypes(list);
    Vantrel::RegisterResourcesTypes(list);
    Vantrel::RegisterUITypes(list);
    // SetUp runs after construction, so an override in a derived fixture decides here. Each
    // overlay id is bound in one branch only, either to the game's panel or to a probe.
    if (RealOverlays()) {
        RegisterGuideTypes(list);
        list.Add<TriggerCheckMask>().With(Vantrel::PrefabComponentAttribute::For<TriggerCheckMask>());
        const fs::path content = fs::path(QUORVANE_SOURCE_DIR) / "content";
        for (const char* overlay : {"GuideHandPanel", "GuideTipPanel", "UIClipPanel", "UIUnmaskPanel"})
            fs::copy_file(content / "layouts" / "Resources" / "UI" / "Panels" /
                              (std::string(overlay) + ".prefab"),
                          panels / (std::string(overlay) + ".prefab"));
        for (const char* art : {"GuideAtlas.atlas", "GuideAtlas.png"})
            fs::copy_file(content / "resources" / "UI" / art, resources / "UI" / art);
    } else {
        list.Add<GuideComponent>();
        list.Add<GuideAwakeSystem>();
        list.Add<GuideDestroySystem>();
        AddProbe<UIID::GuideHandPanel>(list, panels, PanelShowMode::Pop);
        AddProbe<UIID::GuideTipPanel>(list, panels, PanelShowMode::Pop);
        AddProbe<UIID::UIClipPanel>(list, panels, PanelShowMode::Pop);
        AddProbe<UIID::UIUnmaskPanel>(list, panels, PanelShowMode::Pop);
    }
    AddProbe<UIID::MaskPanel>(list, panels, PanelShowMode::Pop);
    AddProbe<UIID::MainPanel>(list, panels, PanelShowMode::Normal, kMainChildren);
    AddProbe<UIID::ShieldPanel>(list, panels, PanelShowMode::Normal, "[]", kShieldImage);
    // The types go in before the scene exists, so that components added below can find their
    // systems.
    Vantrel::AssemblySystem::S().Add(list);

    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<Vantrel::ResComponent>();
    scene->AddComponent<Vantrel::UIDataComponent>();
    // ADD_FAILURE marks the test as failed but lets the setup go on, so TearDown still finds a
    // scene to dispose.
    if (!Vantrel::UIRoot::CreateFromLayout()) ADD_FAILURE() << "the UI root layout did not load";
    DataAnalysisComponent* analytics = scene->AddComponent<DataAnalysisComponent>();
    // The adapter keeps a reference to the fixture's `events`, so it must be gone before the
    // fixture's members are destroyed; TearDown releases the scene in time.
    analytics->analysisAdapterDict.emplace("RecordingAdapter", std::make_unique<RecordingAdapter>(events));
    DataAnalysisComponent::S = analytics;
    scene->AddComponent<GuideComponent>();

    // These statics outlive a test, and `started` holds raw pointers to commands of earlier
    // guides, so leftovers must go before a new test reads them.
    RecordingCommand::params.clear();
    RecordingCommand::starts = 0;
    RecordingCommand::started.clear();
    RecordingTrigger::params.clear();
    // guide() dereferences GuideComponent::S, so this has to follow AddComponent. Registrations
    // belong to that one service: a test that replaces the component must register again.
    guide().RegisterGuideCommand<RecordingCommand>();
    guide().RegisterGuideTrigger<RecordingTrigger>();
    Publish({}, {});
}

// The global analytics pointer is cleared before its component is disposed, and the app goes last
// because the scene's teardown still runs inside it.
void GuideFixture::TearDown() {
    DataAnalysisComponent::S = nullptr;
    scene->Dispose();
    scene.reset();
    Publish({}, {});
    app.reset();
}

// Steps are tied to guides only through GuideID, so a guide may have no rows at all. Calling it
// again replaces the earlier rows.
void GuideFixture::Publish(const std::vector<int>& guides, const std::vector<StepRow>& steps) {
    auto guideTable = std::make_shared<GuideTable>();
    for (const int id : guides) {
        auto row = std::make_shared<TDGuide>();
        row->Id = id;
        guideTable->list.push_back(row);
    }
    // EndInit comes after the last row, since the table is made ready from the list as it stands
    // then.
    guideTable->EndInit();
    auto stepTable = std::make_shared<GuideStepTable>();
    for (const StepRow& step : steps) {
        auto row = std::make_shared<TDGuideStep>();
        row->Id = step.id;
        row->GuideID = step.guide;
        row->Trigger = step.trigger;
        row->Command = step.command;
        row->CommonParam = step.common;
        row->KeyFrame = step.keyFrame;
        stepTable->list.push_back(row);
    }
    stepTable->EndInit();
}

// The pointer is borrowed from the queue. Finishing a guide removes it there, so ask again after
// any step that may end one.
Guide* GuideFixture::Head() const {
    return guide().trackingGuideList.empty() ? nullptr : guide().trackingGuideList.front().get();
}

GuideStep* GuideFixture::Current() const {
    return Head() ? Head()->currentStep() : nullptr;
}

int GuideFixture::CurrentStepID() const {
    return Current() ? Current()->stepID() : -1;
}

// GetPanelLoaded keeps the question from loading the panel. A panel that is inactive, or sits
// under another layer's root, counts as not shown.
bool GuideFixture::ShownOnTop(UIID id) const {
    const Vantrel::AbstractPanel* panel = Vantrel::UIMgr::S().GetPanelLoaded(id);
    const Vantrel::UIRoot* root = Vantrel::UIMgr::S().m_UIRoot.get();
    return panel && root && panel->gameObject()->activeSelf() &&
           panel->transform()->parent() == root->TopRoot();
}

// An unknown path fails the test without stopping it, and the caller goes on with the zero vector.
Engine::Vec2 GuideFixture::Centre(const std::string& path) const {
    Vantrel::AbstractPanel* panel = Vantrel::UIMgr::S().GetPanelLoaded(UIID::MainPanel);
    if (panel == nullptr) panel = Vantrel::UIMgr::S().GetPanel(UIID::MainPanel);
    Engine::Transform* node = panel ? panel->transform()->Find(path) : nullptr;
    if (node == nullptr) ADD_FAILURE() << "no widget " << path;
    return node ? TestSupport::StagePlayer::ScreenCentre(*node->gameObject()) : Engine::Vec2{};
}

// Input is seen when a frame runs, so a tap made of Press and Release takes two frames.
void GuideFixture::Press(Engine::Vec2 at) {
    Engine::InputInjector::PointerDown(at);
    app->Step();
}

void GuideFixture::Release(Engine::Vec2 at) {
    Engine::InputInjector::PointerUp(at);
    app->Step();
}

// Zero stands for no key step reached, and a stored text that is not a number also reads as zero.
int GuideFixture::StoredKeyStep(int guideID) const {
    return Vantrel::PrefsRecord::S().GetInt(GuideComponent::GetLastKeyStepKey(guideID), 0);
}

bool GuideFixture::StoredFinished(int guideID) const {
    return Vantrel::PrefsRecord::S().GetBool(GuideComponent::GetGuideKey(guideID), false);
}

} // namespace GuideTest
