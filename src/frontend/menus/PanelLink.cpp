/*
 * Turns a button click into one call to the panel manager. The layout fills in the id and the
 * flag, Awake attaches the listener, and OnClick reads both fields at the click, so a later change
 * to them takes effect.
 */
#include "frontend/menus/PanelLink.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/ui/UIMgr.h"

#include <string>

void PanelLink::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field<int>("uiID", uiID);
    fields.Field<bool>("close", close);
}

void PanelLink::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    // Without a button nothing is bound, and only a direct call to OnClick works the link.
    if (!button) {
        Vantrel::Log::W("PanelLink on {0} has no button", name());
        return;
    }
    button->onClick().AddListener([this] { OnClick(); });
}

void PanelLink::OnClick() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    const auto id = static_cast<Vantrel::UIID>(uiID);
    if (close)
        Vantrel::UIMgr::S().ClosePanel(id);
    else
        Vantrel::UIMgr::S().OpenPanel(id);
}
