/*
 * Keeps the on/off value and the graphic's enabled state in step: the setters end in ShowGraphic,
 * and a click goes through SetIsOn.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (m_IsOn == on) return;
    SetIsOnWithoutNotify(on);
    // Called last, so listeners already see the new value and graphic.
    m_OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_Graphic.get()) g->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    m_Graphic = map.Map(m_Graphic.get());
}

} // namespace Engine
