/*
 * Adds the classes of the stage's user interface to the type list handed in, in one pass and with
 * no state kept. A class enters in one of three forms: with a panel attribute that carries its
 * UIID, name and show mode, with a prefab component attribute, or bare. The form is chosen per
 * class and cannot be told from the class name.
 */
#include "stage/panels/StagePanelTypes.h"

#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIPanelAttribute.h"
#include "stage/answer/AnswerController.h"
#include "stage/answer/AnswerGroup.h"
#include "stage/clue/ClueItem.h"
#include "stage/clue/CluePanel.h"
#include "stage/dialogue/AutoPopText.h"
#include "stage/dialogue/DialoguePanel.h"
#include "stage/dialogue/OptionItem.h"
#include "stage/dialogue/ReviewItem.h"
#include "stage/dialogue/ReviewPanel.h"
#include "stage/input/TriggerCheckMask.h"
#include "stage/overlay/Curtain.h"
#include "stage/overlay/GamingFrontPanel.h"
#include "stage/overlay/GamingTop.h"
#include "stage/overlay/LayoutTranslation.h"
#include "stage/overlay/SettingPanel.h"
#include "stage/package/CaseItem.h"
#include "stage/package/ObtainPackagePanel.h"
#include "stage/package/PackageChoiceItem.h"
#include "stage/package/PackageFlags.h"
#include "stage/package/PackageItem.h"
#include "stage/package/PackagePanel.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/transition/ObtainExhibitItem.h"
#include "stage/transition/PassStageMaskPanel.h"
#include "stage/transition/SettlementPanel.h"

void RegisterStagePanelTypes(Vantrel::TypeList& list) {
    // In the panel entries the quoted name is spelled exactly like the UIID enumerator beside it,
    // so renaming a panel means changing both, along with the class in Add.
    list.Add<GamingPanel>().With(Vantrel::UIPanelAttribute(Vantrel::UIID::GamingPanel, "GamingPanel", true,
                                                           Vantrel::PanelShowMode::Normal));
    // The class is written twice in this form, once for Add and once for the attribute, and the
    // two have to agree; a copied line needs both changed, or the attribute would describe another
    // class.
    list.Add<SceneGroup>().With(Vantrel::PrefabComponentAttribute::For<SceneGroup>());
    list.Add<TriggerCheckMask>().With(Vantrel::PrefabComponentAttribute::For<TriggerCheckMask>());
    // A bare entry: the type is listed with no attribute, so it has neither a UIID nor a prefab
    // component mark here.
    list.Add<AnswerGroup>();
    list.Add<AnswerController>().With(Vantrel::PrefabComponentAttribute::For<AnswerController>());
    // Bare despite its name, unlike DialoguePanel below: it has no UIID in this list, while its
    // ClueItem does carry the prefab mark.
    list.Add<CluePanel>();
    list.Add<ClueItem>().With(Vantrel::PrefabComponentAttribute::For<ClueItem>());
    list.Add<DialoguePanel>().With(Vantrel::UIPanelAttribute(Vantrel::UIID::DialoguePanel, "DialoguePanel", true,
                                                             Vantrel::PanelShowMode::Normal));
    list.Add<AutoPopText>().With(Vantrel::PrefabComponentAttribute::For<AutoPopText>());
    list.Add<OptionItem>().With(Vantrel::PrefabComponentAttribute::For<OptionItem>());
    // Marked as a prefab component rather than as a panel, so there is no UIID or show mode for it
    // here.
    list.Add<ReviewPanel>().With(Vantrel::PrefabComponentAttribute::For<ReviewPanel>());
    list.Add<ReviewItem>().With(Vantrel::PrefabComponentAttribute::For<ReviewItem>());
    list.Add<PackagePanel>().With(Vantrel::UIPanelAttribute(Vantrel::UIID::PackagePanel, "PackagePanel", true,
                                                            Vantrel::PanelShowMode::Normal));
    // The one panel in this list with show mode Pop; the others use Normal.
    list.Add<ObtainPackagePanel>().With(Vantrel::UIPanelAttribute(Vantrel::UIID::ObtainPackagePanel,
                                                                  "ObtainPackagePanel", true,
                                                                  Vantrel::PanelShowMode::Pop));
    list.Add<PackageItem>().With(Vantrel::PrefabComponentAttribute::For<PackageItem>());
    list.Add<CaseItem>().With(Vantrel::PrefabComponentAttribute::For<CaseItem>());
    list.Add<PackageChoiceItem>().With(Vantrel::PrefabComponentAttribute::For<PackageChoiceItem>());
    // The three flag classes are separate types, so each needs an entry of its own.
    list.Add<PackageChoiceFlag>().With(Vantrel::PrefabComponentAttribute::For<PackageChoiceFlag>());
    list.Add<PackageLeftFlag>().With(Vantrel::PrefabComponentAttribute::For<PackageLeftFlag>());
    list.Add<PackageRightFlag>().With(Vantrel::PrefabComponentAttribute::For<PackageRightFlag>());
    list.Add<GamingFrontPanel>().With(Vantrel::UIPanelAttribute(
        Vantrel::UIID::GamingFrontPanel, "GamingFrontPanel", true, Vantrel::PanelShowMode::Normal));
    // Curtain and GamingTop are bare entries as well, in contrast to GamingFrontPanel above, which
    // has its own UIID.
    list.Add<Curtain>();
    list.Add<GamingTop>();
    list.Add<LayoutTranslation>().With(Vantrel::PrefabComponentAttribute::For<LayoutTranslation>());
    list.Add<SettingPanel>().With(Vantrel::UIPanelAttribute(Vantrel::UIID::SettingPanel, "SettingPanel", true,
                                                            Vantrel::PanelShowMode::Normal));
    list.Add<PassStageMaskPanel>().With(Vantrel::UIPanelAttribute(
        Vantrel::UIID::PassStageMaskPanel, "PassStageMaskPanel", true, Vantrel::PanelShowMode::Normal));
    list.Add<SettlementPanel>().With(Vantrel::UIPanelAttribute(
        Vantrel::UIID::SettlementPanel, "SettlementPanel", true, Vantrel::PanelShowMode::Normal));
    list.Add<ObtainExhibitItem>().With(Vantrel::PrefabComponentAttribute::For<ObtainExhibitItem>());
}
