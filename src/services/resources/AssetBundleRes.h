// AssetBundleRes: a bundle file under the streaming-assets "AssetBundles/" folder, with the bundles it
// depends on. Releasing it unloads the bundle and, with the unload flag (true), what was loaded from it.
#pragma once

#include "core/pool/ObjectPool.h"
#include "engine/assets/AssetBundle.h"
#include "services/resources/Res.h"

namespace Vantrel {

class AssetBundleRes : public Res {
public:
    // Made by its pool; take one with Allocate().
    AssetBundleRes() = default;
    // From its pool, named, with the dependency list of the asset table.
    static std::shared_ptr<AssetBundleRes> Allocate(const std::string& name);

    std::shared_ptr<Engine::AssetBundle> assetBundle() const;

    // Stores the unload flag when the bundle is loaded.
    bool UnloadImage(bool flag) override;
    bool LoadSync() override;
    void LoadAsync() override;
    std::vector<std::string> GetDependResList() const override { return m_DependResList; }
    void Recycle2Cache() override;
    Engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    void OnCacheReset() override;

protected:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

private:
    std::string FilePath() const;
    void Store(std::shared_ptr<Engine::AssetBundle> bundle);
    static Engine::Routine LoadRoutine(std::shared_ptr<AssetBundleRes> self, std::function<void()> finish);

    bool m_UnloadFlag = true;
    std::vector<std::string> m_DependResList;
    std::shared_ptr<Engine::BundleLoadRequest> m_AssetBundleCreateRequest;
};

} // namespace Vantrel
