// HotFixMethod: a cross-binding method descriptor, naming one interpreted method without arguments that a
// game-side adaptor forwards a call to.
#pragma once

#include "services/hotfix/HotFixObject.h"

#include <optional>
#include <string>

namespace Vantrel {

class HotFixMethod {
public:
    explicit HotFixMethod(std::string name) : m_Name(std::move(name)) {}

    // Calls the method on the interpreted object: its first result as text, or nothing (logged) when the
    // class lacks it or it fails.
    std::optional<std::string> Invoke(const HotFixObject& instance) const;

private:
    std::string m_Name;
};

} // namespace Vantrel
