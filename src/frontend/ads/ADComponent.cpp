/*
 * Sets up adverts from the SDK settings and owns the adapter, the handlers and the group
 * interfaces. Init creates the adapter by class name and starts it; handlers arrive through
 * RegisterADHandler2Interface, which keeps them and ties each to its group's interface. Callers
 * then reach a group through GetInterface. The awake and destroy systems drive this life cycle and
 * the shared S pointer.
 */
#include "frontend/ads/ADComponent.h"

#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "frontend/ads/BaseADAdapter.h"

using Vantrel::Log;

void ADComponent::Init() {
    const SDKConfig* config = SDKConfig::S();
    if (config == nullptr || !config->adsConfig.isEnable) return;
    const MaxAdsConfig& adapterConfig = config->adsConfig.maxAdsConfig;
    if (!adapterConfig.isEnable) return;
    const std::string name = adapterConfig.adapterClassName();
    const Vantrel::Type* type = Vantrel::AssemblySystem::S().FindType(name);
    if (type == nullptr) {
        if (adapterConfig.isDebugMode) Log::I("No Support ADAdapter:" + name);
        return;
    }
    std::unique_ptr<BaseADAdapter> adapter = type->Create<BaseADAdapter>();
    if (!adapter) {
        if (adapterConfig.isDebugMode) Log::I("AdAdapter Create Failed:" + name);
        return;
    }
    // A failed start destroys the adapter on return and also skips the loop that makes the
    // remaining interfaces.
    if (!adapter->InitWithConfig(adapterConfig)) return;
    adAdapterDict.insert_or_assign(name, std::move(adapter));
    // Groups whose units got no handler still get their interface.
    for (const ADParams& params : adapterConfig.adParamsList)
        if (!adInterfaceGroupDict.contains(params.adInterfaceGroup))
            AddInterface(params.adInterfaceGroup, params.adType);
}

// An interface already held for the group would be replaced and destroyed, leaving its handlers
// with a dangling pointer, so both callers first check that the group has none.
ADInterface* ADComponent::AddInterface(ADGroup group, ADType adType) {
    std::unique_ptr<ADInterface> adInterface;
    if (adType == ADType::Banner)
        adInterface = std::make_unique<ADBannerInterface>();
    else if (adType == ADType::Interstitial || adType == ADType::Reward)
        adInterface = std::make_unique<ADInterstitialInterface>();
    else
        return nullptr;
    adInterface->Init(group);
    return adInterfaceGroupDict.insert_or_assign(group, std::move(adInterface)).first->second.get();
}

ADInterface* ADComponent::GetInterface(ADGroup group) {
    const auto found = adInterfaceGroupDict.find(group);
    if (found != adInterfaceGroupDict.end()) return found->second.get();
    Log::I("No suit ADInterface.");
    return nullptr;
}

void ADComponent::RegisterADHandler2Interface(ADGroup group, std::unique_ptr<ADHandler> handler,
                                              ADType adType) {
    // Taken before the move empties the pointer. The handler itself stays in place when the list
    // grows, so the interface can keep its address.
    ADHandler& kept = *handler;
    adHandlerList.push_back(std::move(handler));
    const auto found = adInterfaceGroupDict.find(group);
    ADInterface* adInterface =
        found != adInterfaceGroupDict.end() ? found->second.get() : AddInterface(group, adType);
    // The handler stays in the list without an interface, so its events reach no listener.
    if (adInterface == nullptr) {
        Log::I("No suit ADInterface.");
        return;
    }
    adInterface->RegisterHandler(kept);
}

void ADComponent::Clear() {
    adHandlerList.clear();
    adInterfaceGroupDict.clear();
    adAdapterDict.clear();
}

void ADAwakeSystem::Awake(ADComponent& self) {
    // Set before Init, so that code run during the start can already reach the component through
    // S.
    ADComponent::S = &self;
    self.Init();
}

void ADDestroySystem::Destroy(ADComponent& self) {
    // S is cleared only if it still points here, so another component that has taken it over stays
    // reachable.
    if (ADComponent::S == &self) ADComponent::S = nullptr;
    self.Clear();
}
