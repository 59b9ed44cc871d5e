/*
 * Checks how locale names map to languages and that the device identifier repeats within a run.
 * The mapping is a plain table test that needs no app, while the identifier is read with a
 * headless app running.
 */
#include "engine/SystemInfo.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

// Letter case, the separator and anything after a dot or @ must not matter. Plain zh means
// simplified, and TW or Hant selects traditional.
TEST(SystemInfo, LanguageFromLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},
        {"pt-BR", SystemLanguage::Portuguese},
        {"DE_de", SystemLanguage::German},
        {"ja_JP@euro", SystemLanguage::Japanese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemInfo::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemInfo, DeviceIdentifierIsStableInTheDataFolder) {
    TestSupport::HeadlessApp app;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}
