#pragma once
// SystemInfo: facts about the device; the system language comes from the locale (LC_ALL, LC_MESSAGES, LANG).
#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Unknown,
    English,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Portuguese,
    Italian,
    Russian,
    Arabic,
    Thai,
    Vietnamese,
    Indonesian,
    Turkish,
};

class SystemInfo {
public:
    static SystemLanguage systemLanguage();
    // Language from a locale name such as "zh_CN.UTF-8", "en_US", "pt-BR", "C".
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The locale name in use ("" when none is set).
    static std::string localeName();
    // A stable identifier of this device (kept in the persistent folder once made).
    static std::string deviceUniqueIdentifier();
};

} // namespace Engine
