/*
 * Boots the game without a window on a copy of the package and plays it by tapping points found in
 * the scene graph. The constructor replaces process-wide settings (console sink, network time URL,
 * program) and the destructor puts back the sink and URL and clears the program, so sessions must
 * not overlap. A caller waits for the title first and then plays rounds.
 */
#include "support/PlaySession.h"

#include "app/MainScene.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerDataHelper.h"
#include "support/PlayPackage.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using Vantrel::UIID;
using Vantrel::UIMgr;

namespace BenchSupport {
namespace {

// A loaded panel may be hidden, so being loaded is not enough.
bool Shown(UIID id) {
    const Vantrel::AbstractPanel* panel = UIMgr::S().GetPanelLoaded(id);
    return panel != nullptr && panel->gameObject()->activeInHierarchy();
}

// Names made of digits alone count: "12" does, "12a" and an empty name do not.
bool IsSceneObject(const std::string& name) {
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) &&
           name.find_first_not_of("0123456789") == std::string::npos;
}

// Walks depth first. An inactive node ends its branch, while one that is off screen is left out
// but its children are still visited.
void Collect(Engine::Transform* node, float width, float height, std::vector<Engine::Vec2>& out) {
    Engine::GameObject* go = node->gameObject();
    if (!go->activeInHierarchy()) return;
    if (IsSceneObject(go->name()) || go->GetComponent<Engine::Button>()) {
        const Engine::Vec2 p = TestSupport::StagePlayer::ScreenCentre(*go);
        if (p.x >= 0 && p.y >= 0 && p.x < width && p.y < height) out.push_back(p);
    }
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->GetChild(i), width, height, out);
}

} // namespace

bool PlaySession::PackageBuilt() {
    return fs::exists(fs::path(QUORVANE_PACKAGE_DIR) / "Quorvane.pkg");
}

PlaySession::PlaySession(int frameWidth, int frameHeight) {
    // The last argument 0 keeps a value already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestSupport::CopyPlayPackage(QUORVANE_PACKAGE_DIR, m_Package.Path());
    m_Url = PlayerDataHelper::NetworkTimeUrl;
    m_Sink = Engine::SetConsoleSink([](Engine::ConsoleLevel, std::string_view) {});

    Engine::AppOptions options;
    options.packageDir = m_Package.Str();
    options.frameWidth = frameWidth;
    options.frameHeight = frameHeight;
    m_App = std::make_unique<TestSupport::HeadlessApp>(m_Data.Path() / "persistent", options);
    m_Player = std::make_unique<TestSupport::StagePlayer>(*m_App);
    Vantrel::Game::SetProgram(MakeQuorvaneProgram());
    Engine::SceneManager::RegisterScene("Main", BuildMainScene);
    Engine::SceneManager::LoadScene("Main");
    // A loopback URL keeps the time request on this machine.
    PlayerDataHelper::NetworkTimeUrl = "http://127.0.0.1:9/";
}

PlaySession::~PlaySession() {
    m_App->app().InjectQuit();
    // The player was built on the app, so it goes first.
    m_Player.reset();
    m_App.reset();
    Vantrel::Game::SetProgram({});
    PlayerDataHelper::NetworkTimeUrl = m_Url;
    Engine::SetConsoleSink(std::move(m_Sink));
}

bool PlaySession::WaitForTitle() {
    return m_App->StepUntil(
        [&] {
            (*m_App)->WaitForWorkers();
            return UIMgr::S().GetPanelLoaded(UIID::StandbyPanel) != nullptr;
        },
        kTitleFrames);
}

bool PlaySession::PlayRound(int round) {
    std::vector<Engine::Vec2> targets;
    // The points are gathered before the first tap. Taps may change or remove objects, so
    // positions are kept and not pointers.
    for (const auto& root : (*m_App)->scene().roots())
        Collect(root->transform(), Width(), Height(), targets);
    for (const Engine::Vec2& p : targets)
        m_Player->TapAt(p);
    // Rounds 1, 5, 9 and so on drag one target to the centre; round 5 with 3 targets takes index
    // 2. Pinches fall on rounds 3, 11 and 19, so no round has both.
    if (!targets.empty() && round % 4 == 1)
        m_Player->DragAt(targets[round % targets.size()], {Width() / 2, Height() / 2});
    if (round % 8 == 3) m_Player->PinchAt({Width() / 2, Height() / 2}, 80, 220);
    m_Player->Wait(30);
    return Shown(UIID::GamingPanel);
}

// Stricter than the result of PlayRound, which is also true while a loading or transition panel
// covers the stage.
bool PlaySession::InStage() const {
    return Shown(UIID::GamingPanel) && !Covered();
}

bool PlaySession::Covered() const {
    return Shown(UIID::LoadingPanel) || Shown(UIID::PassStageMaskPanel);
}

float PlaySession::Width() const {
    return static_cast<float>((*m_App)->screenWidth());
}

float PlaySession::Height() const {
    return static_cast<float>((*m_App)->screenHeight());
}

} // namespace BenchSupport
