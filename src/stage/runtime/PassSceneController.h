#pragma once
// PassSceneController: makes the object a skip button that turns it to a fixed state when pressed.
#include "engine/Ref.h"
#include "stage/data/BehaviourData.h"
#include "stage/runtime/Controller.h"

namespace Engine {
class GameObject;
}

class PassSceneController : public Controller<PassSceneData> {
public:
    // The skip button's click handler.
    void OnClickPass();

    // Copies the in-stage panel's skip-button template under the object and shows its sprite.
    void OnInit() override;
    void Turn2AppointState(int stateIndex) override { SetCurrentState(stateIndex); }
    void OnCacheReset() override;

    // The skip button made for the object.
    Engine::Ref<Engine::GameObject> btnGo;
};
