/*
 * Parses the file once on construction and answers lookups from memory. Text and Number both go
 * through Find and then check the kind, so a bad value costs only its own key. After a failed read
 * or parse the values stay an empty object, and each lookup gives its default.
 */
#include "frontend/SettingsFile.h"

#include "core/log/Log.h"
#include "core/utility/TextFile.h"
#include "engine/Paths.h"

#include <filesystem>
#include <system_error>

SettingsFile::SettingsFile(std::string name) : m_Name(std::move(name)) {
    const std::filesystem::path path = std::filesystem::path(Engine::Paths::dataPath()) / "Settings" / m_Name;
    std::string text;
    try {
        text = Vantrel::ReadTextFile(path);
    } catch (const std::system_error&) {
        Vantrel::Log::W("Settings file missing: Settings/{0}", m_Name);
        return;
    }
    // With exceptions off, broken text gives a discarded value, which is not an object either, so
    // one test covers it and valid JSON such as an array.
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        Vantrel::Log::E("Settings file unreadable (not a JSON object): Settings/{0}", m_Name);
        return;
    }
    m_Values = std::move(values);
}

const nlohmann::json* SettingsFile::Find(std::string_view key) const {
    const auto it = m_Values.find(key);
    // An explicit null counts as absent, so it is not logged as a wrong kind.
    return it == m_Values.end() || it->is_null() ? nullptr : &*it;
}

void SettingsFile::WrongKind(std::string_view key, const char* kind) const {
    Vantrel::Log::E("Settings/{0}: \"{1}\" is not {2}; ignored", m_Name, key, kind);
}

std::string SettingsFile::Text(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return {};
    if (!value->is_string()) {
        WrongKind(key, "a text");
        return {};
    }
    return value->get<std::string>();
}

long SettingsFile::Number(std::string_view key, long fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    // 25 passes; 25.0 and "25" are refused.
    if (!value->is_number_integer()) {
        WrongKind(key, "a whole number");
        return fallback;
    }
    return value->get<long>();
}
