// The contracts of the resource layer: reference counting, the resource every loader works with, and the
// tasks (routines spread over frames) a resource posts to load asynchronously.
#pragma once

#include "core/pool/ICacheType.h"
#include "engine/Routine.h"
#include "engine/assets/Asset.h"
#include "services/resources/ResListener.h"
#include "services/resources/ResState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;
    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

class IRes : public virtual IRefCounter, public virtual ICacheType {
public:
    virtual const std::string& AssetName() const = 0;
    virtual ResState State() const = 0;
    virtual Engine::AssetPtr Asset() const = 0;
    virtual float Progress() const = 0;
    virtual void RegisteOnResLoadDoneEvent(ResListener listener) = 0;
    virtual void UnRegisteOnResLoadDoneEvent(const ResListener& listener) = 0;
    virtual bool UnloadImage(bool flag) = 0;
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    // The names of the resources that must be loaded first (empty when none).
    virtual std::vector<std::string> GetDependResList() const = 0;
    virtual bool IsDependResLoadFinish() const = 0;
    virtual bool ReleaseRes() = 0;
};

class IEnumeratorTask {
public:
    virtual ~IEnumeratorTask() = default;
    // The task's routine; it calls finishCallback when it ends.
    virtual Engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) = 0;
};

class IEnumeratorTaskMgr {
public:
    virtual ~IEnumeratorTaskMgr() = default;
    virtual void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) = 0;
};

} // namespace Vantrel
