// The links out of the game: the store page's intent, the social page in its app or in the browser, and the
// installed-package check by exact name.
#include "frontend/Jump2AppHelper.h"

#include "engine/Paths.h"
#include "engine/net/OpenURL.h"
#include "engine/sdk/PlatformIntents.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Engine::PlatformIntents;

namespace {

// Runs the helper against a temporary data folder and observes it through the log and the list of
// opened addresses.
class Jump2AppHelperTest : public ::testing::Test {
protected:
    // Options needs the temporary folder's path, so m_Data must stay declared above app.
    Jump2AppHelperTest() : app(Options()) {}

    Engine::AppOptions Options() {
        Engine::AppOptions options;
        options.dataPath = m_Data.Str();
        return options;
    }
    // May be called again within a test: the links are read anew at each use, so the next call
    // sees the new text.
    void WriteLinks(const std::string& json) {
        std::filesystem::create_directories(m_Data.Path() / "Settings");
        std::ofstream(m_Data.Path() / "Settings" / "StoreLinks.json") << json;
    }

    TestSupport::TempDir m_Data;
    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture log;
};

TEST_F(Jump2AppHelperTest, TheStorePageIsAViewIntentOfTheMarketLink) {
    Jump2AppHelper::OpenAPPinMarket("com.quorvane.game");
    EXPECT_TRUE(log.Contains(
        Engine::ConsoleLevel::Info,
        "No application here handles the view intent \"market://details?id=com.quorvane.game\""));
    // The market link travels as an intent and does not count as an opened address.
    EXPECT_TRUE(Engine::OpenedURLs().empty());
}

TEST_F(Jump2AppHelperTest, TheSocialPageOpensInItsAppWhenInstalledAndInTheBrowserOtherwise) {
    WriteLinks(R"({"StoreAppId": "com.quorvane.game", "FacebookPageId": "1234567",)"
               R"( "FacebookPageUrl": "https://www.facebook.com/quorvane"})");
    // No package is installed yet, so the web address is used.
    Jump2AppHelper::OpenFacebook();
    EXPECT_EQ(Engine::OpenedURLs(), std::vector<std::string>{"https://www.facebook.com/quorvane"});
    EXPECT_EQ(Jump2AppHelper::LinkSettings::Load().storeAppId, "com.quorvane.game");

    // The social app is second in the list, so the check has to look past the first entry.
    PlatformIntents::SetInstalledPackages({"com.example.other", "com.facebook.katana"});
    log.Clear();
    Jump2AppHelper::OpenFacebook();
    EXPECT_TRUE(log.Contains("fb://page/1234567/")) << "the deep link goes to the platform's open-URL";
    // The count stays at 1 from the browser case, as the deep link was only logged.
    EXPECT_EQ(Engine::OpenedURLs().size(), 1u) << "which opens only web addresses here";

    WriteLinks(
        R"({"FacebookPageId": "quorvane-page", "FacebookPageUrl": "https://www.facebook.com/quorvane"})");
    log.Clear();
    // The app is still installed, but the page id is not a number, so no deep link can be built.
    // The error is logged and the web address opened, raising the count to 2.
    Jump2AppHelper::OpenFacebook();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "\"FacebookPageId\" is not a numeric id"));
    EXPECT_EQ(Engine::OpenedURLs().size(), 2u) << "a bad page id leaves the web address";
}

TEST_F(Jump2AppHelperTest, TheShippedEmptyLinksOpenNothing) {
    // Copies the real settings from the source tree, so the test fails if somebody fills in a
    // social page address there.
    std::filesystem::create_directories(m_Data.Path() / "Settings");
    std::filesystem::copy_file(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / "settings" /
                                   "StoreLinks.json",
                               m_Data.Path() / "Settings" / "StoreLinks.json");
    Jump2AppHelper::OpenFacebook();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Warning, "No social page address is set"));
    EXPECT_TRUE(Engine::OpenedURLs().empty());
}

TEST_F(Jump2AppHelperTest, OnlyAnInstalledPackageOfExactlyThatNameCounts) {
    // Needs an empty package list at the start of the test.
    EXPECT_FALSE(Jump2AppHelper::JudgeHaveApp(Jump2AppHelper::kFacebookPackage)) << "nothing installed";
    // One longer name, one shorter name and one in another case, so a prefix or case-blind
    // comparison would wrongly find the app.
    PlatformIntents::SetInstalledPackages(
        {"com.facebook.katana.lite", "com.facebook", "COM.FACEBOOK.KATANA"});
    EXPECT_FALSE(Jump2AppHelper::JudgeHaveApp("com.facebook.katana"))
        << "a prefix or another case is no match";
    // Begins an installed name without being one.
    EXPECT_FALSE(Jump2AppHelper::JudgeHaveApp("com.facebook.kat"));
    // Matches its own entry, even though another installed name starts with the same text.
    EXPECT_TRUE(Jump2AppHelper::JudgeHaveApp("com.facebook"));
    // The empty text is a prefix of any name, so it must be refused by exact comparison.
    EXPECT_FALSE(Jump2AppHelper::JudgeHaveApp(""));
}

} // namespace
