// Res: the base of the four resource kinds. It carries the name, the state, the loaded engine asset, a
// reference count (the last release unloads the asset, unless a load is running) and the listeners of the
// next load result, each of which hears one result only.
#pragma once

#include "core/pool/ICacheAble.h"
#include "services/resources/IRes.h"
#include "services/resources/RefCounter.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel {

class Res : public RefCounter,
            public IRes,
            public ICacheAble,
            public IEnumeratorTask,
            public std::enable_shared_from_this<Res> {
public:
    const std::string& AssetName() const override { return m_AssetName; }
    ResState State() const override { return m_ResState; }
    // Storing Ready tells the listeners of success.
    void SetState(ResState value);
    Engine::AssetPtr Asset() const override { return m_Asset; }
    // The running request's progress while loading, 1 when loaded, else 0.
    float Progress() const override;

    // No listener: nothing. Loaded: called at once with true and not kept. Otherwise kept for the next
    // result.
    void RegisteOnResLoadDoneEvent(ResListener listener) override;
    void UnRegisteOnResLoadDoneEvent(const ResListener& listener) override;
    // Every dependency is registered and loaded (true without dependencies).
    bool IsDependResLoadFinish() const override;
    // False while loading; a loaded resource unloads its asset, forgets its listeners and waits again.
    bool ReleaseRes() override;

    std::vector<std::string> GetDependResList() const override { return {}; }
    bool UnloadImage(bool flag) override { return false; }

    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }
    // Clears the name and the listeners.
    void OnCacheReset() override;

protected:
    Res() = default;

    virtual float CalculateProgress() const = 0;
    // Drops the asset: unloaded through the engine, or only forgotten when it is a template.
    virtual void OnReleaseRes();
    void OnZeroRef() override;

    bool CheckLoadAble() const { return m_ResState == ResState::Waiting; }
    // Back to Waiting, and the listeners hear false.
    void OnResLoadFailed();
    // Keeps the loaded asset and stores Ready; a null asset fails the load instead. True when ready.
    bool TakeLoadedAsset(Engine::AssetPtr asset);
    // Loading, with the load handed to the resource service as a task; without the service the load fails.
    void PostLoadTask();
    void NotifyResLoadDoneEvent(bool result);
    // After a load ended with nobody holding the resource: the next sweep takes it.
    void SweepWhenUnused() const;
    template <class T> std::shared_ptr<T> SharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    std::string m_AssetName;
    ResState m_ResState = ResState::Waiting;
    bool m_CacheFlag = false;
    Engine::AssetPtr m_Asset;
    std::vector<ResListener> m_OnResLoadDoneEvent;

private:
    // The listeners being called right now, so a removal also reaches them.
    std::vector<ResListener>* m_Notifying = nullptr;
};

} // namespace Vantrel
