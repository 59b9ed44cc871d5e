// ADComponent: the advert service on the root scene. When the SDK settings switch adverts on, it creates the
// advert adapter named in the settings by class name, which makes a handler per advert unit; the handlers
// are grouped into one interface per advert group. Nothing waits for adverts.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "frontend/ads/ADHandler.h"
#include "frontend/ads/ADInterface.h"
#include "frontend/ads/IAdAdapter.h"

#include <memory>
#include <string>
#include <vector>

class ADComponent : public Vantrel::Entity {
public:
    static inline ADComponent* S = nullptr;

    // Registered adapters by class name.
    Vantrel::OrderedMap<std::string, std::unique_ptr<IAdAdapter>> adAdapterDict;
    Vantrel::OrderedMap<ADGroup, std::unique_ptr<ADInterface>> adInterfaceGroupDict;
    // Every handler, in creation order.
    std::vector<std::unique_ptr<ADHandler>> adHandlerList;

    // Reads the settings and registers the advert adapter. A class that is missing or no advert adapter is
    // logged ("No Support ADAdapter:", "AdAdapter Create Failed:" and the name) when the adapter's debug flag
    // is on; an adapter whose start fails is not kept (the handlers it made are).
    void Init();
    // The group's interface; null, logging "No suit ADInterface.", when there is none.
    ADInterface* GetInterface(ADGroup group);
    // Keeps the handler and registers it with the group's interface, made by the unit's kind when missing
    // ("No suit ADInterface." for a kind without one).
    void RegisterADHandler2Interface(ADGroup group, std::unique_ptr<ADHandler> handler, ADType adType);
    // Drops every adapter, interface and handler.
    void Clear();

private:
    // A new interface for the group by the kind of its first unit; null for FullScreen and Native.
    ADInterface* AddInterface(ADGroup group, ADType adType);
};

class ADAwakeSystem : public Vantrel::AwakeSystem<ADComponent> {
public:
    void Awake(ADComponent& self) override;
};

class ADDestroySystem : public Vantrel::DestroySystem<ADComponent> {
public:
    void Destroy(ADComponent& self) override;
};
