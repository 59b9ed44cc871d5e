// ResourcesRes: an asset of the engine's built-in resources folder, named "Resources/" followed by its path
// inside that folder ("Resources/Config/SDKConfig").
#pragma once

#include "core/pool/ObjectPool.h"
#include "engine/assets/AssetRequest.h"
#include "services/resources/Res.h"

namespace Vantrel {

class ResourcesRes : public Res {
public:
    // Made by its pool; take one with Allocate().
    ResourcesRes() = default;
    static constexpr const char* PREFIX_KEY = "Resources/";

    static std::shared_ptr<ResourcesRes> Allocate(const std::string& name);
    // The name without its first 10 characters (the prefix).
    static std::string Name2Path(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override;
    Engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    void Recycle2Cache() override;

protected:
    float CalculateProgress() const override;

private:
    static Engine::Routine LoadRoutine(std::shared_ptr<ResourcesRes> self, std::function<void()> finish);

    std::shared_ptr<Engine::AssetLoadRequest> m_ResourceRequest;
};

} // namespace Vantrel
