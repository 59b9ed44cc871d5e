/*
 * Lists the framework's attributes, start-up component, systems and built-in panels, so that
 * UIDataSystem can find the classes by their attributes.
 */
#include "services/ui/UITypes.h"

#include "services/ui/FloatMessagePanel.h"
#include "services/ui/MaskPanel.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UIRoot.h"

namespace Vantrel {

void RegisterUITypes(TypeList& list) {
    list.Add<UIPanelAttribute>();
    list.Add<PrefabComponentAttribute>();
    list.Add<UIDataComponent>();
    list.Add<UIDataAwakeSystem>();
    list.Add<UIDataDestroySystem>();
    list.Add<UIRoot>().With(PrefabComponentAttribute::For<UIRoot>());
    // Listing order counts: panels are registered in it, and the first record of an id wins.
    list.Add<MaskPanel>().With(UIPanelAttribute(UIID::MaskPanel, "MaskPanel", false, PanelShowMode::Pop));
    list.Add<FloatMessagePanel>().With(
        UIPanelAttribute(UIID::FloatMessagePanel, "FloatMessagePanel", false, PanelShowMode::Pop));
}

} // namespace Vantrel
