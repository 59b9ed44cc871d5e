/*
 * Fills the type list with the front end's classes, so that code knowing a class only by name or
 * by base can find and create it. ADComponent does so for its adapter: it looks the settings'
 * class name up and creates the result as a BaseADAdapter. Services come first, then the panels
 * and the items used in them. What is chained to an entry, a base or an attribute, is what sets it
 * apart from a plain type.
 */
#include "frontend/FrontendTypes.h"

#include "frontend/ads/ADComponent.h"
#include "frontend/ads/MaxAdsAdapter.h"
#include "frontend/analytics/AdjustAnalysisAdapter.h"
#include "frontend/analytics/DataAnalysisAttribute.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/analytics/FirebaseAnalysisAdapter.h"
#include "frontend/menus/ChapterChoicePanel.h"
#include "frontend/menus/ChapterItem.h"
#include "frontend/menus/CheerPanel.h"
#include "frontend/menus/EmailPanel.h"
#include "frontend/menus/EvaluatePanel.h"
#include "frontend/menus/IntroPanel.h"
#include "frontend/menus/LanguagePanel.h"
#include "frontend/menus/LoadingPanel.h"
#include "frontend/menus/MainPanel.h"
#include "frontend/menus/MainTop.h"
#include "frontend/menus/PanelLink.h"
#include "frontend/menus/ResTop.h"
#include "frontend/menus/ShapeImage.h"
#include "frontend/menus/ShieldPanel.h"
#include "frontend/menus/StageChoicePanel.h"
#include "frontend/menus/StagePreItem.h"
#include "frontend/menus/StagePrePanel.h"
#include "frontend/menus/StandbyPanel.h"
#include "frontend/menus/StartBattlePanel.h"
#include "frontend/menus/SubStageMapItem.h"
#include "frontend/rewards/AchievementTypes.h"
#include "frontend/rewards/AddHPPanel.h"
#include "frontend/rewards/GamingRewardPanel.h"
#include "frontend/rewards/SavingPotPanel.h"
#include "frontend/rewards/SevenDayItem.h"
#include "frontend/rewards/SevenDayPanel.h"
#include "frontend/rewards/ShopGroup.h"
#include "frontend/rewards/ShopItem.h"
#include "frontend/rewards/ShopPanel.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIPanelAttribute.h"

using Vantrel::PanelShowMode;
using Vantrel::UIID;
using Vantrel::UIPanelAttribute;

namespace {

// A panel whose layout of the same name loads from an asset bundle and that shows in the normal layer.
template <class Panel> void AddPanel(Vantrel::TypeList& list, UIID id) {
    // The class name doubles as the layout name, so renaming a panel class also changes the layout
    // it asks for. The id is passed separately and nothing here compares it with the class.
    list.Add<Panel>().With(
        UIPanelAttribute(id, Vantrel::ShortTypeName<Panel>(), true, PanelShowMode::Normal));
}

} // namespace

void RegisterFrontendTypes(Vantrel::TypeList& list) {
    // The component and its two systems are separate entries: ADAwakeSystem publishes the
    // component and runs its Init, and ADDestroySystem withdraws and clears it, so the component
    // does neither by itself.
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
    // The base named here is the one ADComponent asks for when it creates the adapter from its
    // class name.
    list.Add<MaxAdsAdapter>().As<BaseADAdapter>();
    list.Add<DataAnalysisComponent>();
    list.Add<DataAnalysisAwakeSystem>();
    list.Add<DataAnalysisDestroySystem>();
    list.Add<DataAnalysisAttribute>();
    // Both analytics adapters carry the same base and the same attribute type, so a further one
    // needs both parts as well.
    list.Add<FirebaseAnalysisAdapter>().As<DataAnalysisAdapter>().With<DataAnalysisAttribute>();
    list.Add<AdjustAnalysisAdapter>().As<DataAnalysisAdapter>().With<DataAnalysisAttribute>();
    RegisterAchievementTypes(list);

    AddPanel<LoadingPanel>(list, UIID::LoadingPanel);
    AddPanel<MainPanel>(list, UIID::MainPanel);
    AddPanel<CheerPanel>(list, UIID::CheerPanel);
    AddPanel<ShopPanel>(list, UIID::ShopPanel);
    AddPanel<SevenDayPanel>(list, UIID::SevenDayPanel);
    AddPanel<AddHPPanel>(list, UIID::AddHPPanel);
    AddPanel<SavingPotPanel>(list, UIID::SavingPotPanel);
    AddPanel<GamingRewardPanel>(list, UIID::GamingRewardPanel);
    AddPanel<IntroPanel>(list, UIID::IntroPanel);
    AddPanel<EvaluatePanel>(list, UIID::EvaluatePanel);
    // A plain entry: unlike the AddPanel lines around it, it attaches no panel id, layout name or
    // show mode. The same holds for LanguagePanel, MainTop, ResTop, StageChoicePanel,
    // StagePrePanel and ShopGroup.
    list.Add<EmailPanel>();
    AddPanel<ShieldPanel>(list, UIID::ShieldPanel);
    AddPanel<StandbyPanel>(list, UIID::StandbyPanel);
    list.Add<LanguagePanel>();
    AddPanel<ChapterChoicePanel>(list, UIID::ChapterChoicePanel);
    AddPanel<StartBattlePanel>(list, UIID::StartBattlePanel);
    // The attribute is built for the very class it is attached to, so the two type names on such a
    // line must agree.
    list.Add<ShapeImage>().With(Vantrel::PrefabComponentAttribute::For<ShapeImage>());
    list.Add<MainTop>();
    list.Add<ResTop>();
    list.Add<StageChoicePanel>();
    list.Add<StagePrePanel>();
    list.Add<ChapterItem>().With(Vantrel::PrefabComponentAttribute::For<ChapterItem>());
    list.Add<StagePreItem>().With(Vantrel::PrefabComponentAttribute::For<StagePreItem>());
    list.Add<SubStageMapItem>().With(Vantrel::PrefabComponentAttribute::For<SubStageMapItem>());
    list.Add<PanelLink>().With(Vantrel::PrefabComponentAttribute::For<PanelLink>());
    list.Add<ShopGroup>();
    list.Add<ShopItem>().With(Vantrel::PrefabComponentAttribute::For<ShopItem>());
    list.Add<SevenDayItem>().With(Vantrel::PrefabComponentAttribute::For<SevenDayItem>());
}
