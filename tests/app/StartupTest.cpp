#include "app/QuorvaneProgram.h"
#include "core/app/AppLoader.h"
#include "core/app/Game.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "services/save/Encrypt.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/save/SaveSetting.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/OpensslCommand.h"
#include "support/PlayPackage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFinished = "All Module load finished.";

// The real program started in scene "Main" from a copy of the built package, with the shipped save settings
// and SDK settings that switch every adapter off. Listeners that throw on pause and on quit are registered
// while the sequence waits for the tables, before the save service starts.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        const fs::path package = TestSupport::BuiltPackage();
        if (!fs::exists(package / "Quorvane.pkg")) {
            m_Skip = "the content package is not built: " + package.string();
            return;
        }
        TestSupport::CopyPlayPackage(package, m_Data.Path());
        m_Url = PlayerDataHelper::NetworkTimeUrl;
        PlayerDataHelper::NetworkTimeUrl = "http://127.0.0.1:9/";

        Engine::AppOptions options;
        options.packageDir = m_Data.Str();
        app = std::make_unique<TestSupport::HeadlessApp>(options);
        Game::SetProgram(MakeQuorvaneProgram());
        Engine::SceneManager::RegisterScene(
            "Main", [] { Engine::GameObject::Create("AppLoader")->AddComponent<AppLoader>(); });
        Engine::SceneManager::LoadScene("Main");
        for (EngineEventID key : {EngineEventID::OnApplicationPauseChange, EngineEventID::OnApplicationQuit})
            m_Throwers.emplace_back(key, EventSystem::S().Register(key, [](int, const EventParams&) {
                throw std::runtime_error("a listener broke");
            }));
        m_Finished = app->StepUntil([this] {
            (*app)->WaitForWorkers();
            return log.Contains(kFinished);
        });
    }
    ~StartupTest() override {
        if (!m_Skip.empty()) return;
        for (const auto& [key, token] : m_Throwers)
            EventSystem::S().UnRegister(key, token);
        app.reset();
        Game::SetProgram({});
        PlayerDataHelper::NetworkTimeUrl = m_Url;
    }

    void SetUp() override {
        if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
        ASSERT_TRUE(m_Finished) << "the start-up sequence did not finish:\n" << LogText();
    }

    std::string LogText() const {
        std::string text;
        for (const auto& line : log.Lines())
            text += line.second + "\n";
        return text;
    }
    fs::path SaveFile() const { return app->dataDir() / "PlayerData.json"; }
    void ChangeSave() const {
        LocalSaveDataSystem::GetData<PlayerData>(*LocalSaveDataComponent::S)->ChangeFirstOpen();
    }
    // The save on disk deciphered by the openssl command line with the key and IV derived from the shipped
    // settings; nothing when it does not decipher.
    std::optional<std::string> OpensslPlainSave() const {
        return TestSupport::OpensslDecipher(SaveFile(), Encrypt::FormatByte(SaveSetting::m_AESKeyValue),
                                            Encrypt::FormatByte(SaveSetting::m_AESIvValue));
    }

    TestSupport::ConsoleCapture log;
    std::unique_ptr<TestSupport::HeadlessApp> app;

private:
    TestSupport::TempDir m_Data;
    std::string m_Skip;
    std::string m_Url;
    std::vector<std::pair<EngineEventID, ListenerToken>> m_Throwers;
    bool m_Finished = false;
};

// Whether the title has been asked for: shown, or refused by the panel manager for want of its layout. (The
// tutorial loads it earlier, without showing it, to find its start button.)
bool TitleRequested(const TestSupport::ConsoleCapture& log) {
    const Vantrel::AbstractPanel* title = UIMgr::S().GetPanelLoaded(UIID::StandbyPanel);
    return (title != nullptr && title->gameObject()->activeInHierarchy()) ||
           log.Contains("No find panel:StandbyPanel");
}

TEST_F(StartupTest, TheTitleIsAskedForOneAndAHalfSecondsOfRealTimeLater) {
    Engine::Time::setTimeScale(0.0f);
    app->Step(80);
    EXPECT_FALSE(TitleRequested(log));
    app->Step(15);
    EXPECT_TRUE(TitleRequested(log));
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(StartupTest, TheServicesStartInTheirOrderOnTheRootScene) {
    const std::vector<std::string> expected = {
        "ResComponent",    "UIDataComponent", "ConfigComponent",        "PrepareComponent",
        "HotFixComponent", "ADComponent",     "DataAnalysisComponent",  "WebRequestComponent",
        "GuideComponent",  "InputComponent",  "LocalSaveDataComponent", "AchievementComponent"};
    std::vector<std::string> components;
    for (const auto& [type, component] : Game::S().scene->Components())
        components.push_back(ShortTypeName(typeid(*component)));
    EXPECT_EQ(components, expected);
    EXPECT_EQ(Game::S().scene->Name(), "Process");
    EXPECT_EQ((*app)->targetFrameRate(), 60);
}

struct SaveCase {
    const char* name;
    std::function<void(Engine::App&)> notify;
    bool written;
};

class StartupSaveTest : public StartupTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(StartupSaveTest, PauseAndQuitReachTheSaveEvenPastAThrowingListener) {
    ChangeSave();
    ASSERT_FALSE(fs::exists(SaveFile()));
    GetParam().notify(app->app());
    EXPECT_EQ(fs::exists(SaveFile()), GetParam().written);
}

// The save the real program writes on pause is what the openssl command line deciphers with the key and IV
// derived from the shipped settings.
TEST_F(StartupTest, ThePausedSaveDeciphersWithTheOpensslCommand) {
    if (!TestSupport::OpensslAvailable()) GTEST_SKIP() << "no openssl command";
    ChangeSave();
    app->app().InjectPause(true);
    ASSERT_TRUE(fs::exists(SaveFile()));
    const std::optional<std::string> plain = OpensslPlainSave();
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->front(), '{');
    EXPECT_NE(plain->find("\"FirstOpen\":false"), std::string::npos) << *plain;
}

// A first start whose player only looks at the title and quits writes its new save, which the openssl
// command line deciphers.
TEST_F(StartupTest, TheFirstQuitWritesTheNewSave) {
    if (!TestSupport::OpensslAvailable()) GTEST_SKIP() << "no openssl command";
    app->Step(120);
    ASSERT_TRUE(TitleRequested(log));
    app->app().InjectQuit();
    ASSERT_TRUE(fs::exists(SaveFile()));
    const std::optional<std::string> plain = OpensslPlainSave();
    ASSERT_TRUE(plain.has_value());
    EXPECT_NE(plain->find("\"FirstOpen\":true"), std::string::npos) << *plain;
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, StartupSaveTest,
    ::testing::Values(SaveCase{"Pause", [](Engine::App& a) { a.InjectPause(true); }, true},
                      SaveCase{"Quit", [](Engine::App& a) { a.InjectQuit(); }, true},
                      SaveCase{"FocusLoss", [](Engine::App& a) { a.InjectFocus(false); }, false}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

} // namespace
