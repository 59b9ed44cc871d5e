/*
 * Adds the game's own triggers and commands to the registries that GuideComponent filled with the
 * built-in ones. The component must be awake before OnLoad runs.
 */
#include "guide/GuideModule.h"

#include "core/log/Log.h"
#include "guide/GuideComponent.h"
#include "guide/commands/CheckStateCommand.h"
#include "guide/commands/DialogueCommand.h"
#include "guide/commands/RemoveTipsCommand.h"
#include "guide/triggers/CheckHPTrigger.h"
#include "guide/triggers/StageTrigger.h"
#include "guide/triggers/SubTrigger.h"
#include "guide/triggers/TipsTrigger.h"

void GuideModule::OnLoad() {
    GuideComponent* guide = GuideComponent::S;
    if (guide == nullptr) {
        Vantrel::Log::E(
            "GuideModule: the guide service is not awake; the game's guide classes are not registered");
        return;
    }
    // A class whose name is registered already keeps its first creator, so these calls add to the
    // built-in classes and cannot replace them.
    guide->RegisterGuideTrigger<SubTrigger>();
    guide->RegisterGuideTrigger<TipsTrigger>();
    guide->RegisterGuideTrigger<StageTrigger>();
    guide->RegisterGuideTrigger<CheckHPTrigger>();
    guide->RegisterGuideCommand<DialogueCommand>();
    guide->RegisterGuideCommand<CheckStateCommand>();
    guide->RegisterGuideCommand<RemoveTipsCommand>();
    // Reached only after all the registrations, so Loaded means the classes can be created by
    // name.
    m_State = ModuleState::Loaded;
}
