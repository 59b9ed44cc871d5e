#pragma once
// CanvasGroup: alpha applied to its object and everything below it, and whether that subtree takes pointer
// input (blocksRaycasts) and lets its controls be used (interactable).
#include "engine/Behaviour.h"
#include "engine/Graphic.h"

namespace Engine {

class CanvasGroup : public Behaviour, public RenderScope {
public:
    static constexpr bool kNeedsRectTransform = true;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    // Groups above this one no longer count for its subtree.
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

    void BeginScope(RenderContext& context) override;
    void EndScope(RenderContext& context) override;

    // What the groups at and above `object` say: whether every one lets raycasts through / allows
    // interaction. Disabled groups are skipped.
    static bool GroupsBlockRaycasts(const GameObject* object);
    static bool GroupsAllowInteraction(const GameObject* object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
    bool m_Pushed = false;
};

} // namespace Engine
