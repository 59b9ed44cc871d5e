/*
 * Fills the type list with the guide's classes, attaching to each overlay the panel attribute that
 * ties it to a UIID and to each layout component the attribute made for its type. The two
 * templates keep those attributes uniform, so a new overlay or component needs one line in
 * RegisterGuideTypes.
 */
#include "guide/GuideTypes.h"

#include "guide/GuideComponent.h"
#include "guide/components/CircleClip.h"
#include "guide/components/GuideHighlightMask.h"
#include "guide/components/HoleMgr.h"
#include "guide/components/SquareClip.h"
#include "guide/panels/GuideHandPanel.h"
#include "guide/panels/GuideTipPanel.h"
#include "guide/panels/UIClipPanel.h"
#include "guide/panels/UIUnmaskPanel.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIPanelAttribute.h"

using Vantrel::PanelShowMode;
using Vantrel::UIID;

namespace {

// An overlay whose layout of the same name loads from the built-in panels folder and that shows as a pop-up.
template <class Panel> void AddOverlay(Vantrel::TypeList& list, UIID id) {
    // The short class name doubles as the layout name, so renaming a panel class also changes the
    // layout it asks for.
    list.Add<Panel>().With(
        Vantrel::UIPanelAttribute(id, Vantrel::ShortTypeName<Panel>(), false, PanelShowMode::Pop));
}

// A component class layouts can name.
template <class T> void AddLayoutComponent(Vantrel::TypeList& list) {
    list.Add<T>().With(Vantrel::PrefabComponentAttribute::For<T>());
}

} // namespace

void RegisterGuideTypes(Vantrel::TypeList& list) {
    list.Add<GuideComponent>();
    list.Add<GuideAwakeSystem>();
    list.Add<GuideDestroySystem>();
    // The class and the id are given separately and nothing here compares them, so each pair has
    // to be kept matching by hand.
    AddOverlay<GuideHandPanel>(list, UIID::GuideHandPanel);
    AddOverlay<GuideTipPanel>(list, UIID::GuideTipPanel);
    AddOverlay<UIClipPanel>(list, UIID::UIClipPanel);
    AddOverlay<UIUnmaskPanel>(list, UIID::UIUnmaskPanel);
    AddLayoutComponent<HoleMgr>(list);
    AddLayoutComponent<CircleClip>(list);
    AddLayoutComponent<SquareClip>(list);
    AddLayoutComponent<GuideHighlightMask>(list);
}
