#pragma once
// Shows the language-table text of its key in the text widget of its scene object, and shows it again each
// time the tables of a newly chosen language have finished loading.
#include "core/event/EventSystem.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantrel {

class AutoTranslation : public Engine::Behaviour {
public:
    AutoTranslation() = default;
    // A copy is not registered; it registers when its own object is created.
    AutoTranslation(const AutoTranslation& other);
    AutoTranslation& operator=(const AutoTranslation&) = delete;

    // The text of m_Key (formatted with m_Value when set) in m_Text; an unset key or a missing language
    // table shows the empty text.
    void Translate();
    void SetKey(std::string key);
    void SetKeyValue(std::string key, std::vector<std::string> value);
    // Translates every AutoTranslation on an active scene object below the UI root (none without one).
    static void ReTranslationAll();
    void OnLanguageTableSwitchFinish(int key, const EventParams& param);

    void OnCloned(const Engine::CloneMap& map) override;

    // The language-table key; empty: unset.
    std::string m_Key;
    // The text widget; the one on the same object when not set.
    Engine::Ref<Engine::Text> m_Text;
    // Values for the "{0}", "{1}", ... placeholders of the text, or none.
    std::optional<std::vector<std::string>> m_Value;
    bool reigstered = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vantrel
