#pragma once
// MapMoveSystem: scrolls a mini-game's map down while the followed character climbs above the height it had
// when following began, so that it never shows higher than that; a fall scrolls nothing back. Following is
// off after Init, on from Start, and off again after GEID.MapMoveStop (from any sender) or Reset.
#include "core/event/EventSystem.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "stage/input/ISystem.h"

namespace Engine {
class Transform;
}

class MapMoveSystem : public ISystem {
public:
    ~MapMoveSystem() override;

    // Listens for GEID.MapMoveStop.
    void Init() override;
    // Puts the map back at local (0, 0, 0), then remembers the followed character's world position.
    void SetObject(Engine::Transform* map, Engine::Transform* wallRunGo);
    void Start() override { bUpdate = true; }
    // One follow step.
    void Update() override;
    void OnMapMoveStop(int key, const Vantrel::EventParams& param);
    // Stops following and no longer listens.
    void Reset() override;

    Engine::Ref<Engine::Transform> mapTrans;
    Engine::Ref<Engine::Transform> wallRunGoTrans;
    // World position of the followed character at the last scroll (or when it was taken).
    Engine::Vec3 initWorldPos;
    bool bUpdate = false;

private:
    bool m_Listening = false;
};
