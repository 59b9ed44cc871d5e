/*
 * Looks up a key in the language table, fills in its values and writes the result to a text
 * widget. Waking, a changed key, the table-switch event and ReTranslationAll all end in Translate,
 * which starts from the stored key and values each time and so can be repeated. The event
 * registration lasts from Awake to OnDestroy.
 */
#include "services/i18n/AutoTranslation.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "services/config/tables/LanguageTable.h"
#include "services/ui/UIRoot.h"

namespace Vantrel {

AutoTranslation::AutoTranslation(const AutoTranslation& other)
    : Engine::Behaviour(other), m_Key(other.m_Key), m_Text(other.m_Text), m_Value(other.m_Value) {
}

void AutoTranslation::Awake() {
    Translate();
    // The flag keeps registration and removal paired, however often Awake or OnDestroy runs.
    if (!reigstered) {
        reigstered = true;
        EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, this,
                                  &AutoTranslation::OnLanguageTableSwitchFinish);
    }
}

void AutoTranslation::OnDestroy() {
    if (!reigstered) return;
    reigstered = false;
    EventSystem::S().UnRegister(EngineEventID::OnLanguageTableSwitchFinish, this,
                                &AutoTranslation::OnLanguageTableSwitchFinish);
}

void AutoTranslation::Translate() {
    if (!m_Text) m_Text = GetComponent<Engine::Text>();
    if (!m_Text) {
        Log::E("Not Find Text Componment On:" + name());
        return;
    }
    const auto table = LanguageTable::S();
    std::string text = table && !m_Key.empty() ? table->GetValueByKey(m_Key) : std::string();
    if (m_Value) {
        const std::vector<FormatArg> args(m_Value->begin(), m_Value->end());
        try {
            // With the values {"5"}, "{0} coins" becomes "5 coins".
            text = FormatList(text, args);
        } catch (const FormatError& error) {
            // The throw came before the assignment, so the unformatted text is still shown.
            Log::E("AutoTranslation cannot format {0}: {1}", m_Key, error.what());
        }
    }
    m_Text->SetText(std::move(text));
}

// Values from an earlier SetKeyValue stay and are applied to the new key's text too.
void AutoTranslation::SetKey(std::string key) {
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, std::vector<std::string> value) {
    m_Key = std::move(key);
    m_Value = std::move(value);
    Translate();
}

void AutoTranslation::ReTranslationAll() {
    const UIRoot* root = Engine::FindObjectOfType<UIRoot>();
    if (root == nullptr) return;
    for (AutoTranslation* translation : root->gameObject()->GetComponentsInChildren<AutoTranslation>(false))
        translation->Translate();
}

void AutoTranslation::OnLanguageTableSwitchFinish(int, const EventParams&) {
    Translate();
}

void AutoTranslation::OnCloned(const Engine::CloneMap& map) {
    // The copy constructor took over the original's widget; this exchanges it for the clone's
    // counterpart.
    m_Text = map.Map(m_Text.get());
}

} // namespace Vantrel
