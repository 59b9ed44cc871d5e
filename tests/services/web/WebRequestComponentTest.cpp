/*
 * Drives WebRequestComponent against a real HTTP server on the loopback interface, inside a
 * headless app with a manual clock. A test queues requests with Send, passing callbacks made by
 * Record, then RunUntil steps frames until enough of them have run. The callbacks append to
 * outcomes, which gives the order of completion, while the server's own request list gives the
 * order of arrival. Console output is captured during the test, so that logged failures can be
 * checked too.
 */
#include "services/web/WebRequestComponent.h"
#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "services/web/WebTypes.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using TestSupport::LoopbackHttpServer;
using TestSupport::LoopbackRequest;
using TestSupport::LoopbackResponse;
using Vantrel::WebRequestComponent;
using Vantrel::WebType;

struct Outcome {
    std::string name;
    bool success = false;
    long status = 0;
    std::size_t requestsSeen = 0; // requests the server had received when the callback ran
};

class WebRequestTest : public ::testing::Test {
protected:
    // The types are registered before the scene is created and given its component, and the app
    // exists before both. TearDown releases them in the opposite order.
    void SetUp() override {
        Engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        options.persistentDataPath = dir.Str();
        app = std::make_unique<Engine::App>(options);
        Vantrel::TypeList list("WebTests");
        Vantrel::RegisterCoreTypes(list);
        Vantrel::RegisterWebTypes(list);
        Vantrel::AssemblySystem::S().Add(list);
        scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                       Vantrel::SceneType::Process, "Process", nullptr);
        scene->AddComponent<WebRequestComponent>();
        // The sink replaces the current one, which is kept for TearDown. The lock covers lines
        // that arrive from a thread other than the test's.
        previousSink = Engine::SetConsoleSink([this](Engine::ConsoleLevel, std::string_view text) {
            std::lock_guard lock(logMutex);
            log.emplace_back(text);
        });
    }

    void TearDown() override {
        // The sink's lambda holds this, so the earlier sink is put back before the fixture starts
        // to go away.
        Engine::SetConsoleSink(std::move(previousSink));
        scene->Dispose();
        scene.reset();
        app.reset();
    }

    // Frames until `count` callbacks have run (bounded; the server answers from its own threads).
    void RunUntil(std::size_t count) {
        // The sleep gives the server's threads time to answer. 5000 frames of at least 2 ms make a
        // limit of ten seconds or more, so a lost callback ends in a failed test and not in a
        // hang.
        for (int frame = 0; frame < 5000 && outcomes.size() < count; ++frame) {
            app->StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // This also fails when more callbacks have run than were asked for.
        ASSERT_EQ(outcomes.size(), count);
    }

    Vantrel::WebCallback Record(std::string name, const LoopbackHttpServer& server,
                                std::function<void()> then = {}) {
        // The server is captured by reference and has to outlive the callback; the name and the
        // follow-up are copied. The outcome is stored before the follow-up runs, so it is kept
        // even if the follow-up throws.
        return [this, name, &server, then](bool success, const Engine::HttpRequest& request) {
            outcomes.push_back({name, success, request.responseCode(), server.Requests().size()});
            if (then) then();
        };
    }

    // A match on part of a line is enough, so callers can leave out text that varies.
    bool Logged(std::string_view part) {
        std::lock_guard lock(logMutex);
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    static std::vector<std::string> Targets(const LoopbackHttpServer& server) {
        std::vector<std::string> targets;
        for (const LoopbackRequest& request : server.Requests())
            targets.push_back(request.target);
        return targets;
    }

    static WebRequestComponent& Web() { return *WebRequestComponent::S; }

    TestSupport::TempDir dir;
    std::unique_ptr<Engine::App> app;
    std::shared_ptr<Vantrel::Scene> scene;
    std::vector<Outcome> outcomes;
    Engine::ConsoleSink previousSink;
    std::mutex logMutex;
    std::vector<std::string> log;
};

// The path picks the behaviour: /missing answers 404, /slow never completes, and other paths
// succeed with the path as the body.
LoopbackResponse Answer(const LoopbackRequest& request) {
    LoopbackResponse response;
    if (request.target == "/missing") response.status = 404;
    if (request.target == "/slow") response.hang = true;
    response.body = request.target;
    return response;
}

TEST_F(WebRequestTest, GetsOfOneFrameAreSentOneAfterAnotherInOrder) {
    LoopbackHttpServer server(Answer);
    // Both requests are queued before the first frame runs, so the component has the chance to
    // send them together and must not take it.
    Web().Send(WebType::Get, server.Url("/a"), Record("a", server));
    Web().Send(WebType::Get, server.Url("/b"), Record("b", server));
    RunUntil(2);
    EXPECT_EQ(outcomes[0].name, "a");
    // If both had been sent at once, the server could have seen two requests by the time this
    // callback ran.
    EXPECT_EQ(outcomes[0].requestsSeen, 1u) << "the second GET waits for the first callback";
    EXPECT_EQ(outcomes[1].name, "b");
    EXPECT_TRUE(outcomes[0].success && outcomes[1].success);
    EXPECT_EQ(Targets(server), (std::vector<std::string>{"/a", "/b"}));
}

TEST_F(WebRequestTest, GetSentFromACallbackQueuesBehindTheOnesWaiting) {
    LoopbackHttpServer server(Answer);
    // /b is already waiting when the callback for /a sends /c, so /c has to come third. A request
    // started straight from the callback would overtake /b.
    Web().Send(WebType::Get, server.Url("/a"),
               Record("a", server, [&] { Web().Send(WebType::Get, server.Url("/c"), Record("c", server)); }));
    Web().Send(WebType::Get, server.Url("/b"), Record("b", server));
    RunUntil(3);
    EXPECT_EQ(Targets(server), (std::vector<std::string>{"/a", "/b", "/c"}));
}

TEST_F(WebRequestTest, FailuresReportFalseAndTheQueueGoesOn) {
    LoopbackHttpServer server(Answer);
    std::string refused;
    {
        // The server lives just long enough to supply an address. After this block nothing listens
        // there, which makes the connection fail.
        LoopbackHttpServer closed(Answer);
        refused = closed.Url("/gone");
    }
    // The timeouts are set low so that the hanging /slow request gives up well within the limit of
    // RunUntil.
    Web().SetTimeouts(2000, 300);
    Web().Send(WebType::Get, refused, Record("refused", server));
    Web().Send(WebType::Get, server.Url("/missing"), Record("missing", server));
    Web().Send(WebType::Get, server.Url("/slow"), Record("timed out", server));
    // The request itself succeeds, so its outcome is true, and the exception comes afterwards. It
    // must be logged and must not stop /b behind it.
    Web().Send(WebType::Get, server.Url("/a"),
               Record("a", server, [] { throw std::runtime_error("callback broke"); }));
    Web().Send(WebType::Get, server.Url("/b"), Record("b", server));
    RunUntil(5);
    const std::pair<const char*, bool> expected[] = {
        {"refused", false}, {"missing", false}, {"timed out", false}, {"a", true}, {"b", true}};
    // The position matters as well as the result: the failures are reported in the order of
    // sending, in line with the successes.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].name, expected[i].first);
        EXPECT_EQ(outcomes[i].success, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(outcomes[1].status, 404);
    // The refused request has no status to report. The 404 below is logged with its status after
    // the arrow.
    EXPECT_TRUE(Logged("webRequest Get Failed:GET " + refused));
    EXPECT_TRUE(Logged("webRequest Get Failed:GET " + server.Url("/missing") + " -> 404"));
    EXPECT_TRUE(Logged("callback broke"));
}

TEST_F(WebRequestTest, PostsQueueApartFromGets) {
    LoopbackHttpServer server(Answer);
    // Long enough for the GET to finish first even on a busy machine.
    Web().SetTimeouts(2000, 2000);
    Engine::HttpForm form;
    form.AddField("score", "12");
    form.AddField("name", "a b");
    // This POST hangs until its timeout and holds back the second one, while the GET sent last has
    // a queue of its own and finishes first.
    Web().Send(WebType::Post, server.Url("/slow"), Record("slow post", server));
    Web().Send(WebType::Post, server.Url("/fast"), Record("fast post", server), form);
    Web().Send(WebType::Get, server.Url("/g"), Record("get", server));
    RunUntil(3);
    EXPECT_EQ(outcomes[0].name, "get") << "a GET is not held up by a POST in flight";
    // The slow POST may or may not have reached the server yet; the fast one must not have.
    EXPECT_LE(outcomes[0].requestsSeen, 2u) << "the second POST waits for the first";
    EXPECT_EQ(outcomes[1].name, "slow post");
    EXPECT_FALSE(outcomes[1].success);
    EXPECT_EQ(outcomes[2].name, "fast post");
    EXPECT_TRUE(outcomes[2].success);
    EXPECT_TRUE(Logged("webRequest Post Failed:POST " + server.Url("/slow")));
    const std::vector<LoopbackRequest> requests = server.Requests();
    // The slow POST did reach the server and counts here although it failed. The fast one is sent
    // after that timeout, so it is the last of the three.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].method, "POST");
    // The fields keep the order in which they were added, and the space in "a b" is form-encoded
    // as a plus sign.
    EXPECT_EQ(requests[2].body, "score=12&name=a+b");
}

// A kind that is neither Get nor Post is dropped without a request and without a callback, not
// even one that reports failure.
TEST_F(WebRequestTest, OtherKindsSendAndCallNothing) {
    LoopbackHttpServer server(Answer);
    Web().Send(static_cast<WebType>(2), server.Url("/other"), Record("other", server));
    // The GET sent after it serves as a marker: once its callback has run, the dropped request has
    // had its chance, and the server must have seen /a alone.
    Web().Send(WebType::Get, server.Url("/a"), Record("a", server));
    RunUntil(1);
    EXPECT_EQ(outcomes[0].name, "a");
    EXPECT_EQ(Targets(server), (std::vector<std::string>{"/a"}));
}

} // namespace
