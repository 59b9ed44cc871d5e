// PrepareComponent: the start-up service that applies the runtime settings (frame rate, vertical sync, screen
// sleep, orientation, default tween ease) and opens the loading screen in the scene "Main".
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"

namespace Vantrel {

class PrepareComponent : public Entity {
public:
    static inline PrepareComponent* S = nullptr;
};

class PrepareSystem {
public:
    // The id of the loading screen in the panel table.
    static constexpr int kLoadingPanelID = 6;

    // Linear default ease, 60 frames per second, no vertical sync, never sleep, portrait.
    static void Init(PrepareComponent& self);
    // Opens the loading screen with no arguments when the active scene is "Main"; elsewhere nothing.
    static void Load(PrepareComponent& self);
};

class PrepareAwakeSystem : public AwakeSystem<PrepareComponent> {
public:
    void Awake(PrepareComponent& self) override;
};

class PrepareDestroySystem : public DestroySystem<PrepareComponent> {
public:
    void Destroy(PrepareComponent& self) override;
};

} // namespace Vantrel
