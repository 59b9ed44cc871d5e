#pragma once
// LanguagePanel: the title's language choice between English and Simplified Chinese. One label is in view
// at a time; the arrows slide the other in and switch the game's language.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Transform;
}

class LanguagePanel : public Vantrel::AbstractPanel {
public:
    static constexpr float kSlideTime = 0.2f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the close button and the two arrows; animX := 300.
    void OnPanelInit() override;
    // Shows the current language's label and the arrow to the other one, without animation.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // true: on to Simplified Chinese; false: back to English.
    void OnClickRight(bool b);
    void OnClickClose();

    float animX = 0;

protected:
    void OnDestroy() override;

private:
    void Place(bool chinese, bool animate);

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> Left18Btn;
    Engine::Ref<Engine::Button> Right18Btn;
    Engine::Transform* englishTrans = nullptr;
    Engine::Transform* chineseTrans = nullptr;
};
