/*
 * Runs the start-up registration with the real analytics and attribution adapters, then checks
 * what reaches each service and the log. The tests on AnalysisFixture share one path: prepare the
 * service's settings or remote file, call Start to write the SDK settings and add the service,
 * Register, and Finish to step frames until the task ends. Only then do they send events and read
 * them back through Events() or trackedEvents(). FBRemoteConfig::S() outlives a single test, so
 * the fixture disposes it before each one. The shutdown test builds its own app because the run
 * has to end inside the test body.
 */
#include "core/timer/Timer.h"
#include "frontend/analytics/AdjustDefine.h"
#include "frontend/analytics/AnaDefine.h"
#include "frontend/analytics/AnalysisFixture.h"
#include "frontend/analytics/FBRemoteConfig.h"
#include "frontend/analytics/StageAnalyticsBridge.h"
#include "stage/flow/StageAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// This is registration order, not sorted order: by name "AdjustAnalysisAdapter" would come first,
// so comparing with this list also checks the order in which the service holds its adapters.
const std::vector<std::string> kBoth = {"FirebaseAnalysisAdapter", "AdjustAnalysisAdapter"};

struct RegistrationCase {
    const char* name;
    bool analytics;
    bool attribution;
    // True when the task has already ended as Register() returns, before a single frame is
    // stepped.
    bool doneAtOnce;
    std::vector<std::string> registered;
};

class AnalysisRegistrationTest : public AnalysisFixture,
                                 public ::testing::WithParamInterface<RegistrationCase> {};

// The attribution adapter starts at once; the analytics adapter waits for the dependency check, so with it
// the registration ends in a later frame, on the main thread.
TEST_P(AnalysisRegistrationTest, TheStartUpRegistersTheEnabledAdaptersInOrder) {
    const RegistrationCase& c = GetParam();
    Start(Settings(c.analytics, c.attribution));
    Register();
    // Must be read before Finish, which steps frames and would hide the difference between ending
    // at once and ending later.
    EXPECT_EQ(outcome.done, c.doneAtOnce);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(outcome.error, "");
    // Watch records the thread its coroutine resumed on. Finish waits for workers, so a
    // continuation left on a worker thread would still set done, and only this comparison would
    // notice it.
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(Registered(), c.registered);
    EXPECT_EQ(attribution().started(), c.attribution);
    EXPECT_EQ(Logged("AdjustAnalysisAdapter init success"), c.attribution);
}

// The analytics switch alone decides doneAtOnce: both rows with it off end at once, whether or not
// attribution is on.
INSTANTIATE_TEST_SUITE_P(
    Settings, AnalysisRegistrationTest,
    ::testing::Values(RegistrationCase{"BothOff", false, false, true, {}},
                      RegistrationCase{"AttributionOnly", false, true, true, {"AdjustAnalysisAdapter"}},
                      RegistrationCase{"AnalyticsOnly", true, false, false, {"FirebaseAnalysisAdapter"}},
                      RegistrationCase{"Both", true, true, false, kBoth}),
    [](const ::testing::TestParamInfo<RegistrationCase>& info) { return std::string(info.param.name); });

// A run that ends while the analytics adapter waits for its check fails that start, and the attribution
// adapter is never started.
TEST(AnalysisShutdownTest, ARunEndingDuringTheDependencyCheckFailsTheStartAndStopsTheSecond) {
    // Declared outside the block because the watching coroutine holds a reference to it and writes
    // to it while the run is being torn down.
    AnalysisFixture::Outcome outcome;
    // A separate capture, since test.log is gone once the block closes and the checks below also
    // cover what is logged during the teardown.
    TestSupport::ConsoleCapture log;
    {
        FrontendTestApp test(AnalysisFixture::RegisterTypes);
        test.WriteSDKConfig(AnalysisFixture::Settings(true, true));
        auto scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                            Vantrel::SceneType::Process, "Process", nullptr);
        AnalysisFixture::Watch(scene->AddComponent<DataAnalysisComponent>()->InitSupportAdapterAsync(),
                               outcome);
        // No frame has been stepped, so the start is still waiting for the dependency check when
        // the scene is disposed.
        EXPECT_FALSE(outcome.done);
        scene->Dispose();
    }
    EXPECT_TRUE(outcome.done);
    EXPECT_NE(outcome.error, "");
    // Both adapters are enabled in the settings, so these lines would appear if the registration
    // went on to the second adapter after the first one failed.
    EXPECT_FALSE(log.Contains("AdjustAnalysisAdapter init success"));
    EXPECT_FALSE(log.Contains("Attribution started"));
}

using AnalysisEventTest = AnalysisFixture;

// Guide step 12 starting: the analytics service gets the number, the attribution service the token of
// "Guide" with the number as text; the analytics adapter hears it first. No token reaches the log.
TEST_F(AnalysisEventTest, AGuideStepReachesBothServicesAndNoTokenIsLogged) {
    Start(Settings(true, true));
    Register();
    ASSERT_TRUE(Finish());
    service->CustomValueEvent("Guide", 12.0f, "Start_12");

    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "Guide");
    EXPECT_EQ(events[0]["params"], nlohmann::ordered_json::parse(R"({"Start_12":12.0})"));
    const auto tracked = attribution().EventsWithToken("wx0bkf");
    ASSERT_EQ(tracked.size(), 1u);
    // The same 12.0f takes two forms: a JSON number 12.0 in the analytics file, and the text "12",
    // without decimals, as a callback parameter.
    EXPECT_EQ(tracked[0].callbackParameters, (Params{{"Start_12", "12"}}));
    EXPECT_LT(test.log.IndexOf("Firebase Send Data：Guide"), test.log.IndexOf("Adjust Send Data：Guide"));
    // The order check above would also hold if the first line were absent and its index negative,
    // so this requires the line to exist.
    EXPECT_GE(test.log.IndexOf("Firebase Send Data：Guide"), 0);

    // A second table filled by Init supplies the tokens to look for, so a token added to the map
    // is covered here without touching the test. The app token is not in that map and is checked
    // separately.
    AdjustDefine tokens;
    tokens.Init();
    for (const auto& [line, text] : test.log.Lines()) {
        EXPECT_EQ(text.find(kAppToken), std::string::npos) << text;
        for (const auto& [id, token] : tokens.defineMap)
            EXPECT_EQ(text.find(token), std::string::npos) << text;
    }
}

// Events with context appended reach the analytics service as they are; the attribution service tracks
// only exact ids of its map.
TEST_F(AnalysisEventTest, EventIdsWithContextReachOnlyTheAnalyticsService) {
    Start(Settings(true, true));
    Register();
    ASSERT_TRUE(Finish());
    // Links StageAnalytics to the service, so the Send calls below are expected in the same events
    // file as the direct calls on service.
    ConnectStageAnalytics();
    StageAnalytics::Send("EnterStage_1_2", 5.0f, "HP");
    StageAnalytics::Send(std::string(AnaDefine::ClickExhibitError) + "_2_3_item-sprite");
    StageAnalytics::Send("SkipDialogue_1_2", std::string("id"), "");
    service->CustomValueEvent("set_player_id", std::string("device-1"), "player_id");
    service->CustomValueEvent("Guide", 0.5f, "Finish_0");
    service->CustomEventDic("Guide", {{"b", "2"}, {"a", "1"}});
    service->CustomEventDuration("Guide", 20);
    service->AdjustCustomValueEvent("set_player_id", "device-2", "player_id");

    // Eight calls leave six events: CustomEventDuration and AdjustCustomValueEvent add none to the
    // analytics file, which is why "set_player_id" is listed once although it is sent twice.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"EnterStage_1_2", "ClickExhibitError_2_3_item-sprite",
                                        "SkipDialogue_1_2", "set_player_id", "Guide", "Guide"}));
    const auto events = Events();
    EXPECT_EQ(events[0]["params"], nlohmann::ordered_json::parse(R"({"HP":5.0})"));
    EXPECT_TRUE(events[1]["params"].empty());
    EXPECT_EQ(events[2]["params"], nlohmann::ordered_json::parse(R"({"":"id"})")) << "kept: an empty label";
    // Index 5 is the dictionary event, sent with "b" before "a". Events() parses into ordered_json
    // because a plain nlohmann::json object would sort the keys and lose the order under test.
    EXPECT_EQ(events[5]["params"].begin().key(), "b") << "parameters keep their order";

    std::vector<std::pair<std::string, Params>> tracked;
    for (const Engine::AttributionEvent& event : attribution().trackedEvents())
        tracked.emplace_back(event.token, event.callbackParameters);
    // Four of the eight calls are tracked. The first three ids are not in the map and the duration
    // call adds nothing, while AdjustCustomValueEvent shows up only here. The float 0.5f arrives
    // as the text "0.5".
    EXPECT_EQ(tracked, (std::vector<std::pair<std::string, Params>>{
                           {"uj4tsg", {{"player_id", "device-1"}}},
                           {"wx0bkf", {{"Finish_0", "0.5"}}},
                           {"wx0bkf", {{"b", "2"}, {"a", "1"}}},
                           {"uj4tsg", {{"player_id", "device-2"}}},
                       }));
}

// The last four rows are near misses: an id with context appended, with and without a further
// suffix, a different letter case and the empty id. Each must find nothing, so neither prefix
// matching nor case folding may be added to the lookup.
TEST(AdjustDefineTest, NineExactIdsHaveTokens) {
    AdjustDefine define;
    define.Init();
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"EnterStage", "kq3pwa"},
        {"PassStage", "ha7ymu"},
        {"RestartStage", "fo9mzc"},
        {"WatchTips", "tg5kub"},
        {"payment", "pcxm2n"},
        {"quest_complete", "zl8hre"},
        {"set_player_id", "uj4tsg"},
        {"WatchTipsByADSuccess", "ymd6qo"},
        {"Guide", "wx0bkf"},
        {"EnterStage_1_2", std::nullopt},
        {"WatchTips_1_2_clue", std::nullopt},
        {"guide", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [id, token] : cases) {
        const std::string* found = define.GetValueByKey(id);
        // GetValueByKey answers with a null pointer for an unknown id. Turning the result into an
        // optional compares presence and value in one step and never dereferences null.
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, token) << id;
    }
    // The table above proves that nine ids exist; the size proves that there is no tenth.
    EXPECT_EQ(define.defineMap.size(), 9u);
    EXPECT_EQ(define.Guide_Step, "wx0bkf");
}

// With a dependency missing the error is logged; the adapter stays registered and its events still go out,
// but the remote configuration never starts.
TEST_F(AnalysisEventTest, MissingDependenciesAreLoggedAndEventsStillGoOut) {
    // Set before Start so that it is in place when the adapter runs its check. The expected log
    // line shows status 3 reported as UnavailableMissing.
    analytics().settings().dependencyStatus = 3;
    Start(Settings(true, false));
    Register();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error,
                                  "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(Registered(), std::vector<std::string>{"FirebaseAnalysisAdapter"});
    service->CustomEvent("Guide");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Guide"});
    // The negative checks below need time to fail: a remote configuration that had started would
    // have logged its fetch within these frames, as RemoteConfigFetchTest expects after only
    // three.
    test.app().Step(5);
    EXPECT_FALSE(Logged("Fetching data..."));
    EXPECT_FALSE(FBRemoteConfig::S().Running);
    EXPECT_FALSE(FBRemoteConfig::S().isFirebaseInitialized);
}

// A failure inside an event operation never reaches the sender; it is logged in debug mode only.
class FailingSendAdapter : public DataAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID) override {
        Guarded("Test error:", [] { throw std::runtime_error("service down"); });
    }
};

TEST(DataAnalysisAdapterTest, AFailingServiceCallIsCaughtAndLoggedInDebugModeOnly) {
    // No types are registered because the adapter is built directly; the app is here for its log.
    FrontendTestApp test([](Vantrel::TypeList&) {});
    for (bool debug : {false, true}) {
        SDKAdapterConfig config;
        config.isDebugMode = debug;
        FailingSendAdapter adapter;
        // The adapter keeps only a pointer, so config is declared first and is destroyed after the
        // adapter.
        adapter.sDKAdapterConfig = &config;
        test.log.Clear();
        EXPECT_NO_THROW(adapter.CustomEvent("Guide"));
        EXPECT_EQ(test.log.Contains("Test error:service down"), debug);
    }
}

struct FetchCase {
    const char* name;
    const char* remoteFile; // null: none
    // nullopt leaves the outcome to the remote file: the fetch fails without one and succeeds with
    // one. A value replaces that outcome.
    std::optional<Engine::RemoteFetchInfo> script;
    std::vector<const char*> logged;
    bool running;
};

class RemoteConfigFetchTest : public AnalysisFixture, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(RemoteConfigFetchTest, TheFetchOutcomeIsLoggedAndOnlyASuccessStartsRunning) {
    const FetchCase& c = GetParam();
    // Written before Start so that the file is there by the time the fetch looks for it.
    if (c.remoteFile) std::ofstream(analytics().remoteConfigFile()) << c.remoteFile;
    analytics().settings().scriptedFetch = c.script;
    Start(Settings(true, false, true));
    Register();
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(Logged("FirebaseAnalysisAdapter init success"));
    // The registration ends before the remote configuration is done. These frames carry it through
    // its set-up, the fetch and, after a success, the activation.
    test.app().Step(3);
    EXPECT_TRUE(FBRemoteConfig::S().isFirebaseInitialized);
    EXPECT_TRUE(Logged("RemoteConfig configured and ready!"));
    EXPECT_GE(test.log.IndexOf("Fetching data..."), 0);
    for (const char* line : c.logged)
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(FBRemoteConfig::S().Running, c.running);
    // The Pending and Throttled rows also have a remote file that says true, yet the value must
    // read false there, because fetched values count only once they are activated.
    EXPECT_EQ(FBRemoteConfig::S().GetBool(FBRemoteConfig::kSubStageHP), c.running);
}

// The end time is in milliseconds since the Unix epoch: 1700000000000 is 1700000000 seconds, which
// gives the "2023-11-14 22:13:20 UTC" expected in the Throttled row. The rows that are not
// throttled pass 0.
Engine::RemoteFetchInfo Scripted(Engine::FetchStatus status, Engine::FetchFailureReason reason,
                                 std::int64_t end) {
    Engine::RemoteFetchInfo info;
    info.lastFetchStatus = status;
    info.lastFetchFailureReason = reason;
    info.throttledEndTime = end;
    return info;
}

// In the Pending row the fetch call itself completes, so the success line is logged, but the
// status still keeps Running false. The Success text stops at the opening bracket because the time
// that follows differs from run to run.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigFetchTest,
    ::testing::Values(
        FetchCase{"NoRemoteFile",
                  nullptr,
                  std::nullopt,
                  {"Fetch encountered an error.", "Fetch failed for unknown reason"},
                  false},
        FetchCase{"Pending",
                  R"({"SubStageHP": true})",
                  Scripted(Engine::FetchStatus::Pending, Engine::FetchFailureReason::Invalid, 0),
                  {"Fetch completed successfully!", "Latest Fetch call still pending."},
                  false},
        FetchCase{
            "Throttled",
            R"({"SubStageHP": true})",
            Scripted(Engine::FetchStatus::Failure, Engine::FetchFailureReason::Throttled, 1700000000000),
            {"Fetch encountered an error.", "Fetch throttled until 2023-11-14 22:13:20 UTC"},
            false},
        FetchCase{"Success",
                  R"({"SubStageHP": true})",
                  std::nullopt,
                  {"Fetch completed successfully!", "Remote data loaded and ready (last fetch time "},
                  true}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

// Kept: Running turns true as the activation starts, before the fetched values are current.
TEST_F(AnalysisEventTest, RunningComesAsTheActivationStarts) {
    std::ofstream(analytics().remoteConfigFile()) << R"({"SubStageHP": true})";
    Start(Settings(true, false));
    Register();
    ASSERT_TRUE(Finish());
    // Stops at the first frame in which Running is true, at most five on. Stepping a fixed number
    // of frames could run past the short gap between the start of the activation and its end.
    ASSERT_TRUE(test.app().StepUntil([] { return FBRemoteConfig::S().Running; }, 5));
    EXPECT_FALSE(FBRemoteConfig::S().GetBool(FBRemoteConfig::kSubStageHP)) << "not activated yet";
    EXPECT_FALSE(Logged("Remote data loaded and ready"));
    // One more frame completes the activation, and only then does the fetched value replace the
    // earlier one.
    test.app().Step();
    EXPECT_TRUE(FBRemoteConfig::S().GetBool(FBRemoteConfig::kSubStageHP));
}

TEST_F(AnalysisEventTest, PushMessagesAreLoggedWithoutTheRegistrationToken) {
    Start(Settings(true, false));
    Register();
    ASSERT_TRUE(Finish());
    analytics().DeliverMessage({"sender-7", {}});
    // The message is handed over between frames, so its log line is expected only after the app
    // has stepped.
    test.app().Step(2);
    EXPECT_TRUE(Logged("Received Registration Token: "));
    EXPECT_TRUE(Logged("Received a new message from: sender-7"));
}

} // namespace
