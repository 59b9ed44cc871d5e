/*
 * Passes a click of button 0 on to the listeners if the control is interactable at that moment.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    m_OnClick.Invoke();
}

} // namespace Engine
