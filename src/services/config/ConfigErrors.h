#pragma once
// Errors of the configuration tables: a lookup by a missing id, and table content that breaks its rules.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel {

class ConfigNotFoundException : public std::runtime_error {
public:
    ConfigNotFoundException(std::string_view rowClass, int32_t id);
};

class ConfigDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vantrel
