/*
 * Starts the app-analytics service and forwards events to it. AdapterInit chains the dependency
 * check, Continue on a worker thread and a completion that ends the returned task with success or
 * the exception. The event methods shape their arguments into parameters and meet in Send, which
 * logs the id and makes the guarded call. Duration events are not overridden, so the base drops
 * them.
 */
#include "frontend/analytics/FirebaseAnalysisAdapter.h"

#include "core/log/Log.h"
#include "engine/App.h"
#include "engine/assets/AppService.h"
#include "frontend/analytics/FBCloudMessage.h"
#include "frontend/analytics/FBCrashlytics.h"
#include "frontend/analytics/FBRemoteConfig.h"

#include <exception>

using Engine::AppAnalytics;
using Vantrel::Log;
using Vantrel::VTask;

VTask<> FirebaseAnalysisAdapter::AdapterInit(const SDKAdapterConfig& adapterConfig) {
    // Made by hand because this method is no coroutine: the callbacks share the task, and each of
    // their paths must end it or the caller waits forever.
    VTask<> started = VTask<>::Create(false);
    const std::shared_ptr<AppAnalytics> analytics = Engine::SharedAppService<AppAnalytics>();
    const auto check = analytics->CheckAndFixDependenciesAsync();
    // `this` and adapterConfig are captured without ownership, so both must outlive the start;
    // RegisterAdapter holds the adapter while it awaits.
    check->OnCompleted([this, &adapterConfig, started, check = check.get(),
                        service = std::weak_ptr<AppAnalytics>(analytics)]() mutable {
        int status = 0;
        try {
            status = check->result();
        } catch (...) {
            started.SetException(std::current_exception());
            return;
        }
        // The check holds the service weakly; from here the strong `live` keeps it until Continue
        // has used it.
        const std::shared_ptr<AppAnalytics> live = service.lock();
        if (!live) {
            started.SetException(Engine::AsyncCancelled());
            return;
        }
        m_Continuation = Engine::App::Get().Async(
            [this, &adapterConfig, live, status] { Continue(adapterConfig, live, status); });
        m_Continuation->OnCompleted([this, started]() mutable {
            const std::exception_ptr error = m_Continuation->error();
            // The error is copied out before the reset, which may free the operation holding it.
            // The reset comes before the task ends, because the resumed caller may destroy this
            // adapter.
            m_Continuation.reset();
            if (error)
                started.SetException(error);
            else
                started.SetResult();
        });
    });
    return started;
}

void FirebaseAnalysisAdapter::Continue(const SDKAdapterConfig& adapterConfig,
                                       const std::shared_ptr<AppAnalytics>& analytics, int status) {
    // Stored even when dependencies are missing, as the adapter is registered then too and Guarded
    // reads the debug flag from it.
    sDKAdapterConfig = &adapterConfig;
    if (status != 0) {
        Log::E("Could not resolve all Firebase dependencies: {0}", Engine::DependencyStatusName(status));
        return;
    }
    analytics->SetAnalyticsCollectionEnabled(true);
    FBRemoteConfig& remoteConfig = FBRemoteConfig::S();
    remoteConfig.InitializeFirebase(analytics);
    // The returned operation is not awaited, so the adapter's start does not wait for the fetch.
    remoteConfig.FetchDataAsync(analytics);
    const FBCrashlytics crashlytics;
    std::make_shared<FBCloudMessage>()->Init(*analytics);
    if (adapterConfig.isDebugMode) Log::I("FirebaseAnalysisAdapter init success");
}

void FirebaseAnalysisAdapter::Send(const std::string& eventID,
                                   const std::vector<Engine::AnalyticsParameter>& parameters) const {
    Log::I("Firebase Send Data：" + eventID);
    // Current() is called inside the guard, so its exceptions are caught as well.
    Guarded("Firebase error:", [&] { AppAnalytics::Current().LogEvent(eventID, parameters); });
}

void FirebaseAnalysisAdapter::CustomEvent(const std::string& eventID) {
    Send(eventID, {});
}

void FirebaseAnalysisAdapter::CustomEventDic(const std::string& eventId, const AnalysisEventDic& dic) {
    std::vector<Engine::AnalyticsParameter> parameters;
    for (const auto& [name, value] : dic)
        parameters.push_back({name, value});
    Send(eventId, parameters);
}

void FirebaseAnalysisAdapter::CustomValueEvent(const std::string& eventID, float value,
                                               const std::string& label) {
    // Widening keeps the float's rounding: 0.1f is sent as about 0.10000000149.
    Send(eventID, {{label, static_cast<double>(value)}});
}

void FirebaseAnalysisAdapter::CustomValueEvent(const std::string& eventID, const std::string& value,
                                               const std::string& label) {
    Send(eventID, {{label, value}});
}
