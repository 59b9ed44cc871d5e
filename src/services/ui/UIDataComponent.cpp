/*
 * Prepares the panel system when its component wakes. Types carrying a panel attribute fill
 * UIDataTable, types carrying a component attribute are registered for building layouts, and
 * PanelRequests is then connected to UIMgr. Destroying the current component disconnects it again.
 */
#include "services/ui/UIDataComponent.h"

#include "core/app/PanelRequests.h"
#include "core/system/AssemblySystem.h"
#include "engine/assets/PrefabAssets.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIDataTable.h"
#include "services/ui/UIMgr.h"
#include "services/ui/UIPanelAttribute.h"

namespace Vantrel {

void UIDataSystem::RegisterAllPanel() {
    for (const Type* type : AssemblySystem::S().GetTypes<UIPanelAttribute>())
        if (const auto* panel = type->GetAttribute<UIPanelAttribute>())
            UIDataTable::AddPanelData(panel->uiID, panel->path, panel->abMode, panel->showMode);
}

void UIDataSystem::RegisterLayoutComponents() {
    Engine::PrefabTypeRegistry& types = Engine::PrefabAssets::Current().types();
    for (const Type* type : AssemblySystem::S().GetTypes<PrefabComponentAttribute>())
        if (const auto* component = type->GetAttribute<PrefabComponentAttribute>())
            component->RegisterTo(types);
}

void UIDataAwakeSystem::Awake(UIDataComponent& self) {
    UIDataComponent::Instance = &self;
    // Set before the panels are registered, since PanelData takes its path pattern from here.
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    UIDataSystem::RegisterAllPanel();
    UIDataSystem::RegisterLayoutComponents();
    // Installed last, so requests arrive once both registrations are done. The handlers turn plain
    // int ids into UIID and fetch UIMgr at each call.
    PanelRequests::Install(
        [](int uiID, const EventParams& args) { UIMgr::S().OpenPanel(static_cast<UIID>(uiID), args); },
        [](int uiID) { UIMgr::S().ClosePanel(static_cast<UIID>(uiID)); }, [] { UIMgr::S().CloseAllPanel(); },
        [](int uiID, const EventParams& args) { UIMgr::S().OpenPanelTop(static_cast<UIID>(uiID), args); });
}

void UIDataDestroySystem::Destroy(UIDataComponent& self) {
    // If a newer component has taken over Instance, destroying the older one must not remove the
    // newer one's handlers.
    if (UIDataComponent::Instance != &self) return;
    UIDataComponent::Instance = nullptr;
    PanelRequests::Uninstall();
}

} // namespace Vantrel
