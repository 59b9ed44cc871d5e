/*
 * Checks how the current language and its short prefix are chosen, at start-up and when the player
 * switches. Init takes the choice stored in the preferences if it is usable and the device locale
 * otherwise; SwitchLanguage stores a new choice, settles the prefix and then sends the change
 * event. The manager is a singleton, so each fixture disposes it in its destructor to give the
 * next test a fresh start. Locale and preferences have to be set before Init, which reads them.
 */
#include "services/i18n/I18NMgr.h"
#include "core/event/EventSystem.h"
#include "engine/Prefs.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Vantrel::I18NMgr;

// Sets the device locale for the test's lifetime.
class DeviceLocale {
public:
    // The old values are copied, since a pointer from getenv may become invalid once the
    // environment changes. LC_ALL and LC_MESSAGES take precedence over LANG, so they are cleared
    // as well; a null locale leaves the three unset.
    explicit DeviceLocale(const char* locale) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (locale != nullptr) setenv("LANG", locale, 1);
    }
    // A variable that was absent is removed again and not set to empty, so later tests find the
    // environment as it was.
    ~DeviceLocale() {
        for (const auto& [name, value] : m_Saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

struct LanguageCase {
    const char* name;
    const char* locale;        // device locale
    std::optional<int> stored; // "lan_key", none when the player never chose
    int language;              // I18NMgr's language afterwards
    std::optional<std::string> prefix;
    const char* logged;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class I18NLanguage : public testing::TestWithParam<LanguageCase> {
protected:
    // This body runs before the members are destroyed, so the manager is disposed while the App
    // still exists.
    ~I18NLanguage() override { I18NMgr::S().Dispose(); }
    TestSupport::HeadlessApp m_App;
};

TEST_P(I18NLanguage, StoredChoiceElseDeviceDecidesThePrefix) {
    const LanguageCase& c = GetParam();
    // The locale holds until the end of the test body, so Init sees it and the old one is back
    // before the fixture is taken down.
    DeviceLocale locale(c.locale);
    if (c.stored) m_App->prefs().SetInt(I18NMgr::LAN_KEY, *c.stored);
    TestSupport::ConsoleCapture log;

    I18NMgr::S().Init();

    EXPECT_EQ(I18NMgr::S().language(), c.language);
    EXPECT_EQ(I18NMgr::S().langugePrefix(), c.prefix);
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, c.logged));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "Init[I18Mgr]"));
    // A case without a stored value must end without one, so a later change of the device language
    // still has an effect.
    EXPECT_EQ(m_App->prefs().HasKey(I18NMgr::LAN_KEY), c.stored.has_value())
        << "the device language is not stored";
}

// The logged name is the language as it was read, before the fallback: stored 43 logs
// LanguageUnknown and ends as 10 with "en", even on a Chinese device. A negative value counts as
// no choice, so -1 with ja_JP gives 22. Number 42 has a name but no prefix, and 50 has neither, so
// its name is made from the number. Both keep their number and do not fall back to English.
INSTANTIATE_TEST_SUITE_P(
    Languages, I18NLanguage,
    testing::Values(LanguageCase{"DeviceSimplifiedChinese", "zh_CN.UTF-8", std::nullopt, 40, "zh",
                                 "LanguageChineseSimplified"},
                    LanguageCase{"DeviceTraditionalChinese", "zh_TW", std::nullopt, 41, "tw",
                                 "LanguageChineseTraditional"},
                    LanguageCase{"DeviceFrench", "fr_FR", std::nullopt, 14, "fr", "LanguageFrench"},
                    LanguageCase{"DeviceUnknownIsEnglish", "C", std::nullopt, 10, "en", "LanguageUnknown"},
                    LanguageCase{"NoLocaleIsEnglish", nullptr, std::nullopt, 10, "en", "LanguageUnknown"},
                    LanguageCase{"StoredWinsOverDevice", "zh_CN.UTF-8", 10, 10, "en", "LanguageEnglish"},
                    LanguageCase{"StoredChinese", "en_US", 6, 6, "zh", "LanguageChinese"},
                    LanguageCase{"FinnishCode", "en_US", 13, 13, "fu", "LanguageFinnish"},
                    LanguageCase{"HindiKeepsNoPrefix", "en_US", 42, 42, std::nullopt, "LanguageHindi"},
                    LanguageCase{"BeyondTheTable", "en_US", 50, 50, std::nullopt, "Language50"},
                    LanguageCase{"StoredUnknown", "zh_CN", 43, 10, "en", "LanguageUnknown"},
                    LanguageCase{"NegativeStoredMeansDevice", "ja_JP", -1, 22, "ja", "LanguageJapanese"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PrefixCase {
    const char* code;
    const char* prefix;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.code;
}

class I18NSetLang : public testing::TestWithParam<PrefixCase> {
protected:
    ~I18NSetLang() override { I18NMgr::S().Dispose(); }
};

TEST_P(I18NSetLang, PartBeforeTheFirstUnderscoreLowerCased) {
    I18NMgr::S().SetLang(GetParam().code);
    EXPECT_EQ(I18NMgr::S().langugePrefix(), GetParam().prefix);
}

// "pt_BR_x" is cut at the first underscore, not the last, and "EN" has none, so the whole code is
// lower-cased. In "_x" nothing stands before the underscore, and the code is kept whole instead of
// giving an empty prefix.
INSTANTIATE_TEST_SUITE_P(Codes, I18NSetLang,
                         testing::Values(PrefixCase{"zh_Hans", "zh"}, PrefixCase{"tw_Hant", "tw"},
                                         PrefixCase{"EN", "en"}, PrefixCase{"_x", "_x"},
                                         PrefixCase{"pt_BR_x", "pt"}));

class I18NSwitch : public testing::Test {
protected:
    I18NSwitch() {
        // Storing 10 before Init makes English the starting language whatever the locale of the
        // machine running the test.
        m_App->prefs().SetInt(I18NMgr::LAN_KEY, 10);
        I18NMgr::S().Init();
        m_Token = Vantrel::EventSystem::S().Register(Vantrel::EngineEventID::OnLanguageChange,
                                                     [this](int, const Vantrel::EventParams&) {
                                                         ++m_Changes;
                                                         // The prefix is read inside the listener, so it
                                                         // shows what the manager held when the event was
                                                         // sent and not what it held afterwards.
                                                         m_PrefixSeen = I18NMgr::S().langugePrefix();
                                                     });
    }
    ~I18NSwitch() override {
        // The listener captures this fixture and the event system outlives it, so it has to be
        // removed here; a later event would otherwise call into a destroyed object.
        Vantrel::EventSystem::S().UnRegister(Vantrel::EngineEventID::OnLanguageChange, m_Token);
        I18NMgr::S().Dispose();
    }
    TestSupport::HeadlessApp m_App;
    Vantrel::ListenerToken m_Token = 0;
    int m_Changes = 0;
    std::optional<std::string> m_PrefixSeen;
};

TEST_F(I18NSwitch, StoresTheChoiceSettlesThePrefixThenAnnounces) {
    I18NMgr::S().SwitchLanguage(I18NMgr::kChineseSimplified);
    EXPECT_EQ(m_App->prefs().GetInt(I18NMgr::LAN_KEY, -1), 40);
    EXPECT_EQ(I18NMgr::S().language(), 40);
    EXPECT_EQ(m_Changes, 1);
    EXPECT_EQ(m_PrefixSeen, "zh") << "listeners see the new prefix";
}

TEST_F(I18NSwitch, TheCurrentLanguageChangesNothing) {
    // The key is removed so that a write would be noticed; the manager already read 10 in Init and
    // still counts English as current. Switching to it must neither store the key again nor send
    // the event.
    m_App->prefs().DeleteKey(I18NMgr::LAN_KEY);
    I18NMgr::S().SwitchLanguage(I18NMgr::kEnglish);
    EXPECT_EQ(m_Changes, 0);
    EXPECT_FALSE(m_App->prefs().HasKey(I18NMgr::LAN_KEY));
}

} // namespace
