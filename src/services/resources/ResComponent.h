// ResComponent: the resource registry service on the root scene. It keeps exactly one resource object per
// name behind every user's ResLoader, runs the resources' asynchronous loads as routines on ApplicationMgr,
// and sweeps resources nobody holds back into their pools in the frame after a release. Its awake system
// publishes it, makes the factory and reads the asset table; its update system sweeps; its destroy system
// clears it.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "services/resources/IRes.h"
#include "services/resources/ResFactory.h"

#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Vantrel {

class ResComponent : public Entity, public IEnumeratorTaskMgr {
public:
    static inline ResComponent* S = nullptr;

    std::unique_ptr<ResFactory> resFactory;
    std::unordered_map<std::string, std::shared_ptr<IRes>> resDictionary;
    std::list<std::shared_ptr<IEnumeratorTask>> IEnumeratorTaskList;
    std::vector<std::shared_ptr<IRes>> resList;
    bool isResMapDirty = false;

    // The registered resource of the name; when none and createNew, a new one from the factory, registered.
    std::shared_ptr<IRes> GetRes(const std::string& name, bool createNew);
    // The registered resource as kind R; null when none is registered; std::bad_cast for another kind.
    template <class R> std::shared_ptr<R> GetRes(const std::string& name);
    // The registered resource's asset as T; null when none is registered or the asset is no T.
    template <class T> std::shared_ptr<T> GetAsset(const std::string& name);

    // Queues the task and starts the next one.
    void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) override;
    // Runs the first queued task as a routine on ApplicationMgr; its end starts the next.
    void TryStartNextIEnumeratorTask();
    // The sweep: every resource nobody holds and that is not loading is released, unregistered and pooled.
    void RemoveUnusedRes();
    void SetResMapDirty() { isResMapDirty = true; }

    // Resets the asset table and loads every asset table file of the installed package, in archive order.
    void InitABTable();
};

class ResAwakeSystem : public AwakeSystem<ResComponent> {
public:
    void Awake(ResComponent& self) override;
};

class ResUpdateSystem : public UpdateSystem<ResComponent> {
public:
    void Update(ResComponent& self) override;
};

class ResDestroySystem : public DestroySystem<ResComponent> {
public:
    void Destroy(ResComponent& self) override;
};

template <class R> std::shared_ptr<R> ResComponent::GetRes(const std::string& name) {
    const auto found = resDictionary.find(name);
    if (found == resDictionary.end()) return nullptr;
    std::shared_ptr<R> typed = std::dynamic_pointer_cast<R>(found->second);
    if (!typed) throw std::bad_cast();
    return typed;
}

template <class T> std::shared_ptr<T> ResComponent::GetAsset(const std::string& name) {
    const auto found = resDictionary.find(name);
    if (found == resDictionary.end()) return nullptr;
    const Engine::AssetPtr asset = found->second->Asset();
    return asset ? asset->As<T>() : nullptr;
}

} // namespace Vantrel
