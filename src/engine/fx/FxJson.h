#pragma once
// Number fields of the effect and skeleton JSON formats. A number that the field's type cannot hold is
// refused like a field of the wrong kind (std::runtime_error naming the key), never converted.
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine::FxJson {

using Json = nlohmann::json;

[[noreturn]] inline void Refuse(const char* key, const char* why) {
    throw std::runtime_error(std::string("\"") + key + "\" " + why);
}

inline double Num(const Json& node, const char* key, double fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number()) Refuse(key, "is not a number");
    return it->get<double>();
}

// A number within float's range (infinities stay infinite).
inline float Float(const Json& value, const char* key) {
    if (!value.is_number()) Refuse(key, "is not a number");
    const double number = value.get<double>();
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        Refuse(key, "is out of range");
    return static_cast<float>(number);
}

inline float NumF(const Json& node, const char* key, float fallback) {
    auto it = node.find(key);
    return it == node.end() ? fallback : Float(*it, key);
}

// A whole number of [lowest, highest]; a fraction is cut towards zero.
template <class Int> Int Whole(const Json& node, const char* key, Int fallback) {
    const double number = std::trunc(Num(node, key, static_cast<double>(fallback)));
    if (!(number >= static_cast<double>(std::numeric_limits<Int>::lowest()) &&
          number <= static_cast<double>(std::numeric_limits<Int>::max())))
        Refuse(key, "is out of range");
    return static_cast<Int>(number);
}

} // namespace Engine::FxJson
