// TriggerEventArea: the container of the property panel's behaviour groups; it finds them once and hides
// and refreshes them together, leaving the scene-wide counter group alone.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <vector>

class MonoComGroup;

class TriggerEventArea : public Engine::Behaviour {
public:
    // Collects every group below the area that is active now, in hierarchy order, and initialises each.
    void Init();
    // Hides the rows of every group but the scene's counter group.
    void Reset();
    // Reset, then every group but the counter group shows its rows again from the document.
    void UpdateTriggerEventUI();

    std::vector<Engine::Ref<MonoComGroup>> monoComGroups;

private:
    // Whether the group is the scene's counter group, told by its exact class: it belongs to the scene
    // and the stage-field panel drives it.
    static bool IsSceneGroup(const MonoComGroup& group);
};
