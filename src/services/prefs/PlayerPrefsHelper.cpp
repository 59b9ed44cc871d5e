/*
 * Maps typed preferences onto the float and text slots of the App's store, which is fetched anew
 * for each call and never kept here. Bools travel as floats and ints as text, so each getter must
 * read the slot its setter writes.
 */
#include "services/prefs/PlayerPrefsHelper.h"

#include "engine/App.h"
#include "engine/Prefs.h"

#include <charconv>
#include <string>

namespace Vantrel {
namespace {

Engine::Prefs& Store() {
    return Engine::App::Get().prefs();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Decimal text with optional surrounding blanks and a leading sign.
bool ParseInt32(std::string_view text, int& value) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a leading "-" but no "+", so the plus is removed here; without the second
    // check "+-5" would then pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and fails, as does "2147483648",
    // which is out of range.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool PlayerPrefsHelper::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetFloat(key, 0.0f) == 1.0f || defaultValue;
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
    int value = 0;
    // The default is returned separately because a failed parse may already have written to value,
    // as "12a" leaves 12 there.
    return ParseInt32(Store().GetString(key, ""), value) ? value : defaultValue;
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void PlayerPrefsHelper::SetBool(std::string_view key, bool value) {
    Store().SetFloat(key, value ? 1.0f : 0.0f);
}

void PlayerPrefsHelper::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void PlayerPrefsHelper::SetInt(std::string_view key, int value) {
    // Text keeps large numbers exact; as a float, 16777217 would come back as 16777216.
    Store().SetString(key, std::to_string(value));
}

} // namespace Vantrel
