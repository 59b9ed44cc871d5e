#pragma once
// Toggle: an on/off control; a click flips it. Its graphic (a check mark) is shown while it is on. Value
// changes call the listeners unless set without notifying.
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_IsOn; }
    // Notifies the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return m_OnValueChanged; }

    Graphic* graphic() const { return m_Graphic.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;

protected:
    void OnEnable() override { ShowGraphic(); }

private:
    void ShowGraphic();

    bool m_IsOn = true;
    Ref<Graphic> m_Graphic;
    UiEvent<bool> m_OnValueChanged;
};

} // namespace Engine
