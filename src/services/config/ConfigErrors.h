#pragma once
// Errors of the configuration tables: a lookup by a missing id, and table content that breaks its rules.
#include "core/utility/Exceptions.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel {

class ConfigNotFoundException : public TracedError {
public:
    ConfigNotFoundException(std::string_view rowClass, int32_t id,
                            SourceLocation where = SourceLocation::current());
};

class ConfigDataError : public TracedError {
public:
    using TracedError::TracedError;
};

} // namespace Vantrel
