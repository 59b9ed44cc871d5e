#pragma once
// CutOut: placed on a graphic inside a Mask, it removes the graphic's shape from the mask, so what the mask
// draws after it leaves a hole there (a darkening layer with holes over highlighted controls). It can follow
// a target rectangle, once when set or enabled and again after every frame's updates.
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace Engine {

class CutOut : public Behaviour {
public:
    static constexpr bool kNeedsRectTransform = true;

    RectTransform* fitTarget() const { return m_FitTarget.get(); }
    // Sets the rectangle to follow and fits to it at once.
    void SetFitTarget(RectTransform* target);
    bool fitOnLateUpdate() const { return m_FitOnLateUpdate; }
    void SetFitOnLateUpdate(bool follow) { m_FitOnLateUpdate = follow; }
    // Only the cut-out's own children see the hole; later siblings are drawn whole.
    bool onlyForChildren() const { return m_OnlyForChildren; }
    void SetOnlyForChildren(bool only) { m_OnlyForChildren = only; }
    // Whether the cut-out's own graphic is drawn too.
    bool showUnmaskGraphic() const { return m_ShowUnmaskGraphic; }
    void SetShowUnmaskGraphic(bool show) { m_ShowUnmaskGraphic = show; }

    // Takes the target's pivot, world position, rotation, scale (relative to the parent) and size.
    void FitTarget();

    void OnCloned(const CloneMap& map) override { m_FitTarget = map.Map(m_FitTarget.get()); }

protected:
    void OnEnable() override { FitTarget(); }
    void LateUpdate() override {
        if (m_FitOnLateUpdate) FitTarget();
    }

private:
    Ref<RectTransform> m_FitTarget;
    bool m_FitOnLateUpdate = false;
    bool m_OnlyForChildren = false;
    bool m_ShowUnmaskGraphic = false;
};

} // namespace Engine
