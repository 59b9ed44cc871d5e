/*
 * Creates the enabled adapters from their class names and fans events out to them.
 * InitSupportAdapterAsync runs RegisterAdapter for one service after the other; it finds the
 * class, creates the adapter, waits for its start and only then stores it in analysisAdapterDict.
 * An event sent before an adapter is stored does not reach it and is not queued. The awake and
 * destroy systems set and clear the static S through which callers find the component.
 */
#include "frontend/analytics/DataAnalysisComponent.h"

#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "frontend/ads/SDKConfig.h"

Vantrel::VTask<> DataAnalysisComponent::InitSupportAdapterAsync() {
    const SDKConfig* config = SDKConfig::S();
    if (config == nullptr) co_return;
    co_await RegisterAdapter(config->dataAnalysisConfig.firebaseDataConfig);
    co_await RegisterAdapter(config->dataAnalysisConfig.adjustAdapterConfig);
}

Vantrel::VTask<> DataAnalysisComponent::RegisterAdapter(const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) co_return;
    const std::string name = adapterConfig.adapterClassName();
    const Vantrel::Type* type = Vantrel::AssemblySystem::S().FindType(name);
    if (type == nullptr) {
        if (adapterConfig.isDebugMode) Vantrel::Log::I("Not Support DataAnalysis:" + name);
        co_return;
    }
    std::unique_ptr<DataAnalysisAdapter> adapter = type->Create<DataAnalysisAdapter>();
    if (!adapter) {
        if (adapterConfig.isDebugMode) Vantrel::Log::I("No Support Adapter:" + name);
        co_return;
    }
    // The start may end in a later frame: the component stays while it is awaited.
    const std::shared_ptr<Entity> keep = shared_from_this();
    // Until it is stored, the adapter belongs to this coroutine alone. adapterConfig is a
    // reference, so the SDK settings must outlive the wait.
    co_await adapter->AdapterInit(adapterConfig);
    if (IsDisposed()) co_return;
    // A duplicate is noticed only here, after the second adapter has already been started; the
    // exception then destroys it and the first one stays registered.
    if (analysisAdapterDict.contains(name))
        throw DuplicateAdapterError("An item with the same key has already been added. Key: " + name);
    analysisAdapterDict.try_emplace(name, std::move(adapter));
}

// FanOut catches nothing, so an adapter has to hold back its own service's failures, or the
// adapters after it miss the event.
void DataAnalysisComponent::CustomEvent(const std::string& eventID) {
    FanOut([&](DataAnalysisAdapter& adapter) { adapter.CustomEvent(eventID); });
}

void DataAnalysisComponent::CustomValueEvent(const std::string& eventID, float value,
                                             const std::string& label) {
    FanOut([&](DataAnalysisAdapter& adapter) { adapter.CustomValueEvent(eventID, value, label); });
}

void DataAnalysisComponent::CustomValueEvent(const std::string& eventID, const std::string& value,
                                             const std::string& label) {
    FanOut([&](DataAnalysisAdapter& adapter) { adapter.CustomValueEvent(eventID, value, label); });
}

void DataAnalysisComponent::CustomEventDic(const std::string& eventID, const AnalysisEventDic& dic) {
    FanOut([&](DataAnalysisAdapter& adapter) { adapter.CustomEventDic(eventID, dic); });
}

void DataAnalysisComponent::CustomEventDuration(const std::string& eventID, std::int64_t duration) {
    FanOut([&](DataAnalysisAdapter& adapter) { adapter.CustomEventDuration(eventID, duration); });
}

void DataAnalysisComponent::AdjustCustomValueEvent(const std::string& eventID, const std::string& value,
                                                   const std::string& label) {
    // The key is the name RegisterAdapter stored, so it must equal the attribution settings'
    // adapterClassName() exactly.
    const auto found = analysisAdapterDict.find("AdjustAnalysisAdapter");
    if (found != analysisAdapterDict.end()) found->second->CustomValueEvent(eventID, value, label);
}

void DataAnalysisAwakeSystem::Awake(DataAnalysisComponent& self) {
    DataAnalysisComponent::S = &self;
    self.analysisAdapterDict.clear();
}

void DataAnalysisDestroySystem::Destroy(DataAnalysisComponent& self) {
    // Cleared only while S still points here, so destroying an older component does not withdraw a
    // newer one.
    if (DataAnalysisComponent::S == &self) DataAnalysisComponent::S = nullptr;
}
