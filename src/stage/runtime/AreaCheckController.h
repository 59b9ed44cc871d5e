#pragma once
// AreaCheckController: a state's entries watch other objects of the scene every frame; when one comes within
// reach on the entry's side (and is in the entry's state), the object turns to the entry's state in a later
// frame, retried each frame while the turn is refused (the object dragged or ended).
#include "engine/Ref.h"
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

class AreaCheckController : public Controller<AllAreaCheckData> {
public:
    // Whether the watched transform is within reach of the owner for the entry.
    static bool Check(const AreaCheckData& data, const Engine::Transform& watched,
                      const Engine::Transform& owner);

    void OnInit() override { dataMap.clear(); }
    void Turn2AppointState(int stateIndex) override;
    void Stop() override;
    void OnCacheReset() override;

    // The watched entries with the transform of their CheckID object, in the order they were added.
    std::vector<std::pair<AreaCheckData, Engine::Ref<Engine::Transform>>> dataMap;
    bool running = false;
    // The entry whose check held and whose turn is due.
    std::optional<AreaCheckData> curData;

protected:
    void Update() override;
};
