/*
 * Explains how an item can reach a state by walking the document's behaviour entries backwards,
 * from a wanted state to the state an entry starts from. Each search handles one kind of entry: a
 * match adds a label and restarts at SearchClick with the earlier state, and no match passes the
 * same question to the next kind, from click through drag, trigger, judge and timer to tween.
 * Labels and visited pairs are shared by the whole recursion, so a trace begins with Begin and
 * ends with Finish.
 */
#include "editor/TipTrack.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "editor/StageMgr.h"

namespace {

// The item's container of one behaviour kind, or null.
template <class Map> const typename Map::mapped_type* Find(const Map& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

const StageData& TipTrack::Document() {
    return *StageMgr::S().m_StageData;
}

void TipTrack::Begin() {
    m_Labels.clear();
    m_Visited.clear();
}

std::vector<std::string> TipTrack::Finish() {
    m_Visited.clear();
    // Moving leaves the member with unspecified content, which Begin clears before the next trace.
    return std::move(m_Labels);
}

std::vector<std::string> TipTrack::SearchAnswerClick(int initId, int curState) {
    Begin();
    const AllClickData* clicks = Find(Document().ClickDataMap, initId);
    if (!clicks) {
        Vantrel::Log::W("TipTrack: item {0} has no click entries", initId);
        return Finish();
    }
    for (const auto& [key, click] : clicks->AllClickDataMap) {
        // The first entry in map order wins, not the lowest state: with states 1, 4, 3 and
        // curState 2, the trace starts from 4.
        if (click.StateIndex < curState) continue;
        m_Labels.push_back(Vantrel::Format("AnswerClick_{0}", click.StateIndex));
        GoOn(initId, initId, click.StateIndex);
        break;
    }
    return Finish();
}

std::vector<std::string> TipTrack::CheckPath(int initId, int checkId, int curState) {
    Begin();
    GoOn(initId, checkId, curState);
    return Finish();
}

void TipTrack::GoOn(int initId, int checkId, int state) {
    // A state of -1 ends the branch without a label.
    if (state != -1) SearchClick(initId, checkId, state);
}

void TipTrack::SearchClick(int initId, int checkId, int curState) {
    // Entries can lead in circles, such as 1 to 2 and 2 back to 1; refusing a pair already sought
    // is what ends the recursion.
    if (!m_Visited.emplace(checkId, curState).second) return;
    if (const AllClickData* clicks = Find(Document().ClickDataMap, checkId)) {
        for (const auto& [key, click] : clicks->AllClickDataMap) {
            // An entry with StateIndex 0 and SelfTargetState 1 answers a search for state 1, and
            // the walk goes on looking for state 0 of the same item.
            if (click.SelfTargetState != curState) continue;
            m_Labels.push_back(Vantrel::Format("Click_id{0}_状态{1}", checkId, click.StateIndex));
            GoOn(initId, checkId, click.StateIndex);
            return;
        }
    }
    SearchDrag(initId, checkId, curState);
}

void TipTrack::SearchDrag(int initId, int checkId, int curState) {
    if (const AllDragData* drags = Find(Document().DragDataMap, checkId)) {
        for (const auto& [key, drag] : drags->AllDragDataMap) {
            if (drag.SelfState != curState) continue;
            m_Labels.push_back(
                Vantrel::Format("Drag_自身id{0}_检测id{1}_状态{2}", checkId, drag.TargetID, drag.StateIndex));
            GoOn(initId, checkId, drag.StateIndex);
            return;
        }
    }
    SearchTriggerOther(initId, checkId, curState);
}

void TipTrack::SearchTriggerOther(int initId, int checkId, int curState) {
    // Links are stored under the item that triggers, so all items are scanned for one pointing at
    // checkId. If item 5 has a link with TriggerID 8, TargetIndex 2 and StateIndex 1, a search for
    // item 8 in state 2 goes on with item 5 in state 1.
    for (const auto& [itemId, links] : Document().TriggerOtherDataMap) {
        for (const auto& [key, link] : links.AllTriggerOtherDataMap) {
            if (link.TriggerID != checkId || link.TargetIndex != curState) continue;
            m_Labels.push_back(Vantrel::Format("TriggerOther_ID{0}_TriggerID{1}_State{2}", itemId, checkId,
                                               link.StateIndex));
            GoOn(initId, itemId, link.StateIndex);
            return;
        }
    }
    SearchJudgeJump(initId, checkId, curState);
}

void TipTrack::SearchJudgeJump(int initId, int checkId, int curState) {
    if (const AllJudgeJumpData* judges = Find(Document().JudgeJumpDataMap, checkId)) {
        // Unlike the other searches, this one follows every matching entry and then still tries
        // the timers, so one state can yield several branches. Each branch continues with the
        // checked item in its FitState, not with the judge's own StateIndex: a judge on item 4
        // that checks item 9 for state 3 leads to item 9 in state 3.
        for (const auto& [key, judge] : judges->AllJudgeJumpDataMap) {
            if (judge.SuitIndex != curState) continue;
            m_Labels.push_back(Vantrel::Format("JudgeJump_{0}_{1}", checkId, judge.StateIndex));
            GoOn(initId, judge.CheckID, judge.FitState);
        }
    }
    SearchTimeCtrl(initId, checkId, curState);
}

void TipTrack::SearchTimeCtrl(int initId, int checkId, int curState) {
    if (const AllTimeCtrlData* timers = Find(Document().TimeCtrlDataMap, checkId)) {
        for (const auto& [key, timer] : timers->AllTimeCtrlDataMap) {
            if (timer.TargetState != curState) continue;
            m_Labels.push_back(Vantrel::Format("TimeCtrl_{0}_{1}", checkId, timer.StateIndex));
            Vantrel::Log::I("/////////SearchTimeCtrl{0}-{1}-{2}", curState, checkId, timer.StateIndex);
            GoOn(initId, checkId, timer.StateIndex);
            return;
        }
    }
    SearchTween(initId, checkId, curState);
}

void TipTrack::SearchTween(int initId, int checkId, int curState) {
    const AllTweenData* tweens = Find(Document().TweenDataMap, checkId);
    // The tween search is the last of the chain, so a state that no entry explains ends here
    // without a label.
    if (!tweens) return;
    Vantrel::Log::I("Count{0}", tweens->AllTweenDataMap.size());
    for (const auto& [key, tween] : tweens->AllTweenDataMap) {
        if (tween.SelfState != curState) continue;
        m_Labels.push_back(Vantrel::Format("Tween_{0}_{1}", checkId, tween.StateIndex));
        Vantrel::Log::I("/////////{0}-{1}-{2}", curState, checkId, tween.StateIndex);
        GoOn(initId, checkId, tween.StateIndex);
        return;
    }
}

void TipTrack::SearchDialogue(int initId, int checkId, int curState) {
    const AllDialogueData* dialogues = Find(Document().DialogueDataMap, checkId);
    if (!dialogues) return;
    for (const auto& [key, dialogue] : dialogues->AllDialogueMap) {
        if (dialogue.TargetState != curState) continue;
        m_Labels.push_back(Vantrel::Format("Dialogue_{0}_{1}", checkId, dialogue.StateIndex));
        GoOn(initId, checkId, dialogue.StateIndex);
        return;
    }
}
