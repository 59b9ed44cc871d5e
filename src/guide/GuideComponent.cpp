/*
 * Runs the unfinished guides one at a time from a queue. Waking fills the three registries,
 * StartGuideTrack queues guides in table order and starts the head, and FinishGuide or JumpGuide
 * records a guide as finished, takes it out and starts the next head. Guides taken out move to a
 * second list, and Shutdown empties both.
 */
#include "guide/GuideComponent.h"

#include "core/log/Log.h"
#include "guide/GuideAnalytics.h"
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
#include "services/config/tables/GuideTable.h"

void GuideComponent::Init() {
    RegisterGuideCommand<ButtonHackCommand>();
    RegisterGuideCommand<DelayCommand>();
    RegisterGuideCommand<GuideTipCommand>();
    RegisterGuideCommand<GuideHandCommand>();
    RegisterGuideCommand<ScreenTouchCommand>();
    RegisterGuideCommand<UIClipCommand>();
    RegisterGuideCommand<PauseCommand>();
    RegisterGuideCommand<MonoFuncCall>();
    RegisterGuideCommand<OpenPanelCommand>();
    RegisterGuideCommand<ButtonCommand>();
    RegisterGuideCommand<UIClipAutoJumpCommand>();

    RegisterGuideTrigger<DelayTrigger>();
    RegisterGuideTrigger<Vantrel::EventTrigger>();
    RegisterGuideTrigger<EmptyTrigger>();

    RegisterRuntimeParam<UINodeFinder>();
    // MonoFuncCall is registered as a command above and as a runtime parameter here; the
    // registries are separate, so the equal names do not clash.
    RegisterRuntimeParam<MonoFuncCall>();
}

void GuideComponent::StartGuideTrack() {
    RegisterGuide();
    StartHead();
}

void GuideComponent::RegisterGuide() {
    const std::shared_ptr<const GuideTable> table = GuideTable::S();
    if (!table) return;
    for (const GuideTable::RowPtr& row : table->list) {
        if (IsGuideFinish(row->Id)) continue;
        auto guide = std::make_unique<Guide>(row->Id);
        // The resume point is read here, while queueing, so progress saved later does not change
        // which steps this guide holds.
        guide->RegisterTrack();
        trackingGuideList.push_back(std::move(guide));
    }
}

bool GuideComponent::StartHead() {
    while (!trackingGuideList.empty()) {
        if (trackingGuideList.front()->StartTrack()) return true;
        Vantrel::Log::W("Guide {0} has no step left; skipped.", trackingGuideList.front()->guideID());
        // A guide skipped here is retired without its finished key being written, unlike one that
        // goes through FinishGuide.
        Retire(trackingGuideList.begin());
    }
    return false;
}

void GuideComponent::FinishGuide() {
    if (trackingGuideList.empty()) return;
    Guide& head = *trackingGuideList.front();
    head.FinishTrack();
    // Saved before the next guide starts, because StartHead can run steps at once and come back
    // into FinishGuide.
    SaveFinishGuideID(head.guideID());
    // The reference head stays valid after this, since the guide only changes lists.
    Retire(trackingGuideList.begin());
    if (!StartHead()) AllGuideFinish();
}

void GuideComponent::JumpGuide(int guideID) {
    bool jumpedRunning = false;
    for (auto it = trackingGuideList.begin(); it != trackingGuideList.end();) {
        // The loop iterator moves on before Retire, because the retired node then belongs to the
        // other list and stepping from it would walk that list instead of the queue.
        const auto guide = it++;
        if ((*guide)->guideID() != guideID) continue;
        if ((*guide)->isTracking()) {
            if (GuideStep* step = (*guide)->currentStep()) step->FinishTrack();
            (*guide)->FinishTrack();
            jumpedRunning = true;
        }
        Retire(guide);
    }
    // The key is written even when no queued guide has this id, so a guide can be marked finished
    // before it is ever queued.
    SaveFinishGuideID(guideID);
    // Jumping a waiting guide leaves the running one alone; a new head is started only when the
    // running guide was taken out.
    if (jumpedRunning && !StartHead()) AllGuideFinish();
}

void GuideComponent::AllGuideFinish() {
    Vantrel::Log::I("All Guide Finish.");
    GuideAnalytics::AllGuideFinish();
}

void GuideComponent::Retire(std::list<std::unique_ptr<Guide>>::iterator guide) {
    // splice moves the list node itself, so the Guide keeps its address and the pointers its steps
    // hold to it stay valid.
    m_RetiredGuides.splice(m_RetiredGuides.end(), trackingGuideList, guide);
}

void GuideComponent::Shutdown() {
    // The running step is stopped while its guide still exists; clearing the lists afterwards
    // destroys the guides with their steps.
    if (!trackingGuideList.empty() && trackingGuideList.front()->isTracking())
        if (GuideStep* step = trackingGuideList.front()->currentStep()) step->StopTrack();
    trackingGuideList.clear();
    m_RetiredGuides.clear();
}

void GuideAwakeSystem::Awake(GuideComponent& self) {
    GuideComponent::S = &self;
    self.Init();
}

void GuideDestroySystem::Destroy(GuideComponent& self) {
    self.Shutdown();
    // When another service has taken over S, the shared registries are its own and must not be
    // emptied here.
    if (GuideComponent::S != &self) return;
    GuideComponent::S = nullptr;
    // The registries belong to the run: the next guide service fills them afresh.
    GuideCommandFactory::S().Dispose();
    GuideTriggerFactory::S().Dispose();
    RuntimeParamFactory::S().Dispose();
}
