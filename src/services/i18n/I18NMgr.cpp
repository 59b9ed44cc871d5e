/*
 * Settles the current language and derives the table-file prefix from it. A stored number goes
 * before the device's language; either one indexes kLanguages, and SetLang turns the code found
 * there into the prefix. SwitchLanguage stores its choice and then takes the same path as Init, so
 * a switch and a fresh start settle a number alike.
 */
#include "services/i18n/I18NMgr.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "engine/App.h"
#include "engine/Prefs.h"

#include <cctype>

namespace Vantrel {

namespace {

struct LanguageEntry {
    const char* name;
    const char* code; // null: the prefix stays as it was
};

// By language number; the codes decide the table-file prefix.
constexpr LanguageEntry kLanguages[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fu"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nn"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh_Hans"},
    {"ChineseTraditional", "tw_Hant"},
    {"Hindi", nullptr},
    {"Unknown", "en"},
};

// One past the last valid language number: 44 entries, numbered 0 to 43. The constants in the
// header and the numbers in FromSystemLanguage are positions in this table, so inserting or
// reordering rows would shift them, along with the numbers already stored on devices.
constexpr int kLanguageCount = static_cast<int>(std::size(kLanguages));

} // namespace

void I18NMgr::Init() {
    CheckLanguageEnvironment();
    Log::I("Init[I18Mgr]");
}

void I18NMgr::SwitchLanguage(int language) {
    if (language == m_Language) return;
    m_Language = language;
    // Must come before CheckLanguageEnvironment, which reads the number back from the preferences.
    Engine::App::Get().prefs().SetInt(LAN_KEY, language);
    CheckLanguageEnvironment();
    // Sent last, so that listeners find the new language and prefix in place.
    EventSystem::S().Send(EngineEventID::OnLanguageChange);
}

void I18NMgr::CheckLanguageEnvironment() {
    int language = Engine::App::Get().prefs().GetInt(LAN_KEY, -1);
    // -1 stands for nothing stored, and any negative stored number is treated the same way.
    if (language < 0) language = FromSystemLanguage(Engine::SystemInfo::systemLanguage());
    m_Language = language;
    Log::I("Language" + LanguageName(language));
    // Such a number stays the current language, but the prefix is left alone: after English,
    // choosing Hindi (42) keeps "en".
    if (language >= kLanguageCount || kLanguages[language].code == nullptr) return;
    // Unknown (43) runs as English (10), matching its code "en"; the stored number is not
    // rewritten.
    if (language == kUnknown) m_Language = kEnglish;
    SetLang(kLanguages[language].code);
}

void I18NMgr::SetLang(std::string_view lan) {
    const size_t underscore = lan.find('_');
    // "zh_Hans" is cut to "zh" and "tw_Hant" to "tw"; a code that starts with "_" is kept whole.
    if (underscore != std::string_view::npos && underscore >= 1) lan = lan.substr(0, underscore);
    std::string prefix(lan);
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : prefix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_LanguagePrefix = std::move(prefix);
}

int I18NMgr::FromSystemLanguage(Engine::SystemLanguage language) {
    using Engine::SystemLanguage;
    switch (language) {
    case SystemLanguage::English:
        return kEnglish;
    case SystemLanguage::ChineseSimplified:
        return kChineseSimplified;
    case SystemLanguage::ChineseTraditional:
        return 41;
    case SystemLanguage::Japanese:
        return 22;
    case SystemLanguage::Korean:
        return 23;
    case SystemLanguage::French:
        return 14;
    case SystemLanguage::German:
        return 15;
    case SystemLanguage::Spanish:
        return 34;
    case SystemLanguage::Portuguese:
        return 28;
    case SystemLanguage::Italian:
        return 21;
    case SystemLanguage::Russian:
        return 30;
    case SystemLanguage::Arabic:
        return 1;
    case SystemLanguage::Thai:
        return 36;
    case SystemLanguage::Vietnamese:
        return 39;
    case SystemLanguage::Indonesian:
        return 20;
    case SystemLanguage::Turkish:
        return 37;
    case SystemLanguage::Unknown:
        break;
    }
    // Reached for Unknown and for device languages without a case; CheckLanguageEnvironment then
    // turns it into English.
    return kUnknown;
}

std::string I18NMgr::LanguageName(int language) {
    if (language >= 0 && language < kLanguageCount) return kLanguages[language].name;
    return std::to_string(language);
}

} // namespace Vantrel
