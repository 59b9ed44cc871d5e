// EmailPanel: the feedback box inside the rating panel. Its send button mails the typed text to the
// developers and closes the rating panel; its close button closes the rating panel unsent.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/ui/AbstractPanel.h"

class EmailPanel : public Vantrel::AbstractPanel {
public:
    static constexpr const char* kSubject = "Quorvane_Tirra";

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds sendBtn to OnClickSend and closeBtn to OnClickExit.
    void OnPanelInit() override;
    // Plays the click sound and sends the text (empty or not) as the mail's body; once the server has taken
    // it, closes the rating panel. A mail that cannot be sent is logged and everything stays open.
    void OnClickSend();
    // Plays the click sound and closes the rating panel.
    void OnClickExit();

    Engine::Ref<Engine::InputField> message_Input;
    Engine::Ref<Engine::Button> sendBtn;
    Engine::Ref<Engine::Button> closeBtn;
};
