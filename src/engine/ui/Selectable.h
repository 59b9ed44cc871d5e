#pragma once
// Selectable: base of the controls (button, toggle, slider, dropdown, input field): whether it can be used
// now (its own interactable flag and the canvas groups above it), and the graphic that shows it.
#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

namespace Engine {

class Selectable : public Behaviour {
public:
    static constexpr bool kNeedsRectTransform = true;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Active, enabled, interactable and allowed by every canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return m_TargetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

    void OnCloned(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
};

} // namespace Engine
