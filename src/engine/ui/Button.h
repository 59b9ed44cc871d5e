#pragma once
// Button: calls its click listeners when a press and release on it (or its children) make a click, while it
// is interactable.
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> m_OnClick;
};

} // namespace Engine
