#include "guide/GuideComponent.h"

#include "guide/GuideFactories.h"
#include "guide/commands/ButtonCommand.h"
#include "guide/commands/ButtonHackCommand.h"
#include "guide/commands/DelayCommand.h"
#include "guide/commands/GuideHandCommand.h"
#include "guide/commands/GuideTipCommand.h"
#include "guide/commands/MonoFuncCall.h"
#include "guide/commands/OpenPanelCommand.h"
#include "guide/commands/PauseCommand.h"
#include "guide/commands/ScreenTouchCommand.h"
#include "guide/commands/UIClipAutoJumpCommand.h"
#include "guide/commands/UIClipCommand.h"
#include "guide/params/UINodeFinder.h"
#include "guide/triggers/DelayTrigger.h"
#include "guide/triggers/EmptyTrigger.h"
#include "guide/triggers/EventTrigger.h"

void GuideComponent::Init() {
    GuideCommandFactory& commands = GuideCommandFactory::S();
    commands.Register<ButtonHackCommand>();
    commands.Register<DelayCommand>();
    commands.Register<GuideTipCommand>();
    commands.Register<GuideHandCommand>();
    commands.Register<ScreenTouchCommand>();
    commands.Register<UIClipCommand>();
    commands.Register<PauseCommand>();
    commands.Register<MonoFuncCall>();
    commands.Register<OpenPanelCommand>();
    commands.Register<ButtonCommand>();
    commands.Register<UIClipAutoJumpCommand>();

    GuideTriggerFactory& triggers = GuideTriggerFactory::S();
    triggers.Register<DelayTrigger>();
    triggers.Register<Vantrel::EventTrigger>();
    triggers.Register<EmptyTrigger>();

    RuntimeParamFactory& params = RuntimeParamFactory::S();
    params.Register<UINodeFinder>();
    params.Register<MonoFuncCall>();
}

void GuideAwakeSystem::Awake(GuideComponent& self) {
    GuideComponent::S = &self;
    self.Init();
}

void GuideDestroySystem::Destroy(GuideComponent& self) {
    if (GuideComponent::S == &self) GuideComponent::S = nullptr;
}
