#pragma once
// Translation helpers for text widgets.
#include "engine/Text.h"

#include <string>
#include <vector>

namespace Vantrel {

class TextExtension {
public:
    // Adds a new AutoTranslation to the widget's object showing `key` formatted with `m_Values`.
    static Engine::Text& SetTranText(Engine::Text& text, std::string key, std::vector<std::string> m_Values);
};

} // namespace Vantrel
