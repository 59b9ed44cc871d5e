/*
 * Binds the exit button once at init and leaves the screen through the UI manager.
 */
#include "frontend/menus/CheerPanel.h"

#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/ui/UIMgr.h"

#include <string>

void CheerPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("exitBtn", exitBtn);
}

void CheerPanel::OnPanelInit() {
    if (exitBtn) exitBtn->onClick().AddListener([this] { OnClickExit(); });
}

void CheerPanel::OnClickExit() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    // Closing comes first; in the other order the title panel would be closed along with the rest.
    Vantrel::UIMgr::S().CloseAllPanel();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::StandbyPanel);
}
