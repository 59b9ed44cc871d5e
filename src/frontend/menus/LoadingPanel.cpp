/*
 * Silences the BGM track when the loading screen is closed.
 */
#include "frontend/menus/LoadingPanel.h"

#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"

void LoadingPanel::OnPanelClose() {
    Vantrel::AudioMgr::S().Stop(AudioDefine::BGM);
}
