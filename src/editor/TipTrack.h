// TipTrack: the stage editor's hint-path tracer. From an item's click it follows backwards, over the edited
// scene, the behaviour entries that bring items into the states the click needs, naming each step. The
// editor's start-up makes one and starts it; nothing traces a path while the editor runs.
#pragma once

#include "core/collections/OrderedMap.h"
#include "editor/PuzzlePath.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class StageData;

class TipTrack {
public:
    // The paths by answer; nothing fills it yet.
    Vantrel::OrderedMap<int, std::vector<PuzzlePath>> pathMap;

    void StartCheck() {}
    void AddPathMap(int, const std::string&) {}
    // No rule acts on the items' image entries yet.
    void CheckInteracts() {}

    // Traces from the first click entry of item initId whose state is at least curState; returns the step
    // labels in the order they were found. An item without click entries traces nothing.
    std::vector<std::string> SearchAnswerClick(int initId, int curState);
    // Traces what brings item checkId into curState (nothing for -1); returns the step labels.
    std::vector<std::string> CheckPath(int initId, int checkId, int curState);

    // The steps of the walk: each finds an entry that brings item checkId into curState, labels it and goes
    // on from the entry's own state, or hands over to the next search. initId is the item whose answer the
    // trace serves. A (checkId, curState) pair already sought in this trace ends that branch.
    void SearchClick(int initId, int checkId, int curState);
    void SearchDrag(int initId, int checkId, int curState);
    void SearchTriggerOther(int initId, int checkId, int curState);
    void SearchJudgeJump(int initId, int checkId, int curState);
    void SearchTimeCtrl(int initId, int checkId, int curState);
    void SearchTween(int initId, int checkId, int curState);
    void SearchDialogue(int initId, int checkId, int curState);

private:
    static const StageData& Document();
    // Goes on with SearchClick from the item in the state, unless the state is -1.
    void GoOn(int initId, int checkId, int state);
    void Begin();
    std::vector<std::string> Finish();

    // The labels of the trace under way.
    std::vector<std::string> m_Labels;
    // The (item, state) pairs sought so far in the trace under way.
    std::set<std::pair<int, int>> m_Visited;
};
