// SettingsFile: one JSON settings file of the package ("Settings/<name>" in the application data folder),
// read when made. A missing or unreadable file, or a value of the wrong kind, is logged by file and key only:
// settings may hold secrets, so their values never reach the log.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class SettingsFile {
public:
    explicit SettingsFile(std::string name);

    // The text of the key; empty when it is absent or not a text.
    std::string Text(std::string_view key) const;
    // The whole number of the key; `fallback` when it is absent or not a whole number.
    long Number(std::string_view key, long fallback) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    void WrongKind(std::string_view key, const char* kind) const;

    std::string m_Name;
    nlohmann::json m_Values = nlohmann::json::object();
};
