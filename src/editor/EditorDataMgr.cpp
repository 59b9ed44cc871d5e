/*
 * Stores the show-all flag before announcing it, since the canvas's handler reads the flag back
 * instead of getting it as an argument.
 */
#include "editor/EditorDataMgr.h"

#include "core/event/EventSystem.h"

void EditorDataMgr::SetShowInit(bool b) {
    m_ShowInit = b;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::ShowInit);
}
