#include "guide/GuideTypes.h"

#include "guide/GuideComponent.h"
#include "guide/panels/GuideHandPanel.h"
#include "guide/panels/GuideTipPanel.h"
#include "guide/panels/UIClipPanel.h"
#include "guide/panels/UIUnmaskPanel.h"
#include "services/ui/UIPanelAttribute.h"

using Vantrel::PanelShowMode;
using Vantrel::UIID;

namespace {

// An overlay whose layout of the same name loads from the built-in panels folder and that shows as a pop-up.
template <class Panel> void AddOverlay(Vantrel::TypeList& list, UIID id) {
    list.Add<Panel>().With(
        Vantrel::UIPanelAttribute(id, Vantrel::ShortTypeName<Panel>(), false, PanelShowMode::Pop));
}

} // namespace

void RegisterGuideTypes(Vantrel::TypeList& list) {
    list.Add<GuideComponent>();
    list.Add<GuideAwakeSystem>();
    list.Add<GuideDestroySystem>();
    AddOverlay<GuideHandPanel>(list, UIID::GuideHandPanel);
    AddOverlay<GuideTipPanel>(list, UIID::GuideTipPanel);
    AddOverlay<UIClipPanel>(list, UIID::UIClipPanel);
    AddOverlay<UIUnmaskPanel>(list, UIID::UIUnmaskPanel);
}
