#pragma once
// A fixture that runs the real program, as the entry point starts it, on a copy of the built content package
// and a fresh data folder; it launches and closes the program as a player would, any number of times.
#include "app/MainScene.h"
#include "app/QuorvaneProgram.h"
#include "core/app/Game.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "frontend/ads/SDKConfig.h"
#include "guide/GuideComponent.h"
#include "services/save/Encrypt.h"
#include "services/save/SaveSetting.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerDataHelper.h"
#include "support/HeadlessApp.h"
#include "support/PlayPackage.h"
#include "support/StagePlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path package = TestSupport::BuiltPackage();
        if (!std::filesystem::exists(package / "Quorvane.pkg"))
            GTEST_SKIP() << "the content package is not built";
        TestSupport::CopyPlayPackage(package, m_Package.Path());
        m_Url = PlayerDataHelper::NetworkTimeUrl;
    }
    void TearDown() override {
        Close();
        PlayerDataHelper::NetworkTimeUrl = m_Url;
    }

    // Starts the program on the data folder, as the entry point does; the network time is asked of a port
    // where nobody answers. With shippedSdkSettings, this launch and the later ones run with the SDK settings
    // the package ships (adverts and analytics on) in place of the copy's, which switch them off.
    void Launch(bool shippedSdkSettings = false) {
        if (shippedSdkSettings) UseShippedSdkSettings();
        Engine::AppOptions options;
        options.packageDir = m_Package.Str();
        // Small frames keep software drawing cheap; layout and input work in canvas units either way.
        options.frameWidth = frame.first;
        options.frameHeight = frame.second;
        app = std::make_unique<TestSupport::HeadlessApp>(Persistent(), options, windowed);
        player = std::make_unique<TestSupport::StagePlayer>(*app);
        Vantrel::Game::SetProgram(MakeQuorvaneProgram());
        Engine::SceneManager::RegisterScene("Main", BuildMainScene);
        Engine::SceneManager::LoadScene("Main");
        PlayerDataHelper::NetworkTimeUrl = "http://127.0.0.1:9/";
    }
    // The player closes the program.
    void Close() {
        if (!app) return;
        app->app().InjectQuit();
        player.reset();
        app.reset();
        Vantrel::Game::SetProgram({});
    }

    std::filesystem::path Persistent() const { return m_Data.Path() / "persistent"; }
    // The copy of the package the program runs from.
    const std::filesystem::path& PackageDir() const { return m_Package.Path(); }
    // The names of the events the app-analytics service has written to the data folder, in order.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        std::ifstream in(Persistent() / "analytics_events.jsonl");
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
        return names;
    }

    // The save file on disk, deciphered.
    nlohmann::json Save() const {
        std::ifstream in(Persistent() / "PlayerData.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(Vantrel::Encrypt::UnAesStr(
            text.str(), Vantrel::SaveSetting::m_AESKeyValue, Vantrel::SaveSetting::m_AESIvValue));
    }

    // Rewrites the save on disk (with the program closed), as the save service writes it.
    void EditSave(const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json save = Save();
        edit(save);
        std::ofstream(Persistent() / "PlayerData.json", std::ios::trunc) << Vantrel::Encrypt::AesStr(
            save.dump(), Vantrel::SaveSetting::m_AESKeyValue, Vantrel::SaveSetting::m_AESIvValue);
    }

    // Whether the panel of the id was ever loaded in this launch.
    static bool Open(Vantrel::UIID id) { return Vantrel::UIMgr::S().GetPanelLoaded(id) != nullptr; }
    // Loaded and showing.
    static bool Shown(Vantrel::UIID id) {
        const Vantrel::AbstractPanel* panel = Vantrel::UIMgr::S().GetPanelLoaded(id);
        return panel != nullptr && panel->gameObject()->activeInHierarchy();
    }
    // Steps until the title shows with its buttons grown in; false when it never does.
    bool WaitForTitle() {
        if (!app->StepUntil(
                [&] {
                    (*app)->WaitForWorkers();
                    return Shown(Vantrel::UIID::StandbyPanel);
                },
                1200))
            return false;
        const auto grown = [&] {
            const Engine::GameObject* start = player->FindWidget("StartBtn");
            return start != nullptr && start->transform()->localScale().y >= 1.0f;
        };
        if (!app->StepUntil(grown, 240)) return false;
        player->Wait(10);
        return true;
    }
    // The step the tutorial runs; -1 when none.
    static int TutorialStep() {
        const GuideComponent* guide = GuideComponent::S;
        const GuideStep* step = guide && !guide->trackingGuideList.empty()
                                    ? guide->trackingGuideList.front()->currentStep()
                                    : nullptr;
        return step ? step->stepID() : -1;
    }
    // Waits for the title, on a first launch until the tutorial points at Start; true when the title showed.
    bool WaitForStart() {
        if (!WaitForTitle()) return false;
        if (TutorialStep() == 1 || TutorialStep() == 2)
            app->StepUntil([] { return Shown(Vantrel::UIID::GuideHandPanel); }, 60 * 10);
        return true;
    }
    // On the title, the language panel's arrow to Simplified Chinese; false when a control is missing.
    bool SwitchToChinese() {
        if (!player->TapWidget("LanguageBtn")) return false;
        player->Wait(20);
        if (!player->TapWidget("LanguagePanel/Box/Right18Btn")) return false;
        player->Wait(30);
        if (!player->TapWidget("LanguagePanel/Box/CloseBtn")) return false;
        player->Wait(30);
        return true;
    }
    // Taps Start on the title once it can be tapped; true when the title showed.
    bool StartFromTitle() { return WaitForStart() && player->TapWidget("StartBtn"); }
    // The first start's introduction, from Start: it shows, and Skip, there after 25 seconds, leads on.
    bool PassIntro() {
        if (!app->StepUntil([&] { return Shown(Vantrel::UIID::IntroPanel); }, 120)) return false;
        const auto skipShown = [&] {
            const Engine::GameObject* skip = player->FindWidget("IntroPanel/SkipBtn");
            return skip != nullptr && skip->transform()->localScale().x >= 1.0f;
        };
        // Quarter-second frames of real time: the clip skips what each step passes over.
        if (!app->StepUntil(skipShown, 120, 0.25)) return false;
        if (!player->TapWidget("IntroPanel/SkipBtn")) return false;
        return app->StepUntil([&] { return !Shown(Vantrel::UIID::IntroPanel); }, 60 * 6);
    }
    // Three quick knocks on the porch's door of stage 1-1, then a second and a half to let it open: what the
    // tutorial asks for in the stage.
    void KnockOnTheDoor() {
        for (int i = 0; i < 3; ++i) {
            const Engine::GameObject* scene = player->FindWidget("Scene_Enter");
            const Engine::GameObject* knocker = scene ? player->FindObject(2, scene) : nullptr;
            if (knocker == nullptr) {
                ADD_FAILURE() << "no knocker on the porch";
                return;
            }
            player->TapAt(TestSupport::StagePlayer::ScreenCentre(*knocker));
        }
        player->Wait(90);
    }

    // The menus from the title: Menu, then Chapters; false when a screen does not show.
    bool OpenChapters() {
        if (!player->TapWidget("StandbyPanel/MenuBtn")) return false;
        if (!app->StepUntil([&] { return Shown(Vantrel::UIID::MainPanel); }, 60)) return false;
        player->Wait(10);
        if (!player->TapWidget("MainPanel/ChaptersBtn")) return false;
        if (!app->StepUntil([&] { return Shown(Vantrel::UIID::ChapterChoicePanel); }, 60)) return false;
        player->Wait(10);
        return true;
    }
    // The chapter screen's card of the chapter's row (chapter n is row n).
    const Engine::Transform* ChapterCard(int chapter) const {
        const Engine::GameObject* cards = player->FindWidget("ChapterChoicePanel/Book/Chapters");
        return cards ? cards->transform()->GetChild(chapter - 1) : nullptr;
    }
    // Taps the widget at the path below the object; false when it is not there.
    bool TapIn(const Engine::Transform* root, const std::string& path) {
        const Engine::Transform* t = root ? root->Find(path) : nullptr;
        if (!t) return false;
        player->TapAt(TestSupport::StagePlayer::ScreenCentre(*t->gameObject()));
        player->Wait(30);
        return true;
    }

    // Waits for the rewarded unit to load, so a tap shows an advert.
    bool AdvertReady() {
        const SDKConfig* config = SDKConfig::S();
        if (!config || config->adsConfig.maxAdsConfig.adParamsList.empty()) return false;
        const std::string unit = config->adsConfig.maxAdsConfig.adParamsList.front().adUnitId();
        return app->StepUntil([&] { return Engine::AdMediation::Current().IsRewardedAdReady(unit); }, 600);
    }

    // Whether the result screen of a passed stage shows with its next button ready to be pressed.
    bool ResultReady() const {
        if (!Shown(Vantrel::UIID::SettlementPanel)) return false;
        const Engine::GameObject* next = player->FindWidget("SettlementPanel/NextBtn");
        const auto* button = next ? next->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && button->enabled() && next->transform()->localScale().x >= 1.0f;
    }
    // Waits for the result screen of a passed stage and taps its next button; false when it never shows.
    bool PassResult() {
        return app->StepUntil([&] { return ResultReady(); }, 60 * 20) &&
               player->TapWidget("SettlementPanel/NextBtn");
    }

    // Frame size of the next launch.
    std::pair<int, int> frame{150, 267};
    // The next launch opens a window where a display exists.
    bool windowed = false;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    std::unique_ptr<TestSupport::StagePlayer> player;

private:
    void UseShippedSdkSettings() const {
        const std::filesystem::path settings =
            std::filesystem::path("Resources") / "Config" / "SDKConfig.json";
        std::filesystem::copy_file(TestSupport::BuiltPackage() / settings, m_Package.Path() / settings,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    TestSupport::TempDir m_Package;
    TestSupport::TempDir m_Data;
    std::string m_Url;
};
