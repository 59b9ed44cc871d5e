/*
 * Drives the behaviour groups through a list that Init collects, so Init must run before Reset or
 * UpdateTriggerEventUI has any effect. Init covers the counter group too; the other two skip it.
 * Groups destroyed since then are passed over.
 */
#include "editor/props/TriggerEventArea.h"

#include "editor/counter/CounterComGroup.h"
#include "editor/props/MonoComGroup.h"
#include "engine/GameObject.h"

#include <typeinfo>

void TriggerEventArea::Init() {
    monoComGroups.clear();
    for (MonoComGroup* group : gameObject()->GetComponentsInChildren<MonoComGroup>(false))
        monoComGroups.emplace_back(group);
    for (const Engine::Ref<MonoComGroup>& group : monoComGroups)
        if (MonoComGroup* live = group.get()) live->Init();
}

void TriggerEventArea::Reset() {
    for (const Engine::Ref<MonoComGroup>& group : monoComGroups)
        if (MonoComGroup* live = group.get(); live && !IsSceneGroup(*live)) live->Reset();
}

void TriggerEventArea::UpdateTriggerEventUI() {
    // Needed because groups leave rows beyond their entries as they are: going from 5 entries to
    // 2, rows 3 to 5 would stay visible.
    Reset();
    for (const Engine::Ref<MonoComGroup>& group : monoComGroups)
        if (MonoComGroup* live = group.get(); live && !IsSceneGroup(*live)) live->UpdateUI();
}

bool TriggerEventArea::IsSceneGroup(const MonoComGroup& group) {
    return typeid(group) == typeid(CounterComGroup);
}
