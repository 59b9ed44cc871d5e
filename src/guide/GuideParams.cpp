/*
 * Reads texts and numbers out of a guide parameter list; both number readers share ParseNumber,
 * which gets its text from ParamText.
 */
#include "guide/GuideParams.h"

#include "core/log/Log.h"

#include <charconv>

namespace {

template <class T> T ParseNumber(const GuideParams& param, std::size_t index, T fallback) {
    const std::string* text = ParamText(param, index);
    if (text == nullptr) return fallback;
    T value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be used up: "3.5" read as an int stops at the dot and gives the
    // fallback.
    if (error == std::errc() && end == text->data() + text->size()) return value;
    Vantrel::Log::E("Guide parameter is not a number: {0}", *text);
    return fallback;
}

} // namespace

const std::string* ParamText(const GuideParams& param, std::size_t index) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    return index < param.size() ? std::any_cast<std::string>(&param[index]) : nullptr;
}

int ParamInt(const GuideParams& param, std::size_t index, int fallback) {
    return ParseNumber(param, index, fallback);
}

float ParamFloat(const GuideParams& param, std::size_t index, float fallback) {
    return ParseNumber(param, index, fallback);
}
