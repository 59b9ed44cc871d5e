#include "stage/panels/StagePanelTypes.h"

#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIPanelAttribute.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"

void RegisterStagePanelTypes(Vantrel::TypeList& list) {
    list.Add<GamingPanel>().With(Vantrel::UIPanelAttribute(Vantrel::UIID::GamingPanel, "GamingPanel", true,
                                                           Vantrel::PanelShowMode::Normal));
    list.Add<SceneGroup>().With(Vantrel::PrefabComponentAttribute::For<SceneGroup>());
}
