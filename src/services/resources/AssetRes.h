// AssetRes: an asset inside a bundle, loaded from its owning bundle once that bundle is loaded. The owning
// bundle is its one dependency.
#pragma once

#include "core/pool/ObjectPool.h"
#include "engine/assets/AssetRequest.h"
#include "services/resources/Res.h"

#include <optional>

namespace Vantrel {

class AssetBundleRes;

class AssetRes : public Res {
public:
    // Made by its pool; take one with Allocate().
    AssetRes() = default;
    // From its pool, named, with its owning bundle when the asset table names one.
    static std::shared_ptr<AssetRes> Allocate(const std::string& name);

    // The owning bundle's name, or none.
    std::optional<std::string> assetBundleName() const;

    // Without its bundle loaded the load fails and the listeners hear false.
    bool LoadSync() override;
    void LoadAsync() override;
    Engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    std::vector<std::string> GetDependResList() const override { return m_AssetBundleArray; }
    // Clears the name, the listeners (a pooled object must not carry them to its next name) and the bundle.
    void OnCacheReset() override;
    void Recycle2Cache() override;

protected:
    float CalculateProgress() const override;
    // Looks the name up in the asset table and keeps its owning bundle.
    void SetOwnerBundle();
    // The owning bundle's resource when it is registered and loaded; logs why not otherwise.
    std::shared_ptr<AssetBundleRes> LoadedBundle() const;
    void HoldDepends(bool hold) const;

    std::vector<std::string> m_AssetBundleArray;
    std::shared_ptr<Engine::AssetLoadRequest> m_AssetBundleRequest;

private:
    static Engine::Routine LoadRoutine(std::shared_ptr<AssetRes> self, std::function<void()> finish);
};

} // namespace Vantrel
