/*
 * Enters the mini-games' panels and map components in the type list and ties two stage types to
 * the functions that start their games. A panel is listed with an attribute built from its id, a
 * component with one made from its class alone. The two entry points share no state: one fills the
 * list it is given, the other registers with StageDataMgr.
 */
#include "minigames/MiniGameTypes.h"

#include "minigames/drawline/DrawLineBarrier.h"
#include "minigames/drawline/DrawLineCoin.h"
#include "minigames/drawline/DrawLineFengChe.h"
#include "minigames/drawline/DrawLineGrow.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "minigames/drawline/DrawLineReduce.h"
#include "minigames/drawline/DrawLineSpring.h"
#include "minigames/drawline/DrawLineStarter.h"
#include "minigames/drawline/DrawLineSwitch.h"
#include "minigames/drawline/DrawLineTrampoline.h"
#include "minigames/drawline/DrawLineUp.h"
#include "minigames/drawline/DrawLineWall.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/LineObject.h"
#include "minigames/frame/GameOverToast.h"
#include "minigames/frame/SubGameOverPanel.h"
#include "minigames/wallrun/RunWall.h"
#include "minigames/wallrun/WallRunBarrier.h"
#include "minigames/wallrun/WallRunCoin.h"
#include "minigames/wallrun/WallRunEnd.h"
#include "minigames/wallrun/WallRunEnemy.h"
#include "minigames/wallrun/WallRunInvincible.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"
#include "minigames/wallrun/WallRunStarter.h"
#include "minigames/wallrun/WallRunSwitch.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "services/ui/UIPanelAttribute.h"
#include "stage/flow/StageDataMgr.h"

using Vantrel::PanelShowMode;
using Vantrel::PrefabComponentAttribute;
using Vantrel::UIID;
using Vantrel::UIPanelAttribute;

namespace {

// A panel whose layout of the same name loads from an asset bundle and that shows in the normal layer.
template <class Panel> void AddPanel(Vantrel::TypeList& list, UIID id) {
    // The layout name is the enumerator's own spelling, so UIID::DrawLinePanel loads
    // "DrawLinePanel", and renaming the member changes the layout asked for. EnumName's result is
    // dereferenced, so id must be a named member of UIID.
    list.Add<Panel>().With(
        UIPanelAttribute(id, std::string(*Vantrel::EnumName(id)), true, PanelShowMode::Normal));
}

// Lists a component with the attribute derived from its class, so unlike a panel it needs no id.
template <class Component> void AddLayoutComponent(Vantrel::TypeList& list) {
    list.Add<Component>().With(PrefabComponentAttribute::For<Component>());
}

} // namespace

// Class and id are passed separately and nothing ties them together, so each AddPanel pair has to
// be kept matching by hand: a wrong id would still compile and give the class another panel's
// layout name.
void RegisterMiniGameTypes(Vantrel::TypeList& list) {
    AddPanel<SubGameOverPanel>(list, UIID::SubGameOverPanel);
    AddPanel<GameOverToast>(list, UIID::GameOverToast);
    AddPanel<DrawLinePanel>(list, UIID::DrawLinePanel);
    AddLayoutComponent<JumpObject>(list);
    AddLayoutComponent<LineObject>(list);
    AddLayoutComponent<DrawLineBarrier>(list);
    AddLayoutComponent<DrawLineCoin>(list);
    AddLayoutComponent<DrawLineFengChe>(list);
    AddLayoutComponent<DrawLineGrow>(list);
    AddLayoutComponent<DrawLineReduce>(list);
    AddLayoutComponent<DrawLineSpring>(list);
    AddLayoutComponent<DrawLineSwitch>(list);
    AddLayoutComponent<DrawLineTrampoline>(list);
    AddLayoutComponent<DrawLineUp>(list);
    AddLayoutComponent<DrawLineWall>(list);
    AddPanel<WallRunPanel>(list, UIID::WallRunPanel);
    AddLayoutComponent<WallRunObject>(list);
    AddLayoutComponent<RunWall>(list);
    AddLayoutComponent<WallRunBarrier>(list);
    AddLayoutComponent<WallRunCoin>(list);
    AddLayoutComponent<WallRunEnd>(list);
    AddLayoutComponent<WallRunEnemy>(list);
    AddLayoutComponent<WallRunInvincible>(list);
    AddLayoutComponent<WallRunSwitch>(list);
}

void ConnectMiniGames() {
    // The text is the side-mission stage type the starter is registered under. Changing its
    // spelling here alone would leave missions of the old spelling without this starter.
    StageDataMgr::S().RegisterSubmissionStarter("DrawLineJump", &StartDrawLineJump);
    StageDataMgr::S().RegisterSubmissionStarter("WallRun", &StartWallRun);
}
