#include "minigames/drawline/DrawLineStarter.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "minigames/drawline/DrawLineSystem.h"
#include "services/ui/UIMgr.h"
#include "stage/input/SystemMgr.h"

bool StartDrawLineJump(const SubMissionTable::RowPtr&) {
    Vantrel::UIMgr& ui = Vantrel::UIMgr::S();
    ui.OpenPanel(Vantrel::UIID::DrawLinePanel);
    auto* panel = dynamic_cast<DrawLinePanel*>(ui.GetPanelLoaded(Vantrel::UIID::DrawLinePanel));
    if (!panel || !panel->gameObject()->activeInHierarchy()) {
        Vantrel::Log::E("DrawLineJump: the panel DrawLinePanel could not be opened");
        return false;
    }
    Engine::Transform* map = panel->transform()->Find("Map");
    if (!map || !DrawLineSystem::CanBuild(map->gameObject())) {
        Vantrel::Log::E("DrawLineJump: DrawLinePanel has no active \"Map\" with a cat and a line");
        ui.ClosePanel(Vantrel::UIID::DrawLinePanel);
        return false;
    }
    auto system = std::make_shared<DrawLineSystem>();
    system->mapGo = map->gameObject();
    SystemMgr::S().AddSystem(system);
    return true;
}
