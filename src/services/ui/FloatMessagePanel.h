// FloatMessagePanel: a short message that rises 100 units in 2 seconds and then closes its panel. Openers
// pass the text already translated.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/tween/Tween.h"
#include "services/ui/AbstractPanel.h"

namespace Vantrel {

class FloatMessagePanel : public AbstractPanel {
public:
    static constexpr float kRise = 100.0f;

    void LayoutFields(Engine::PrefabFields& fields) override;

    // Takes the first text widget below the panel when the layout set none.
    void OnPanelInit() override;
    // Empties the text; with a text argument shows it 100 units below its resting place and lets it rise.
    // A rise still running is stopped first and its text put back at rest, so every message rises to the
    // same place.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops a rise still running and puts the text back at rest.
    void OnPanelClose() override;

    Engine::Text* msgText() const { return m_MsgText.get(); }

    Engine::Vec3 m_StartVec;
    Engine::Vec3 m_EndVec;
    float m_AnimTime = 2.0f;

private:
    void PlayAnim();
    void StopAnim();
    void Reset();

    Engine::Ref<Engine::Text> m_MsgText;
    Engine::Tween m_Rise;
};

} // namespace Vantrel
