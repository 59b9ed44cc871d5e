/*
 * Keeps typed settings in a map that mirrors one JSON file. The constructor fills the map, getters
 * read only the map, and each change ends in Save, which rewrites the whole file from it. Entries
 * the constructor skipped are therefore gone from the file after the next successful save. Each
 * entry stores its type name beside its value, so ints and floats stay distinct across a restart.
 */
#include "engine/Prefs.h"

#include "engine/Console.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {

// Tests the range before narrowing; call it only on integers. Numbers held as unsigned are
// compared as unsigned, since one above the int64 limit would not survive the signed path. With a
// 32-bit int, 3000000000 is refused because the maximum is 2147483647.
template <class Int> bool Fits(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<Int>::lowest() && number <= std::numeric_limits<Int>::max();
}

// A finite double beyond the float range, such as 1e39, has no defined conversion to float, so it
// must be refused before get<float>.
bool FitsFloat(const nlohmann::json& value) {
    const double number = value.get<double>();
    return !std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max();
}

} // namespace

Prefs::Prefs(std::filesystem::path file) : m_File(std::move(file)) {
    std::error_code ec;
    // A missing file leaves the store empty without a warning.
    if (!std::filesystem::exists(m_File, ec)) return;
    std::ifstream in(m_File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value; a file that cannot be opened yields
    // empty text and ends the same way.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        ConsoleWrite(ConsoleLevel::Warning,
                     "Preferences file unreadable, starting empty: " + m_File.string());
        return;
    }
    for (auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) continue;
        const auto& type = entry["type"];
        const auto& value = entry["value"];
        // A number its type cannot hold is skipped like a value of the wrong kind.
        if (type == "int" && value.is_number_integer() && Fits<int>(value))
            m_Values[key] = value.get<int>();
        else if (type == "float" && value.is_number() && FitsFloat(value))
            m_Values[key] = value.get<float>();
        else if (type == "string" && value.is_string())
            m_Values[key] = value.get<std::string>();
    }
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_Values.find(key);
    return it != m_Values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                           : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_Values.find(key);
    return it != m_Values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                             : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_Values.find(key);
    return it != m_Values.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// True for a value of any type, so GetInt can still return its default for a key that exists.
bool Prefs::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return;
    m_Values.erase(it);
    Save();
}

void Prefs::DeleteAll() {
    m_Values.clear();
    Save();
}

// Replaces value and type together, so SetFloat on an int key makes GetInt return its default. The
// map keeps the change even when Save fails.
void Prefs::Set(std::string_view key, Value value) {
    auto it = m_Values.find(key);
    if (it != m_Values.end())
        it->second = std::move(value);
    else
        m_Values.emplace(std::string(key), std::move(value));
    Save();
}

bool Prefs::Save() {
    // Starting from an object makes an empty store write {} instead of null, which the constructor
    // would reject as unreadable.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : m_Values) {
        nlohmann::json entry;
        if (std::holds_alternative<int>(value)) {
            entry["type"] = "int";
            entry["value"] = std::get<int>(value);
        } else if (std::holds_alternative<float>(value)) {
            entry["type"] = "float";
            entry["value"] = std::get<float>(value);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        values[key] = std::move(entry);
    }
    nlohmann::json doc{{"values", std::move(values)}};
    // Invalid UTF-8 in a string is replaced instead of making dump throw.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code ec;
    if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), ec);
    std::filesystem::path temp = m_File;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename. The old file stays untouched until
        // the full text has been written and flushed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            ConsoleWrite(ConsoleLevel::Error, "Preferences could not be written: " + m_File.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, m_File, ec);
    if (ec) {
        ConsoleWrite(ConsoleLevel::Error,
                     "Preferences could not be written: " + m_File.string() + " (" + ec.message() + ")");
        // Overwrites ec, so the message above must be built first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace Engine
