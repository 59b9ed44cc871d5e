/*
 * Shows one message at a time: opening places the text below its rest position and starts a tween,
 * whose completion resets the text and closes the panel. m_EndVec holds the rest position, and
 * both a stopped and a finished rise return the text there.
 */
#include "services/ui/FloatMessagePanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

#include <optional>
#include <string>

namespace Vantrel {

namespace {

// any_cast matches exact types, so a string_view or a null char pointer gives nullopt.
std::optional<std::string> TextArgument(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value); text != nullptr && *text != nullptr)
        return std::string(*text);
    return std::nullopt;
}

} // namespace

void FloatMessagePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("m_MsgText", m_MsgText);
}

void FloatMessagePanel::OnPanelInit() {
    if (!m_MsgText) m_MsgText = GetComponentInChildren<Engine::Text>();
}

void FloatMessagePanel::OnPanelOpen(const std::vector<std::any>& args) {
    Engine::Text* text = m_MsgText.get();
    if (text == nullptr) return;
    // Must come before the position is read below. With rest at y 0, a rise interrupted at -50
    // would otherwise make -50 the new rest position.
    StopAnim();
    text->SetText("");
    if (args.empty()) return;
    const std::optional<std::string> message = TextArgument(args[0]);
    if (!message) {
        Log::W("FloatMessagePanel: the message is not a text");
        return;
    }
    text->SetText(*message);
    const Engine::Vec3 p = text->transform()->localPosition();
    m_EndVec = p;
    // A rest position of y 40 gives a start of y -60.
    m_StartVec = p + Engine::Vec3{0.0f, -kRise, 0.0f};
    text->transform()->SetLocalPosition(m_StartVec);
    PlayAnim();
}

void FloatMessagePanel::OnPanelClose() {
    StopAnim();
}

void FloatMessagePanel::StopAnim() {
    // Without a running rise m_EndVec may not have been set yet, and Reset would move the text to
    // it.
    if (!m_Rise.IsActive()) return;
    m_Rise.Kill();
    Reset();
}

// Needs m_MsgText and m_EndVec set; OnPanelOpen sees to both.
void FloatMessagePanel::PlayAnim() {
    Engine::Text* text = m_MsgText.get();
    m_Rise = Engine::Tweens::LocalMove(text->transform(), m_EndVec, m_AnimTime)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] {
                     Reset();
                     CloseSelfPanel();
                 });
}

void FloatMessagePanel::Reset() {
    if (Engine::Text* text = m_MsgText.get()) {
        text->transform()->SetLocalPosition(m_EndVec);
        text->SetText("");
    }
}

} // namespace Vantrel
