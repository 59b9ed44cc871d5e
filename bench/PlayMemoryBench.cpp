// Peak memory (resident-set high-water mark) of the game played headless on the built package: the title,
// stage 1-1 started from it, then the demo stages played by tapping every scene object and button shown in
// turn, with a drag and a pinch now and then, until the round budget is spent.
#include "app/MainScene.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerDataHelper.h"
#include "support/HeadlessApp.h"
#include "support/PlayPackage.h"
#include "support/StagePlayer.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vantrel::UIID;
using Vantrel::UIMgr;

namespace {

constexpr int kRounds = 60;
constexpr int kTitleFrames = 1200;

// The process's resident-set high-water mark in bytes (0 when it cannot be read).
double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

bool IsSceneObject(const std::string& name) {
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) &&
           name.find_first_not_of("0123456789") == std::string::npos;
}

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

// A package copy and data folder with the program running on them.
class Session {
public:
    Session() {
        const fs::path package = QUORVANE_PACKAGE_DIR;
        TestSupport::CopyPlayPackage(package, m_Package.Path());
        m_Url = PlayerDataHelper::NetworkTimeUrl;
        m_Sink = Engine::SetConsoleSink([](Engine::ConsoleLevel, std::string_view) {});

        Engine::AppOptions options;
        options.packageDir = m_Package.Str();
        // Fifth-size frames keep software drawing cheap; the stage logic and assets are the same.
        options.frameWidth = 150;
        options.frameHeight = 267;
        m_App = std::make_unique<TestSupport::HeadlessApp>(m_Data.Path() / "persistent", options);
        m_Player = std::make_unique<TestSupport::StagePlayer>(*m_App);
        Vantrel::Game::SetProgram(MakeQuorvaneProgram());
        Engine::SceneManager::RegisterScene("Main", BuildMainScene);
        Engine::SceneManager::LoadScene("Main");
        PlayerDataHelper::NetworkTimeUrl = "http://127.0.0.1:9/";
    }
    ~Session() {
        m_App->app().InjectQuit();
        m_Player.reset();
        m_App.reset();
        Vantrel::Game::SetProgram({});
        PlayerDataHelper::NetworkTimeUrl = m_Url;
        Engine::SetConsoleSink(std::move(m_Sink));
    }

    bool WaitForTitle() {
        return m_App->StepUntil(
            [&] {
                (*m_App)->WaitForWorkers();
                return UIMgr::S().GetPanelLoaded(UIID::StandbyPanel) != nullptr;
            },
            kTitleFrames);
    }
    // Taps everything shown once; true when a stage was on screen.
    bool PlayRound(int round) {
        std::vector<Engine::Vec2> targets;
        for (const auto& root : (*m_App)->scene().roots())
            Collect(root->transform(), Width(), Height(), targets);
        for (const Engine::Vec2& p : targets)
            m_Player->TapAt(p);
        if (!targets.empty() && round % 4 == 1)
            m_Player->DragAt(targets[round % targets.size()], {Width() / 2, Height() / 2});
        if (round % 8 == 3) m_Player->PinchAt({Width() / 2, Height() / 2}, 80, 220);
        m_Player->Wait(30);
        return UIMgr::S().GetPanelLoaded(UIID::GamingPanel) != nullptr;
    }
    TestSupport::StagePlayer& player() { return *m_Player; }

private:
    float Width() const { return static_cast<float>((*m_App)->screenWidth()); }
    float Height() const { return static_cast<float>((*m_App)->screenHeight()); }

    TestSupport::TempDir m_Package;
    TestSupport::TempDir m_Data;
    std::string m_Url;
    Engine::ConsoleSink m_Sink;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::unique_ptr<TestSupport::StagePlayer> m_Player;
};

void BM_PlayDemoChapterPeakMemory(benchmark::State& state) {
    const fs::path package = QUORVANE_PACKAGE_DIR;
    if (!fs::exists(package / "Quorvane.pkg")) {
        state.SkipWithError("the content package is not built");
        return;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const double before = PeakResidentBytes();
    int stageRounds = 0;
    for (auto _ : state) {
        Session session;
        if (!session.WaitForTitle()) {
            state.SkipWithError("the title did not open");
            return;
        }
        session.player().Wait(60);
        for (int round = 0; round < kRounds; ++round)
            if (session.PlayRound(round)) ++stageRounds;
    }
    state.counters["peak_rss_MiB"] = PeakResidentBytes() / (1024.0 * 1024.0);
    state.counters["rss_before_MiB"] = before / (1024.0 * 1024.0);
    state.counters["stage_rounds"] = stageRounds;
}
BENCHMARK(BM_PlayDemoChapterPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
