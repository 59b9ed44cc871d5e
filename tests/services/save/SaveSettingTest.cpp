/*
 * Loads key texts from the shipped settings file and from unusable ones, and checks what remains
 * in SaveSetting's static members. The texts outlive a test, so each case sets up the state it
 * needs before it looks at the result.
 */
#include "SaveTestSupport.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Vantrel::SaveSetting;

// The two lengths differ, so texts stored in each other's place would show.
TEST(SaveSetting, ShippedFileGivesTheDefaultKeyTexts) {
    ASSERT_TRUE(SaveSetting::LoadKeyTexts(SaveTest::ShippedSettingsFile()));
    EXPECT_EQ(SaveSetting::m_AESKeyValue.size(), 13u);
    EXPECT_EQ(SaveSetting::m_AESIvValue.size(), 11u);
}

TEST(SaveSetting, UnusableFilesLeaveNoKeyTexts) {
    // Each content includes the shipped key text, which gives the log check below something to
    // find if a message quotes the file.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", R"({"AESKeyValue":"qtrmvbkzlowpa",)"},
        {"not an object", "[\"qtrmvbkzlowpa\"]"},
        {"missing IV text", R"({"AESKeyValue":"qtrmvbkzlowpa"})"},
        {"text of the wrong kind", R"({"AESKeyValue":"qtrmvbkzlowpa","AESIvValue":12345678901})"},
        {"text too short for a key", R"({"AESKeyValue":"qtrmvbkzlowpa","AESIvValue":"short"})"},
    };
    for (const auto& [what, content] : cases) {
        TestSupport::TempDir dir;
        SaveTest::WriteFile(dir.Path() / "SaveSettings.json", content);
        // Good texts are loaded first, so the later HasKeyTexts check proves that a failed load
        // clears them instead of keeping the previous ones.
        ASSERT_TRUE(SaveSetting::LoadKeyTexts(SaveTest::ShippedSettingsFile()));
        SaveTest::LogCapture log;
        EXPECT_FALSE(SaveSetting::LoadKeyTexts(dir.Path() / "SaveSettings.json")) << what;
        EXPECT_FALSE(SaveSetting::HasKeyTexts()) << what;
        EXPECT_TRUE(log.Has(Engine::ConsoleLevel::Error, "Save settings unusable")) << what;
        for (const SaveTest::LogLine& line : log.Lines())
            EXPECT_EQ(line.text.find("qtrmvbkzlowpa"), std::string::npos) << "a key text reached the log";
    }
    TestSupport::TempDir dir;
    SaveTest::LogCapture log;
    EXPECT_FALSE(SaveSetting::LoadKeyTexts(dir.Path() / "missing.json"));
    EXPECT_TRUE(log.Has(Engine::ConsoleLevel::Error, "file not found"));
}

TEST(SaveSetting, SavePathDropsATrailingSeparator) {
    EXPECT_EQ(SaveSetting("/data/save/").SavePath, "/data/save");
    EXPECT_EQ(SaveSetting("/data/save").SavePath, "/data/save");
}

} // namespace
