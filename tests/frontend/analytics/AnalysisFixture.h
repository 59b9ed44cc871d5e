#pragma once
// A run of the analytics service with the real analytics and attribution adapters over the SDK stand-ins:
// the SDK settings written from switches, DataAnalysisComponent added to a root scene, the start-up
// registration watched to its end, and what reached the two outside services.
#include "core/entity/Scene.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/Attribution.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/analytics/DataAnalysisComponent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

class AnalysisFixture : public ::testing::Test {
public:
    // How a task ended, and on which thread.
    struct Outcome {
        bool done = false;
        std::string error;
        std::thread::id thread;
    };

    static constexpr const char* kAppToken = "test-app-token";

    // The service and both adapters.
    static void RegisterTypes(Vantrel::TypeList& list);

    AnalysisFixture();
    ~AnalysisFixture() override;

    static std::string Settings(bool analytics, bool attribution, bool debug = false);
    // Writes the settings and adds the service.
    void Start(const std::string& settings);
    // The start-up registration, watched.
    void Register() { Watch(service->InitSupportAdapterAsync(), outcome); }
    static void Watch(Vantrel::VTask<> task, Outcome& outcome);
    // Steps frames (letting the workers finish first) until the registration has ended; false when it never
    // does.
    bool Finish(int maxFrames = 10);
    std::vector<std::string> Registered() const;

    Engine::AppAnalytics& analytics() { return Engine::AppAnalytics::Current(); }
    Engine::Attribution& attribution() { return Engine::Attribution::Current(); }
    // The events written by the app-analytics service, in order.
    std::vector<nlohmann::ordered_json> Events() const;
    std::vector<std::string> EventNames() const;
    // Whether a log line holds the text.
    bool Logged(std::string_view text) const { return test.log.Contains(text); }

    // Outlives the run: a start still pending when the run ends completes as the run goes.
    Outcome outcome;
    FrontendTestApp test;
    std::shared_ptr<Vantrel::Scene> scene;
    DataAnalysisComponent* service = nullptr;
};
