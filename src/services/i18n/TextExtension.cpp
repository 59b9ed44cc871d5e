/*
 * Attaches an AutoTranslation to a text widget's object and hands the same widget back, so that
 * calls can be chained.
 */
#include "services/i18n/TextExtension.h"

#include "engine/GameObject.h"
#include "services/i18n/AutoTranslation.h"

namespace Vantrel {

Engine::Text& TextExtension::SetTranText(Engine::Text& text, std::string key,
                                         std::vector<std::string> m_Values) {
    text.gameObject()->AddComponent<AutoTranslation>()->SetKeyValue(std::move(key), std::move(m_Values));
    return text;
}

} // namespace Vantrel
