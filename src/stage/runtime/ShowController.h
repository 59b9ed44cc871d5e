#pragma once
// ShowController: the object's visibility. -1 deactivates the object; an entry makes its image opaque or
// transparent and shows or hides its direct children that are not ended.
#include "engine/Ref.h"
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

#include <vector>

class BaseController;

class ShowController : public Controller<AllShowData> {
public:
    // The entry of the current state, or null.
    const ShowChangeData* CurrentStateData() const;

    // Collects the base controllers of the active direct children.
    void HandleData() override;
    void Turn2AppointState(int stateIndex) override;
    void OnCacheReset() override;

    std::vector<Engine::Ref<BaseController>> childList;
};
