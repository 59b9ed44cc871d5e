#pragma once
// ClickSystem: holds the object picked for a tap or a password-wheel step and delivers it on the release.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "stage/input/ISystem.h"

class ClickSystem : public ISystem {
public:
    void Init() override {}
    void Start() override {}
    // On a release: HandleFingerUp.
    void Update() override;
    void Reset() override {}
    void EndGesture() override;

    // Delivers the picked wheel step or tap; the pointer's position does not matter.
    void HandleFingerUp();
    void SetClickGo(Engine::GameObject* go) { clickGo = Engine::Ref<Engine::GameObject>(go); }
    void SetPasswordChildGo(Engine::GameObject* go) { passwordChildGo = Engine::Ref<Engine::GameObject>(go); }

    Engine::Ref<Engine::GameObject> clickGo;
    Engine::Ref<Engine::GameObject> passwordChildGo;
};
