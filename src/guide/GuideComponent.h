// GuideComponent: the guide service on the root scene. Waking up it fills the registries of guide commands,
// guide triggers and runtime parameters; it starts no guide.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"

class GuideComponent : public Vantrel::Entity {
public:
    static inline GuideComponent* S = nullptr;

    // Registers the built-in commands, then the triggers, then the runtime parameters.
    void Init();
};

class GuideAwakeSystem : public Vantrel::AwakeSystem<GuideComponent> {
public:
    void Awake(GuideComponent& self) override;
};

class GuideDestroySystem : public Vantrel::DestroySystem<GuideComponent> {
public:
    void Destroy(GuideComponent& self) override;
};
