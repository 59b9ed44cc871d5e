// DataAnalysisComponent: the one entry for analytics events. At start-up it registers the analytics adapter
// and then the attribution adapter that the SDK settings enable, keyed by class name; afterwards it hands
// every event, unchanged, to every registered adapter in registration order.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "core/task/VTask.h"
#include "frontend/analytics/DataAnalysisAdapter.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// A second adapter under a class name already registered.
class DuplicateAdapterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataAnalysisComponent : public Vantrel::Entity {
public:
    static inline DataAnalysisComponent* S = nullptr;

    Vantrel::OrderedMap<std::string, std::unique_ptr<DataAnalysisAdapter>> analysisAdapterDict;

    // Registers the analytics adapter, then the attribution adapter, each awaited. Fails with the first
    // exception (an adapter whose start fails, a class name registered twice); the second registration is
    // then not tried. Without readable SDK settings no adapter is registered.
    Vantrel::VTask<> InitSupportAdapterAsync();
    // Registers one adapter: a disabled one is skipped; a missing class ("Not Support DataAnalysis:") or one
    // that is no analytics adapter ("No Support Adapter:") is skipped and logged when its debug flag is on.
    // An adapter whose start ends after the component is gone is dropped.
    Vantrel::VTask<> RegisterAdapter(const SDKAdapterConfig& adapterConfig);

    // The fan-out: every registered adapter in registration order.
    void CustomEvent(const std::string& eventID);
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label);
    void CustomValueEvent(const std::string& eventID, const std::string& value, const std::string& label);
    void CustomEventDic(const std::string& eventID, const AnalysisEventDic& dic);
    void CustomEventDuration(const std::string& eventID, std::int64_t duration);
    // The text-valued event for the attribution adapter alone; nothing when it is not registered.
    void AdjustCustomValueEvent(const std::string& eventID, const std::string& value,
                                const std::string& label);

private:
    template <class Send> void FanOut(const Send& send) {
        for (const auto& [name, adapter] : analysisAdapterDict)
            send(*adapter);
    }
};

class DataAnalysisAwakeSystem : public Vantrel::AwakeSystem<DataAnalysisComponent> {
public:
    void Awake(DataAnalysisComponent& self) override;
};

class DataAnalysisDestroySystem : public Vantrel::DestroySystem<DataAnalysisComponent> {
public:
    void Destroy(DataAnalysisComponent& self) override;
};
