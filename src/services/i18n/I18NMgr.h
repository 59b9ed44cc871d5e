#pragma once
// The current language and the prefix of its table files. The language is the one stored under "lan_key"
// once the player has chosen, else the device's; switching stores the choice and announces it.
#include "core/singleton/Singleton.h"
#include "engine/SystemInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel {

class I18NMgr : public Singleton<I18NMgr> {
    friend class Singleton<I18NMgr>;

public:
    static constexpr const char* LAN_KEY = "lan_key";
    static constexpr int kEnglish = 10;
    static constexpr int kChineseSimplified = 40;
    static constexpr int kUnknown = 43;

    void Init();
    // Stores the language under "lan_key", settles the prefix and sends OnLanguageChange; nothing happens
    // when it is already the current language.
    void SwitchLanguage(int language);
    // Takes the stored language, or the device's when none is stored, and sets the prefix from it.
    void CheckLanguageEnvironment();
    // The code's part before its first "_", lower-cased, becomes the prefix.
    void SetLang(std::string_view lan);

    int language() const { return m_Language; }
    // Nothing until a language with a code has been settled.
    const std::optional<std::string>& langugePrefix() const { return m_LanguagePrefix; }

    // The language number of a device language.
    static int FromSystemLanguage(Engine::SystemLanguage language);
    // The language's name ("English"), or its decimal digits for a number without one.
    static std::string LanguageName(int language);

private:
    I18NMgr() = default;

    int m_Language = kUnknown;
    std::optional<std::string> m_LanguagePrefix;
};

} // namespace Vantrel
