/*
 * Fills the tip bubble and places it in stages, as far as the arguments reach: the text, then the
 * plain offset, then the height of a target. An early return keeps the last placement made.
 * TargetHeight supplies the final stage by converting the target's position into the space of the
 * panel that holds it.
 */
#include "guide/panels/GuideTipPanel.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "guide/components/GuideCamera.h"
#include "guide/panels/GuideOverlayArgs.h"

void GuideTipPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("tipText", m_TipText);
}

void GuideTipPanel::OnPanelOpen(const std::vector<std::any>& args) {
    transform()->SetLocalPosition({0.0f, 0.0f, -1000.0f});
    Engine::Text* text = m_TipText.get();
    if (args.empty() || text == nullptr) return;
    if (const std::string* tip = ParamText(args, 0)) text->SetText(*tip);
    Engine::Transform* parent = text->transform()->parent();
    Engine::Transform* bubble = parent ? parent->parent() : nullptr;
    if (bubble == nullptr) return;
    const Engine::Vec2 offset = GuideOverlayArgs::Offset(args, 1);
    // This is also the fallback position when the finder or its node is missing.
    if (args.size() > 1) bubble->SetLocalPosition({offset.x, offset.y, 0.0f});
    if (args.size() <= 2) return;
    m_Finder = GuideOverlayArgs::Finder(args, 2);
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (node == nullptr) return;
    const std::optional<float> height = TargetHeight(*node);
    if (!height) return;
    // Only the height follows the target: a height of 120 with the offset "30|-40" puts the bubble
    // at (30, 80).
    bubble->SetLocalPosition({offset.x, *height + offset.y, 0.0f});
}

std::optional<float> GuideTipPanel::TargetHeight(const Engine::Transform& node) const {
    const Engine::Transform* top = &node;
    // The climb starts at the node itself, so a target that is a panel's root counts as its own
    // panel.
    while (top != nullptr && top->gameObject()->GetComponent<Vantrel::AbstractPanel>() == nullptr)
        top = top->parent();
    if (top == nullptr) return std::nullopt;
    const Engine::Vec2 screen = GuideCamera::WorldToScreen(node.position());
    Engine::Vec2 local;
    // When the screen point cannot be converted, the node's height within its own parent stands
    // in.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            top->gameObject()->rectTransform(), screen, GuideCamera::UICamera(), local))
        return node.localPosition().y;
    return local.y;
}
