/*
 * Reads the locale from the environment, maps it to a language, and keeps a random device id in a
 * file. systemLanguage() feeds localeName() into LanguageFromLocale(), which depends on its
 * argument alone.
 */
#include "engine/SystemInfo.h"

#include "engine/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace Engine {

std::string SystemInfo::localeName() {
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to the
    // next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

SystemLanguage SystemInfo::systemLanguage() {
    return LanguageFromLocale(localeName());
}

SystemLanguage SystemInfo::LanguageFromLocale(std::string_view locale) {
    std::string lower;
    for (char c : locale)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Splits at the first separator: "zh_TW.UTF-8" gives lang "zh" and rest "tw.utf-8". With no
    // separator, as in "C", substr takes the whole string and rest is empty.
    const std::size_t end = lower.find_first_of("_-.@");
    const std::string lang = lower.substr(0, end);
    const std::string rest = end == std::string::npos ? "" : lower.substr(end + 1);
    if (lang == "zh") {
        // Matches region or script, so "zh-Hant-HK" is traditional. Other Chinese locales,
        // including a bare "zh", count as simplified.
        const bool traditional = rest.starts_with("tw") || rest.starts_with("hk") || rest.starts_with("mo") ||
                                 rest.starts_with("hant");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"es", SystemLanguage::Spanish},
        {"pt", SystemLanguage::Portuguese}, {"it", SystemLanguage::Italian},
        {"ru", SystemLanguage::Russian},    {"ar", SystemLanguage::Arabic},
        {"th", SystemLanguage::Thai},       {"vi", SystemLanguage::Vietnamese},
        {"id", SystemLanguage::Indonesian}, {"tr", SystemLanguage::Turkish},
    };
    for (const auto& [code, language] : table)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    const std::string folder = Paths::persistentDataPath();
    const std::filesystem::path file = std::filesystem::path(folder.empty() ? "." : folder) / "device_id";
    {
        // The inner scope closes the file before it is opened for writing below.
        std::ifstream in(file);
        std::string id;
        // Only exactly 32 hex digits are accepted; a missing, shortened or altered file leads to a
        // new id.
        if (in >> id && id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            }))
            return id;
    }
    std::random_device device;
    std::ostringstream hex;
    for (int i = 0; i < 4; ++i) {
        // The width applies to one output only, so it is set for each number. Padding keeps
        // leading zeros: 0x1a2b prints as 00001a2b, and four numbers give 32 digits.
        hex.width(8);
        hex.fill('0');
        hex << std::hex << device();
    }
    const std::string id = hex.str();
    std::error_code ec;
    // With an error_code a failure does not throw, and the id is returned whether or not it could
    // be stored.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file) << id;
    return id;
}

} // namespace Engine
