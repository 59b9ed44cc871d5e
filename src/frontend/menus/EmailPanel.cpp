/*
 * Hands the typed text to the mail helper and closes the surrounding rating panel by its id, as
 * this box is part of that panel. Its listeners are bound in OnPanelInit, which the rating panel's
 * own init sets off.
 */
#include "frontend/menus/EmailPanel.h"

#include "core/log/Log.h"
#include "frontend/SendEmailHelper.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/ui/UIMgr.h"

#include <exception>
#include <string>

void EmailPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("message_Input", message_Input);
    fields.Reference("sendBtn", sendBtn);
    fields.Reference("closeBtn", closeBtn);
}

void EmailPanel::OnPanelInit() {
    if (sendBtn) sendBtn->onClick().AddListener([this] { OnClickSend(); });
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickExit(); });
}

void EmailPanel::OnClickSend() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    try {
        SendEmailHelper::SendEmail(kSubject, message_Input ? message_Input->text() : std::string());
    } catch (const std::exception& e) {
        Vantrel::Log::E(e);
        // Skips the close below, so the typed text stays in the field for another try.
        return;
    }
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::EvaluatePanel);
}

void EmailPanel::OnClickExit() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::EvaluatePanel);
}
