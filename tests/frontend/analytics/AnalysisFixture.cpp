/*
 * Sets up a run in which DataAnalysisComponent works with the two real adapters, and drives it
 * frame by frame for the tests. Start fills scene and service, so it has to come before Register
 * and Registered, which use service unchecked. Watch turns a task into an Outcome, Finish polls
 * that outcome, and Events reads back the file written by the analytics service.
 */
#include "frontend/analytics/AnalysisFixture.h"

#include "frontend/analytics/AdjustAnalysisAdapter.h"
#include "frontend/analytics/FBRemoteConfig.h"
#include "frontend/analytics/FirebaseAnalysisAdapter.h"

#include <exception>
#include <fstream>

void AnalysisFixture::RegisterTypes(Vantrel::TypeList& list) {
    list.Add<DataAnalysisComponent>();
    list.Add<DataAnalysisAwakeSystem>();
    list.Add<DataAnalysisDestroySystem>();
    list.Add<FirebaseAnalysisAdapter>().As<DataAnalysisAdapter>();
    list.Add<AdjustAnalysisAdapter>().As<DataAnalysisAdapter>();
}

AnalysisFixture::AnalysisFixture() : test(RegisterTypes) {
    // The remote configuration lives for a run; each test is a run of its own.
    FBRemoteConfig::S().Dispose();
}

AnalysisFixture::~AnalysisFixture() {
    // Still null when a test never called Start.
    if (scene) scene->Dispose();
}

std::string AnalysisFixture::Settings(bool analytics, bool attribution, bool debug) {
    const nlohmann::json settings = {
        {"dataAnalysisConfig",
         {{"firebaseDataConfig", {{"isEnable", analytics}, {"isDebugMode", debug}}},
          {"adjustAdapterConfig",
           {{"isEnable", attribution},
            {"isDebugMode", debug},
            {"m_AppToken", kAppToken},
            {"m_AdjustEnvironment", 0},
            {"m_AdjustLogLevel", 1}}}}}};
    return settings.dump();
}

void AnalysisFixture::Start(const std::string& settings) {
    test.WriteSDKConfig(settings);
    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    service = scene->AddComponent<DataAnalysisComponent>();
}

void AnalysisFixture::Watch(Vantrel::VTask<> task, Outcome& outcome) {
    // The lambda captures nothing on purpose: parameters live in the coroutine frame, while
    // captures would die with this temporary at the first suspension.
    [](Vantrel::VTask<> awaited, Outcome& out) -> Vantrel::VVoid {
        try {
            co_await awaited;
        } catch (const std::exception& e) {
            out.error = e.what();
        }
        out.thread = std::this_thread::get_id();
        // Reached after a failure too, so done means ended, not succeeded; error tells which.
        out.done = true;
    }(std::move(task), outcome);
}

bool AnalysisFixture::Finish(int maxFrames) {
    return test.app().StepUntil(
        [&] {
            // Waiting in each frame keeps the number of frames needed independent of how fast the
            // workers run.
            test.app()->WaitForWorkers();
            return outcome.done;
        },
        maxFrames);
}

std::vector<std::string> AnalysisFixture::Registered() const {
    std::vector<std::string> names;
    for (const auto& [name, adapter] : service->analysisAdapterDict)
        names.push_back(name);
    return names;
}

std::vector<nlohmann::ordered_json> AnalysisFixture::Events() const {
    std::vector<nlohmann::ordered_json> events;
    // Read afresh on each call, one JSON object per line; a file that cannot be opened gives an
    // empty list.
    std::ifstream in(Engine::AppAnalytics::Current().eventsFile());
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::ordered_json::parse(line));
    return events;
}

std::vector<std::string> AnalysisFixture::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : Events())
        names.push_back(event["name"].get<std::string>());
    return names;
}
