/*
 * Covers the platform services the game talks to: analytics and remote values, push messages,
 * attribution, the store's rating flow, opening addresses and the device identifier. They work on
 * local files, stored preferences and recorded calls, so a test can read back what was sent. The
 * asynchronous ones share a pattern: a call returns an operation that is not done, a stepped frame
 * completes it, and only then are its result and error read. The services belong to the running
 * app, so tests about restarts end one app and start another.
 */
#include "engine/Prefs.h"
#include "engine/net/OpenURL.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/DeviceIdentifier.h"
#include "engine/sdk/PlatformIntents.h"
#include "engine/sdk/StoreReview.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

// A line that is not complete JSON makes the parser throw, so reading also checks the format. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

class SdkStandInTest : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
};

TEST_F(SdkStandInTest, AnalyticsEventsAreAppendedAsJsonLinesWhileCollecting) {
    AppAnalytics& analytics = AppAnalytics::Current();
    analytics.LogEvent("EnterStage_1_2");
    analytics.LogEvent("Guide", "Start_12", 12.0);
    analytics.LogEvent("set_player_id", "player_id", std::string("abc"));
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("StandIn")}, {"value", 0.004}});
    // Stops only what is logged from now on; the four events before it stay in the file and the
    // fifth is dropped.
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("Dropped");
    // No frame is stepped first, so the events must be in the file as soon as the logging calls
    // return.
    auto lines = ReadLines(analytics.eventsFile());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::filesystem::path(analytics.eventsFile()).parent_path(), app.dataDir());
    EXPECT_EQ(lines[0]["name"], "EnterStage_1_2");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"]["Start_12"], 12.0);
    EXPECT_EQ(lines[2]["params"]["player_id"], "abc");
    EXPECT_EQ(lines[3]["params"].begin().key(), "ad_platform") << "parameters keep their order";
    EXPECT_TRUE(lines[3]["time"].is_number());
}

TEST_F(SdkStandInTest, DependencyCheckCompletesOnTheNextFrameWithItsStatus) {
    struct Case {
        int status;
    } cases[] = {{0}, {3}};
    for (const Case& c : cases) {
        // Set before the check is started. A status other than zero still completes normally and
        // comes back as the result, not as an exception.
        AppAnalytics::Current().settings().dependencyStatus = c.status;
        auto op = AppAnalytics::Current().CheckAndFixDependenciesAsync();
        EXPECT_FALSE(op->isDone());
        app.Step();
        ASSERT_TRUE(op->isDone());
        EXPECT_EQ(op->result(), c.status);
    }
}

// Values pass through three stages: defaults, fetched and active. A fetch alone changes nothing
// that can be read; the activation makes the fetched values win over the defaults.
TEST_F(SdkStandInTest, RemoteValuesComeFromTheLocalFileOnceActivated) {
    AppAnalytics& analytics = AppAnalytics::Current();
    auto defaults = analytics.SetDefaultsAsync({{"Greeting", "hello"}});
    app.Step();
    EXPECT_TRUE(defaults->isDone());

    auto missing = analytics.FetchAsync(0.0);
    app.Step();
    ASSERT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->error()) << "no file: the fetch fails";
    EXPECT_EQ(analytics.fetchInfo().lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(analytics.fetchInfo().lastFetchFailureReason, FetchFailureReason::Error);

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the fetch reads the file.
    std::ofstream(analytics.remoteConfigFile()) << R"({"SubStageHP": true, "Lives": 3, "Greeting": "hi"})";
    auto fetch = analytics.FetchAsync(0.0);
    app.Step();
    ASSERT_TRUE(fetch->isDone());
    EXPECT_FALSE(fetch->error());
    EXPECT_EQ(analytics.fetchInfo().lastFetchStatus, FetchStatus::Success);
    EXPECT_GT(analytics.fetchInfo().fetchTime, 0);
    // Not known yet at this point, and an unknown value reads as false.
    EXPECT_FALSE(analytics.GetValue("SubStageHP").AsBool()) << "fetched values wait for the activation";
    // The file already says "hi", but the default answers until the activation.
    EXPECT_EQ(analytics.GetValue("Greeting").text, "hello");

    auto activate = analytics.ActivateAsync();
    app.Step();
    ASSERT_TRUE(activate->isDone());
    EXPECT_TRUE(activate->result());
    EXPECT_TRUE(analytics.GetValue("SubStageHP").AsBool());
    EXPECT_DOUBLE_EQ(analytics.GetValue("Lives").AsDouble(), 3.0);
    EXPECT_EQ(analytics.GetValue("Greeting").text, "hi");
    EXPECT_FALSE(analytics.GetValue("Unknown").found);

    // Replaces the file with text that does not parse. The fetch ends with an error and the values
    // activated earlier are left alone.
    std::ofstream(analytics.remoteConfigFile()) << "[not an object";
    auto broken = analytics.FetchAsync(0.0);
    app.Step();
    EXPECT_TRUE(broken->error());
    EXPECT_TRUE(analytics.GetValue("SubStageHP").AsBool()) << "the active values stay";
}

TEST_F(SdkStandInTest, PushSubscribersReceiveOneRegistrationTokenAndTheMessagesDelivered) {
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    AppAnalytics::Current().SubscribeTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    AppAnalytics::Current().SubscribeMessageReceived(
        [&](const PushMessage& m) { senders.push_back(m.from); });
    AppAnalytics::Current().DeliverMessage({"sender-1", {}});
    // Several frames, to show that the token is sent once and not again on each frame.
    app.Step(3);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 32u);
    EXPECT_EQ(senders, std::vector<std::string>{"sender-1"});
}

TEST_F(SdkStandInTest, AttributionRecordsEventsByTokenOnceStarted) {
    Attribution& attribution = Attribution::Current();
    std::vector<std::string> log;
    AttributionEvent early("uj4tsg");
    // Must exist before the event is tracked, as it captures only what is logged during its
    // lifetime.
    TestSupport::ConsoleCapture console;
    attribution.TrackEvent(early);
    EXPECT_TRUE(attribution.trackedEvents().empty()) << "not started yet";
    EXPECT_TRUE(console.Contains("Attribution event dropped: not started"));
    EXPECT_FALSE(console.Contains("uj4tsg")) << "no token in the log";

    AttributionConfig config;
    config.logLevel = AttributionLogLevel::Verbose;
    config.logDelegate = [&](const std::string& line) { log.push_back(line); };
    // Refused for want of an app token. The refusal is not final: the same config with the token
    // filled in starts it below.
    attribution.Start(config);
    EXPECT_FALSE(attribution.started()) << "no app token";
    config.appToken = "app-token";
    config.environment = AttributionEnvironment::Production;
    attribution.Start(config);
    ASSERT_TRUE(attribution.started());

    AttributionEvent guide("wx0bkf");
    guide.AddCallbackParameter("Start_12", "12");
    attribution.TrackEvent(guide);
    attribution.TrackEvent(AttributionEvent("uj4tsg"));
    attribution.TrackEvent(AttributionEvent("wx0bkf"));
    // Picks out the two of three events with this token in the order they were tracked, so the one
    // with the parameter comes first.
    auto guides = attribution.EventsWithToken("wx0bkf");
    ASSERT_EQ(guides.size(), 2u);
    ASSERT_EQ(guides[0].callbackParameters.size(), 1u);
    EXPECT_EQ(guides[0].callbackParameters[0], std::make_pair(std::string("Start_12"), std::string("12")));
    // The event sent before the start was dropped, not queued, so it is not among these three.
    EXPECT_EQ(attribution.trackedEvents().size(), 3u);
    // Without this the loop below would pass on an empty log and prove nothing about tokens.
    EXPECT_FALSE(log.empty());
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("uj4tsg"), std::string::npos) << line;
        EXPECT_EQ(line.find("wx0bkf"), std::string::npos) << line;
        EXPECT_EQ(line.find("app-token"), std::string::npos) << line;
    }
}

TEST_F(SdkStandInTest, StoreReviewCompletesOnTheNextFrame) {
    StoreReview& review = StoreReview::Current();
    auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->isDone());
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), ReviewErrorCode::NoError);
    // Launching takes the result of the finished request, so the two steps cannot be swapped or
    // started together.
    auto launch = review.LaunchReviewFlow(request->result());
    app.Step();
    EXPECT_TRUE(launch->isDone());
    EXPECT_EQ(review.launches(), 1);

    // The first value is the error for the next request and the second the one for the next
    // launch.
    review.SetNextErrors(ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError);
    auto failed = review.RequestReviewFlow();
    app.Step();
    EXPECT_EQ(failed->error(), ReviewErrorCode::PlayStoreNotFound);
    EXPECT_EQ(ToString(failed->error()), "PlayStoreNotFound");
}

TEST_F(SdkStandInTest, OnlyWebAddressesOpenAndNoOtherAppIsInstalled) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://www.facebook.com/page", true},
        {"HTTP://example.com/x", true},
        {"market://details?id=com.quorvane.game", false},
        {"fb://page/123/", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"https://", false},
    };
    // Only http and https are opened, with the scheme in upper or lower case. An address with a
    // space in it or with nothing after the slashes is refused as well.
    for (const Case& c : cases)
        EXPECT_EQ(PlatformIntents::StartViewIntent(c.url), c.opens) << c.url;
    // Holds only the addresses that were opened, in order and spelled as given: "HTTP" is not
    // lowered.
    EXPECT_EQ(OpenedURLs(),
              (std::vector<std::string>{"https://www.facebook.com/page", "HTTP://example.com/x"}));
    // The direct call applies a scheme check too, not just the intent above it.
    EXPECT_FALSE(OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(PlatformIntents::IsPackageInstalled("com.facebook.katana"));
    EXPECT_TRUE(PlatformIntents::InstalledPackages().empty());

    PlatformIntents::SetInstalledPackages({"com.facebook.katana.lite", "com.example.other"});
    EXPECT_EQ(PlatformIntents::InstalledPackages(),
              (std::vector<std::string>{"com.facebook.katana.lite", "com.example.other"}));
    // This name is the beginning of an installed one, so a prefix or substring match would wrongly
    // say yes.
    EXPECT_FALSE(PlatformIntents::IsPackageInstalled("com.facebook.katana")) << "names match exactly";
    EXPECT_TRUE(PlatformIntents::IsPackageInstalled("com.example.other"));
}

// The list set under the first app must be gone under the second, or one test's packages would
// leak into the next.
TEST(SdkStandInRestart, InstalledPackagesBelongToOneApp) {
    {
        TestSupport::HeadlessApp app;
        PlatformIntents::SetInstalledPackages({"com.example.other"});
    }
    TestSupport::HeadlessApp app;
    EXPECT_TRUE(PlatformIntents::InstalledPackages().empty());
}

TEST_F(SdkStandInTest, DeviceIdentifierIsMadeOnceAndKept) {
    std::string first = DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DeviceUniqueIdentifier(), first);
    // Overwrites the stored identifier with text of the wrong form. It is not handed out; a new
    // one of 32 characters takes its place.
    app->prefs().SetString("device_unique_identifier", "not-an-id");
    std::string replaced = DeviceUniqueIdentifier();
    EXPECT_NE(replaced, "not-an-id");
    EXPECT_EQ(replaced.size(), 32u);
}

TEST(SdkStandInRestart, DeviceIdentifierSurvivesARestart) {
    // Declared before both apps so that the folder outlives them; sharing it is what carries the
    // identifier over.
    TestSupport::TempDir dir;
    std::string first;
    {
        // The inner scope ends this app before the second starts, so the identifier can only come
        // from what was stored in the folder.
        TestSupport::HeadlessApp app(dir.Path(), {});
        first = DeviceUniqueIdentifier();
    }
    TestSupport::HeadlessApp app(dir.Path(), {});
    EXPECT_EQ(DeviceUniqueIdentifier(), first);
}

} // namespace
