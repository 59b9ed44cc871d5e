// FBRemoteConfig: the app-analytics service's remote configuration for the whole run. Started from the
// analytics adapter's dependency continuation (any thread); its completions run on the main thread, and its
// values are read there once Running.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/AsyncOperation.h"

#include <memory>
#include <string>

namespace Engine {
class AppAnalytics;
}

class FBRemoteConfig : public Vantrel::Singleton<FBRemoteConfig> {
public:
    // The one key the game reads: the resource bar skips its HP-down animation when it is true.
    static constexpr const char* kSubStageHP = "SubStageHP";

    // The dependency check's status; 7 (unavailable for another reason) until one is stored.
    int dependencyStatus = 7;
    // The (empty) defaults are set.
    bool isFirebaseInitialized = false;
    // A fetch succeeded and its values are being activated (set as the activation starts).
    bool Running = false;

    // Sets empty defaults; once set, logs "RemoteConfig configured and ready!" on the main thread.
    void InitializeFirebase(const std::shared_ptr<Engine::AppAnalytics>& analytics);
    // Logs "Fetching data..." and fetches afresh; the result completes when FetchComplete has run on the main
    // thread.
    std::shared_ptr<Engine::AsyncOperation<void>>
    FetchDataAsync(const std::shared_ptr<Engine::AppAnalytics>& analytics);
    // Logs how the fetch ended and, after a successful one, activates the fetched values. `analytics` is null
    // once the service has gone.
    void FetchComplete(const Engine::AsyncOperationBase& task, Engine::AppAnalytics* analytics);

    // The remote value of the key read as a boolean (main thread); false for a key without one.
    bool GetBool(const std::string& key) const;
};
