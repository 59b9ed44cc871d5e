// ResLoader: a user's handle on the resource layer. It holds one reference on every resource it was asked for
// (and on their dependencies), loads them in dependency order, synchronously or over the following frames,
// and drops all its references when it goes back to its pool.
//     auto loader = ResLoader::Allocate();
//     Engine::AssetPtr layout = loader->LoadSync("MainPanel");
//     ...
//     loader->Recycle2Cache();
#pragma once

#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "core/pool/ObjectPool.h"
#include "engine/assets/Asset.h"
#include "services/resources/IRes.h"
#include "services/resources/IResLoader.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Vantrel {

class ResLoader : public IResLoader,
                  public ICacheAble,
                  public ICacheType,
                  public std::enable_shared_from_this<ResLoader> {
public:
    // Made by its pool; take one with Allocate().
    ResLoader() = default;
    static std::shared_ptr<ResLoader> Allocate();
    // Drops what a loader that was never given back still holds.
    ~ResLoader() override;

    // Queues the name after its dependencies (lastOrder) or before everything queued; the listener hears the
    // name's load result. False for an empty name, a name no kind of resource answers, and a name whose
    // bundle dependencies form a cycle (logged).
    bool Add2Load(const std::string& name, ResListener listener = {}, bool lastOrder = true) override;
    // Queues each name of the list with no listener, from the last entry to the first.
    void Add2Load(const std::vector<std::string>& names);
    // Queues each name of the array with no listener, from the first to the last.
    void Add2Load(std::span<const std::string> names);
    // Loads everything queued now; the asset of the name, or null.
    Engine::AssetPtr LoadSync(const std::string& name);
    // Loads everything queued over the following frames; the listener is called once all have finished
    // (loaded or failed), at once when nothing is pending.
    void LoadAsync(std::function<void()> listener = {});
    // Drops every reference; the registry is swept next frame.
    void ReleaseAllRes() override;
    void UnloadImage(bool flag) override {}
    float progress() const { return 0.0f; }

    void Recycle2Cache() override;
    void OnCacheReset() override { ReleaseAllRes(); }
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    int loadingCount() const { return m_LoadingCount; }
    const std::vector<std::shared_ptr<IRes>>& heldRes() const { return m_ResList; }

private:
    bool Add2LoadChecked(const std::string& name, ResListener listener, bool lastOrder);
    // True when following dependency lists from `name` comes back to a name of `path`, which then ends with
    // the loop; `cleared` holds names already known to lead to no loop.
    bool HasDependencyCycle(const std::string& name, std::vector<std::string>& path,
                            std::set<std::string>& cleared) const;
    std::shared_ptr<IRes> FindHeld(const std::string& name) const;
    bool IsWaiting(const IRes& res) const;
    // A dependency that will not become loaded by this loader: unknown, or waiting and no longer queued.
    bool HasFailedDependency(const IRes& res) const;
    void DoLoadAsync();
    void WalkWaitList();
    void OnResLoadFinish(bool result, IRes* res);

    bool m_CacheFlag = false;
    int m_LoadingCount = 0;
    std::list<std::shared_ptr<IRes>> m_WaitLoadList;
    std::vector<std::shared_ptr<IRes>> m_ResList;
    std::function<void()> m_Listener;
    bool m_Walking = false;
    bool m_WalkAgain = false;
    // Changes whenever queued resources leave the wait list outside a walk, so a walk notices a load or a
    // release started by a listener.
    std::uint64_t m_Generation = 0;
};

} // namespace Vantrel
