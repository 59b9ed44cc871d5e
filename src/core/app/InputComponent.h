// InputComponent: the start-up service that watches the keys F1, F2 and F3 through a KeyboardInputer polled
// once a frame by its update system.
#pragma once

#include "core/app/IInputer.h"
#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"

#include <memory>

namespace Vantrel {

class InputComponent : public Entity {
public:
    static inline InputComponent* S = nullptr;

    std::unique_ptr<IInputer> m_KeyboardInputer;

    // Makes the keyboard inputer.
    void Init();
    // Registers the F1, F2 and F3 monitors (end callbacks only), in that order.
    void Load();
    // The per-frame poll of the inputer.
    void Update();
    // Drops the inputer.
    void Destory();

    void OnClickF1() {}
    void OnClickF2() {}
    void OnClickF3() {}
};

class InputAwakeSystem : public AwakeSystem<InputComponent> {
public:
    void Awake(InputComponent& self) override;
};

class InputUpdateSystem : public UpdateSystem<InputComponent> {
public:
    void Update(InputComponent& self) override;
};

class InputDestroySystem : public DestroySystem<InputComponent> {
public:
    void Destroy(InputComponent& self) override;
};

} // namespace Vantrel
