/*
 * Builds the surroundings a dialogue test runs in and gives tests short calls to drive the panel.
 * SetUp prepares a temporary resource tree, starts the app on it, registers the types, and then
 * creates the scene, UI root, atlases, player and tables. Open publishes rows and shows their
 * conversation, while TypeOut and Next move it along. What happens is gathered in history, tips,
 * endCalls and the static records of the probe panels. TearDown takes the shared state apart
 * again, since singletons and statics outlive a test.
 */
#include "DialogueFixture.h"

#include "DialogueLayouts.h"
#include "core/event/EventSystem.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIMgr.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/dialogue/AutoPopText.h"
#include "stage/dialogue/OptionItem.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/StageSprites.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Vantrel::UIID;

namespace DialogueTest {

namespace {

// The folders are made first because an ofstream does not create them and would write nothing,
// without raising an error. An existing file is overwritten, which SetUp uses for the panel's
// layout.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Sprites in an atlas share a width of 100 and differ in height where a test must tell them apart,
// as with 600 for Gardener and 610 for Gardener_Angry.
Engine::SpriteAtlasPtr MakeAtlas(const std::string& name,
                                 const std::vector<std::pair<std::string, int>>& sprites) {
    auto texture = Engine::Texture::Solid(256, 256, Engine::Color::white(), name);
    auto atlas = std::make_shared<Engine::SpriteAtlas>(name, texture);
    for (const auto& [sprite, height] : sprites)
        atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 100, float(height)}, sprite));
    return atlas;
}

template <UIID Id>
void AddProbe(Vantrel::TypeList& list, const fs::path& panels, Vantrel::PanelShowMode mode) {
    // The enum's own name serves as both the registered layout name and the file name, so the two
    // cannot drift apart.
    const std::string name(*Vantrel::EnumName(Id));
    list.Add<Probe<Id>>().With(Vantrel::UIPanelAttribute(Id, name, false, mode));
    Write(panels / (name + ".prefab"), R"({"name": ")" + name +
                                           R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                                           "components": [{"type": ")" +
                                           Vantrel::ShortTypeName<Probe<Id>>() + R"("}]})");
}

} // namespace

// The template is kept inactive so that it does not show up as an option itself. A layout that
// does not parse gives null.
Engine::GameObject* TestDialoguePanel::LoadOptionTemplate() {
    Engine::GameObject* item = BuildLayout("OptionItem", transform());
    if (item) item->SetActive(false);
    return item;
}

Engine::SpriteAtlasPtr TestDialoguePanel::LoadAtlas(const std::string& name) {
    // The request is noted before the lookup, so names without an atlas are recorded too.
    atlasRequests.push_back(name);
    const auto found = atlases.find(name);
    return found == atlases.end() ? nullptr : found->second;
}

void DialogueFixture::SetUp() {
    const fs::path resources = data.Path() / "Resources";
    fs::create_directories(resources);
    // Working on a copy lets the panel layout be changed below without touching the content
    // folder.
    fs::copy(fs::path(QUORVANE_SOURCE_DIR) / "content" / "layouts" / "Resources", resources,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path panels = resources / "UI" / "Panels";
    std::string layout = ReadLayout("DialoguePanel");
    const std::string type = R"("type": "DialoguePanel")";
    // The text must match exactly, with its one space after the colon. If the layout no longer
    // contains it, find gives npos and replace throws std::out_of_range, ending the set-up here.
    layout.replace(layout.find(type), type.size(),
                   R"("type": ")" + Vantrel::ShortTypeName<TestDialoguePanel>() + R"(")");
    Write(panels / "DialoguePanel.prefab", layout);

    Engine::AppOptions options;
    options.dataPath = data.Path().string();
    options.packageDir = data.Path().string();
    app = std::make_unique<TestSupport::HeadlessApp>(options);

    Vantrel::TypeList list("DialogueTests");
    Vantrel::RegisterCoreTypes(list);
    Vantrel::RegisterResourcesTypes(list);
    Vantrel::RegisterUITypes(list);
    // The test class takes over the real panel's id and layout name, so game code that opens
    // DialoguePanel gets this one. The cast in Panel() depends on that.
    list.Add<TestDialoguePanel>().With(Vantrel::UIPanelAttribute(UIID::DialoguePanel, "DialoguePanel", false,
                                                                 Vantrel::PanelShowMode::Normal));
    list.Add<AutoPopText>().With(Vantrel::PrefabComponentAttribute::For<AutoPopText>());
    list.Add<OptionItem>().With(Vantrel::PrefabComponentAttribute::For<OptionItem>());
    AddProbe<UIID::PackagePanel>(list, panels, Vantrel::PanelShowMode::Normal);
    AddProbe<UIID::ObtainPackagePanel>(list, panels, Vantrel::PanelShowMode::Pop);
    AddProbe<UIID::FloatMessagePanel>(list, panels, Vantrel::PanelShowMode::Pop);
    Vantrel::AssemblySystem::S().Add(list);
    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<Vantrel::ResComponent>();
    scene->AddComponent<Vantrel::UIDataComponent>();
    // ADD_FAILURE marks the test as failed but does not leave SetUp, so the steps below still run.
    if (!Vantrel::UIRoot::CreateFromLayout()) ADD_FAILURE() << "the UI root layout did not load";

    // These records are static and shared by all tests, so leftovers are dropped before new
    // atlases go in.
    TestDialoguePanel::atlasRequests.clear();
    TestDialoguePanel::atlases = {
        {"GardenerAtlas", MakeAtlas("GardenerAtlas", {{"Gardener", 600}, {"Gardener_Angry", 610}})},
        {"DetectiveAtlas", MakeAtlas("DetectiveAtlas", {{"Detective", 620}})},
        {"RoleCommonAtlas", MakeAtlas("RoleCommonAtlas", {{"Butler", 630}})},
        {"EmotionAtlas", MakeAtlas("EmotionAtlas", {{"Surprise", 64}, {"Question", 64}})},
    };
    stageAtlas = std::make_unique<Engine::SpriteAtlas>(
        "StageAtlas1_4", Engine::Texture::Solid(8, 8, Engine::Color::white(), "s"));
    stageAtlas->Add(
        std::make_shared<Engine::Sprite>(stageAtlas->texture(), Engine::Rect{0, 0, 750, 1334}, "CellarBG"));
    // CurSA is a raw pointer, so the fixture must keep stageAtlas alive for as long as it is set.
    // The same goes for PlayerData::S and player.
    StageSprites::CurSA = stageAtlas.get();
    ProbePanel::opened.clear();

    player = std::make_shared<PlayerData>();
    player->InitWithEmptyData();
    PlayerData::S = player.get();
    PublishLanguage({{"Gardener", "Old Tom"},
                     {"Detective", "Detective"},
                     {"Q_Lamp", "The [lamp]?"},
                     {"Dialogue_Player", "Me"},
                     {"FloatMsg_WrongProof", "That proves nothing."}});
    // Starting from Gaming lets a test see the change to Pause and back.
    GameMgr::S().GameState(GameState::Gaming);

    auto& bus = Vantrel::EventSystem::S();
    m_Tokens.emplace_back(
        Vantrel::GEID::AddDialogueData,
        bus.Register(Vantrel::GEID::AddDialogueData, [this](int, const Vantrel::EventParams& p) {
            // any_cast needs exactly a std::string and throws for other types, a const char*
            // included. Entry i of history and entry i of tips come from the same event.
            history.push_back(std::any_cast<std::string>(p.at(0)));
            tips.push_back(std::any_cast<std::string>(p.at(1)));
        }));
}

void DialogueFixture::TearDown() {
    // The listener captures this fixture, while the event system lives on, so it must be removed
    // before the fixture goes.
    for (const auto& [key, token] : m_Tokens)
        Vantrel::EventSystem::S().UnRegister(key, token);
    // The raw pointers are cleared here because their owners are members, destroyed only after
    // TearDown.
    PlayerData::S = nullptr;
    StageSprites::CurSA = nullptr;
    GameMgr::S().GameState(GameState::Null);
    TestDialoguePanel::atlases.clear();
    // The scene is disposed while the app is still running, the reverse of the order in SetUp.
    scene->Dispose();
    scene.reset();
    app.reset();
}

TestDialoguePanel* DialogueFixture::Open(const std::vector<Row>& rows, const std::string& group) {
    PublishDialogue(rows);
    // The lookup is fixed to chapter 1, stage 4, so the rows must belong to that stage to be
    // found.
    auto conversation = DialogueDataTable::S()->GetProcessedDialogueData(1, 4, group);
    Vantrel::UIMgr::S().OpenPanel(UIID::DialoguePanel, {conversation});
    TestDialoguePanel* panel = Panel();
    // The callback is set only after opening, and only if a panel came up. Otherwise the caller
    // gets null.
    if (panel) panel->SetEndCallback([this] { ++endCalls; });
    return panel;
}

TestDialoguePanel* DialogueFixture::Panel() const {
    return dynamic_cast<TestDialoguePanel*>(Vantrel::UIMgr::S().GetPanelLoaded(UIID::DialoguePanel));
}

bool DialogueFixture::Shown() const {
    const TestDialoguePanel* panel = Panel();
    // A closed panel may stay loaded but inactive, so being loaded is not enough to count as
    // shown.
    return panel && panel->gameObject()->activeSelf();
}

void DialogueFixture::FixedSteps(int n) {
    auto& physics = Engine::Physics2D::Current();
    for (int i = 0; i < n; ++i)
        physics.Step(physics.settings().fixedDeltaTime);
}

void DialogueFixture::TypeOut() {
    // Both the line and the intro text must have finished. The panel is looked up on every pass in
    // case it goes away, and the limit of 400 steps, about 200 glyphs at two steps each, stops a
    // line that never ends.
    for (int i = 0; i < 400 && Panel() && !(Panel()->contentTxt->bEnd && Panel()->introText->bEnd); ++i)
        FixedSteps();
}

void DialogueFixture::Next() {
    // Invokes the button's click event directly, without any pointer input. The panel has to be
    // loaded when this is called.
    Panel()->nextBtn0->onClick().Invoke();
}

void DialogueFixture::Frames(int n) {
    app->Step(n);
}

int DialogueFixture::OpenCount(UIID id) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& [opened, args] : ProbePanel::opened)
        n += opened == id;
    return n;
}

const std::vector<std::any>* DialogueFixture::LastArgs(UIID id) const {
    // Walking backwards finds the latest opening first. The returned pointer leads into the static
    // list, so it holds only until another probe panel opens or the list is cleared.
    for (auto it = ProbePanel::opened.rbegin(); it != ProbePanel::opened.rend(); ++it)
        if (it->first == id) return &it->second;
    return nullptr;
}

} // namespace DialogueTest
