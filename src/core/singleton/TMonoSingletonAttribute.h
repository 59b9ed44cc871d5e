// TMonoSingletonAttribute: a class tag naming where a component manager's scene object would live. Nothing
// carries or reads it; it is kept with the singleton kit.
#pragma once

#include "core/system/BaseAttribute.h"

#include <string>
#include <utility>

namespace Vantrel {

class TMonoSingletonAttribute : public BaseAttribute {
public:
    explicit TMonoSingletonAttribute(std::string relativePath) : m_AbsolutePath(std::move(relativePath)) {}

    const std::string& AbsolutePath() const { return m_AbsolutePath; }

private:
    std::string m_AbsolutePath;
};

} // namespace Vantrel
