/*
 * Turns ShowTip events into a message on one text line, so senders need no pointer to the panel.
 * At most one timer is pending, and its ID also tells whether the line is currently away from its
 * resting place.
 */
#include "editor/TipPanel.h"

#include "core/timer/Timer.h"
#include "engine/GameObject.h"

#include <utility>

void TipPanel::Send(std::string text) {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::ShowTip, {std::move(text)});
}

void TipPanel::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_MsgText", m_MsgText);
    fields.Property<float>(
        "m_AnimTime", [this] { return m_AnimTime; }, [this](float seconds) { m_AnimTime = seconds; });
}

void TipPanel::Awake() {
    if (!m_MsgText) m_MsgText = gameObject()->GetComponentInChildren<Engine::Text>(true);
}

void TipPanel::OnEnable() {
    Vantrel::EventSystem::S().Register(Vantrel::GEID::ShowTip, this, &TipPanel::OnPanelOpen);
}

void TipPanel::OnDisable() {
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::ShowTip, this, &TipPanel::OnPanelOpen);
}

void TipPanel::OnPanelOpen(int, const Vantrel::EventParams& args) {
    Engine::Text* line = m_MsgText.get();
    if (!line) return;
    // An event without a string only blanks the line; a timer already running still restores the
    // position.
    line->SetText("");
    const std::string* text = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    if (!text) return;
    line->SetText(*text);
    // A message that replaces one still shown keeps the first resting place and shows for its full time.
    if (m_TimerId != -1) {
        // Left running, the old timer would clear the new message early.
        Vantrel::Timer::S().Cancel(m_TimerId);
    } else {
        m_EndVec = line->transform()->localPosition();
    }
    // From a resting height of 20 the line shows at -80; taking -80 as the rest for the next
    // message would sink it to -180.
    m_StartVec = m_EndVec - Engine::Vec3{0.0f, kDrop, 0.0f};
    line->transform()->SetLocalPosition(m_StartVec);
    m_TimerId = Vantrel::Timer::S().Post2Really(
        this,
        [self = Engine::Ref<TipPanel>(this)](int) {
            TipPanel* tip = self.get();
            if (!tip) return;
            tip->m_TimerId = -1;
            if (Engine::Text* shown = tip->m_MsgText.get()) {
                shown->transform()->SetLocalPosition(tip->m_EndVec);
                shown->SetText("");
            }
        },
        m_AnimTime);
}
