// ADComponent: the advert service on the root scene. When the SDK settings switch adverts on, it creates the
// advert adapter named in the settings by class name and keeps it under that name. Nothing waits for adverts.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "frontend/ads/BaseADAdapter.h"

#include <memory>
#include <string>

class ADComponent : public Vantrel::Entity {
public:
    static inline ADComponent* S = nullptr;

    Vantrel::OrderedMap<std::string, std::unique_ptr<BaseADAdapter>> adAdapterDict;

    // Reads the settings and registers the advert adapter. A class that is missing or no advert adapter is
    // logged ("No Support ADAdapter:", "AdAdapter Create Failed:" and the name) when the adapter's debug flag
    // is on; an adapter whose start fails is not kept.
    void Init();
};

class ADAwakeSystem : public Vantrel::AwakeSystem<ADComponent> {
public:
    void Awake(ADComponent& self) override;
};

class ADDestroySystem : public Vantrel::DestroySystem<ADComponent> {
public:
    void Destroy(ADComponent& self) override;
};
