#include "frontend/ads/ADComponent.h"

#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"

void ADComponent::Init() {
    const SDKConfig* config = SDKConfig::S();
    if (config == nullptr || !config->adsConfig.isEnable) return;
    const SDKAdapterConfig& adapterConfig = config->adsConfig.maxAdsConfig;
    if (!adapterConfig.isEnable) return;
    const std::string name = adapterConfig.adapterClassName();
    const Vantrel::Type* type = Vantrel::AssemblySystem::S().FindType(name);
    if (type == nullptr) {
        if (adapterConfig.isDebugMode) Vantrel::Log::I("No Support ADAdapter:" + name);
        return;
    }
    std::unique_ptr<BaseADAdapter> adapter = type->Create<BaseADAdapter>();
    if (!adapter) {
        if (adapterConfig.isDebugMode) Vantrel::Log::I("AdAdapter Create Failed:" + name);
        return;
    }
    if (!adapter->InitWithConfig(adapterConfig)) return;
    adAdapterDict.insert_or_assign(name, std::move(adapter));
}

void ADAwakeSystem::Awake(ADComponent& self) {
    ADComponent::S = &self;
    self.Init();
}

void ADDestroySystem::Destroy(ADComponent& self) {
    if (ADComponent::S == &self) ADComponent::S = nullptr;
}
