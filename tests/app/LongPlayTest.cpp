// The real program played for a long time by a random player: taps on what is shown and anywhere, drags and
// pinches, waits, pauses and quits followed by a restart on the same data folder, over the title and the demo
// stages. The program must keep running, restart on the data it wrote, and every save it writes must load.
#include "ProgramFixture.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/save/EncryptType.h"
#include "services/save/SavedClass.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/PlayPackage.h"
#include "support/SoakCount.h"
#include "support/StagePlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vantrel::UIID;
using Vantrel::UIMgr;

namespace {

constexpr std::uint32_t kSeed = 0x5eed2026;
// Sanitized builds run several times slower; the walk is bounded by events, not by time.
// QUORVANE_SOAK_EVENTS sets another count for long runs (scripts/soak).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEvents = 2000;
#else
constexpr int kEvents = 4000;
#endif
constexpr int kTitleFrames = 1200;

class LongPlayTest : public ProgramFixture {
protected:
    // Starts the program and waits for the title.
    bool Launch() {
        ProgramFixture::Launch();
        return app->StepUntil(
            [&] {
                (*app)->WaitForWorkers();
                return Shown(UIID::StandbyPanel);
            },
            kTitleFrames);
    }

    fs::path SavePath() const { return Persistent() / "PlayerData.json"; }

    // The save on disk read back through the save reader; an empty text when it loads (or is not written
    // yet), else what went wrong.
    std::string SaveProblem() {
        if (!fs::exists(SavePath())) return {};
        ++m_SavesRead;
        std::shared_ptr<PlayerData> read;
        const fs::path copy = Persistent().parent_path() / "check";
        fs::create_directories(copy);
        // Read from a copy: the reader moves an unreadable file aside, and the program must keep its own.
        fs::copy_file(SavePath(), copy / SavePath().filename(), fs::copy_options::overwrite_existing);
        if (!Vantrel::JsonReadWithPW(read, copy.string(), Vantrel::EncryptType::AES) || !read)
            return "the save does not load";
        if (read->Version <= 0) return "the save has no format version";
        return {};
    }

    // Active buttons and scene objects (named by their decimal id) on screen.
    std::vector<Engine::Vec2> Targets() const {
        std::vector<Engine::Vec2> out;
        for (const auto& root : (*app)->scene().roots())
            Collect(root->transform(), out);
        return out;
    }
    void Collect(Engine::Transform* node, std::vector<Engine::Vec2>& out) const {
        Engine::GameObject* go = node->gameObject();
        if (!go->activeInHierarchy()) return;
        const std::string& name = go->name();
        const bool sceneObject = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) &&
                                 name.find_first_not_of("0123456789") == std::string::npos;
        if (sceneObject || go->GetComponent<Engine::Button>()) {
            const Engine::Vec2 p = TestSupport::StagePlayer::ScreenCentre(*go);
            if (p.x >= 0 && p.y >= 0 && p.x < Width() && p.y < Height()) out.push_back(p);
        }
        for (int i = 0; i < node->childCount(); ++i)
            Collect(node->GetChild(i), out);
    }
    float Width() const { return static_cast<float>((*app)->screenWidth()); }
    float Height() const { return static_cast<float>((*app)->screenHeight()); }

    TestSupport::ConsoleCapture m_Log;
    int m_SavesRead = 0;
};

TEST_F(LongPlayTest, RandomPlayWithPausesAndRestartsKeepsEverySaveLoadable) {
    std::mt19937 random(kSeed);
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto anywhere = [&] {
        return Engine::Vec2{std::uniform_real_distribution<float>(0, Width())(random),
                            std::uniform_real_distribution<float>(0, Height())(random)};
    };
    const auto shown = [&] {
        const std::vector<Engine::Vec2> targets = Targets();
        if (targets.empty()) return anywhere();
        return targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random)];
    };
    const auto where = [&](int event, const char* what) {
        return "seed " + std::to_string(kSeed) + ", event " + std::to_string(event) + " (" + what + ")";
    };

    ASSERT_TRUE(Launch()) << "the title did not open; seed " << kSeed;
    int restarts = 0;
    int stageEvents = 0;
    const int events = TestSupport::SoakCount("QUORVANE_SOAK_EVENTS", kEvents);
    int played = 0;
    for (int event = 0; event < events; ++event, ++played) {
        const int roll = std::uniform_int_distribution<int>(0, 999)(random);
        if (roll < 400) {
            player->TapAt(shown());
        } else if (roll < 600) {
            player->TapAt(anywhere());
        } else if (roll < 760) {
            const Engine::Vec2 from = chance(50) ? shown() : anywhere();
            player->DragAt(from, anywhere(), std::uniform_int_distribution<int>(1, 12)(random));
        } else if (roll < 840) {
            const float from = std::uniform_real_distribution<float>(20, 300)(random);
            const float to = std::uniform_real_distribution<float>(20, 300)(random);
            player->PinchAt(anywhere(), from, to, std::uniform_int_distribution<int>(1, 12)(random));
        } else if (roll < 940) {
            player->Wait(std::uniform_int_distribution<int>(1, 40)(random));
        } else if (roll < 985) {
            (*app)->InjectPause(true);
            const std::string problem = SaveProblem();
            ASSERT_TRUE(problem.empty()) << problem << " after a pause; " << where(event, "pause");
            player->Wait(std::uniform_int_distribution<int>(1, 5)(random));
            (*app)->InjectPause(false);
            player->Wait(1);
        } else {
            Close();
            const std::string problem = SaveProblem();
            ASSERT_TRUE(problem.empty()) << problem << " after a quit; " << where(event, "quit");
            m_Log.Clear();
            ASSERT_TRUE(Launch()) << "the title did not open after a restart; " << where(event, "restart");
            ++restarts;
        }
        ASSERT_FALSE((*app)->stopped()) << "the program stopped by itself; " << where(event, "play");
        if (UIMgr::S().GetPanelLoaded(UIID::GamingPanel)) ++stageEvents;
    }
    Close();
    const std::string problem = SaveProblem();
    EXPECT_TRUE(problem.empty()) << problem << " after the last quit; seed " << kSeed;
    std::cout << "soak: " << played << " events played, " << restarts << " restarts, " << m_SavesRead
              << " saves read back\n";
    EXPECT_GT(restarts, 0) << "seed " << kSeed;
    EXPECT_GT(stageEvents, 0) << "no stage was ever played; seed " << kSeed;
    EXPECT_GT(m_SavesRead, 0) << "no save was written; seed " << kSeed;
}

} // namespace
