/*
 * Runs the HTTP client against small servers on the local machine and checks what a finished
 * request reports. The client does its transfers elsewhere and hands each completion to a post
 * function; in the fixture that is a queue which the test thread drains, in the last test the
 * app's own dispatcher. A request shows its outcome only after that posted work has run. Run()
 * wraps the whole round trip: send, drain the queue until the callback is called, return the
 * request.
 */
#include "engine/net/HttpClient.h"
#include "support/HeadlessApp.h"
#include "support/LoopbackHttpServer.h"

#include <condition_variable>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace Engine;
using TestSupport::LoopbackHttpServer;
using TestSupport::LoopbackRequest;
using TestSupport::LoopbackResponse;

namespace {

// Stands in for the main-thread dispatcher: the client posts here, the test thread runs the work.
class MainQueue {
public:
    // May be called from another thread than the one waiting. The lock is released before
    // notifying, so the woken thread does not run straight into a held mutex.
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(m_Mutex);
            m_Work.push_back(std::move(work));
        }
        m_Cv.notify_all();
    }
    // Returns with the work still queued and not yet run. The condition also covers work posted
    // before the wait began and spurious wake-ups.
    void WaitForWork() {
        std::unique_lock lock(m_Mutex);
        m_Cv.wait(lock, [this] { return !m_Work.empty(); });
    }
    // Runs posted work on this thread until `done` holds.
    template <class Pred> void RunUntil(Pred done) {
        // The condition is tested before waiting, so nothing blocks once it holds.
        while (!done()) {
            WaitForWork();
            std::function<void()> work;
            {
                // The work is moved out and the lock dropped before it runs, because work that
                // posts again would otherwise lock the same mutex twice.
                std::lock_guard lock(m_Mutex);
                work = std::move(m_Work.front());
                m_Work.pop_front();
            }
            work();
        }
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Cv;
    std::deque<std::function<void()>> m_Work;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The callback refers to locals of this function, which is fine because the function does not
    // return before the callback has run. It must receive the very request that was sent, not a
    // copy.
    std::shared_ptr<HttpRequest> Run(std::shared_ptr<HttpRequest> request) {
        bool called = false;
        EXPECT_TRUE(client.Send(request, [&](HttpRequest& r) {
            called = true;
            EXPECT_EQ(&r, request.get());
        }));
        queue.RunUntil([&] { return called; });
        EXPECT_TRUE(request->isDone());
        return request;
    }

    // Declared before the client so that it is destroyed after it: the client's post function uses
    // this queue for as long as the client lives.
    MainQueue queue;
    HttpClient client{[this](std::function<void()> work) { queue.Post(std::move(work)); }};
};

TEST_F(HttpClientTest, GetReturnsStatusBodyAndDateHeader) {
    LoopbackHttpServer server([](const LoopbackRequest&) {
        return LoopbackResponse{200, {{"X-Custom", "value 1"}}, "hello"};
    });
    auto request = Run(HttpRequest::Get(server.Url("/time?x=1")));
    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello");
    auto date = request->GetResponseHeader("Date");
    ASSERT_TRUE(date);
    EXPECT_NE(date->find("GMT"), std::string::npos);
    // Header names are looked up without regard to case, and a header that was not sent gives an
    // empty result rather than an empty string. The query part of the URL must reach the server
    // unchanged.
    EXPECT_EQ(request->GetResponseHeader("x-custom"), "value 1");
    EXPECT_FALSE(request->GetResponseHeader("X-Missing"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/time?x=1");
}

TEST_F(HttpClientTest, StatusDecidesBetweenSuccessAndProtocolError) {
    // The boundary lies between 399 and 400. An error status is still an answer from the server,
    // so the code and headers stay readable, unlike after a connection error.
    struct Case {
        int status;
        HttpResult expected;
    } cases[] = {{200, HttpResult::Success},       {204, HttpResult::Success},
                 {399, HttpResult::Success},       {400, HttpResult::ProtocolError},
                 {404, HttpResult::ProtocolError}, {503, HttpResult::ProtocolError}};
    for (const Case& c : cases) {
        LoopbackHttpServer server([&](const LoopbackRequest&) {
            return LoopbackResponse{c.status, {}, "b"};
        });
        auto request = Run(HttpRequest::Get(server.Url("/")));
        EXPECT_EQ(request->result(), c.expected) << c.status;
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_TRUE(request->GetResponseHeader("Date")) << c.status;
    }
}

TEST_F(HttpClientTest, PostSendsTheFormUrlEncodedInFieldOrder) {
    LoopbackHttpServer server([](const LoopbackRequest&) { return LoopbackResponse{200, {}, "ok"}; });
    HttpForm form;
    // These values need encoding: the space becomes "+", "&" becomes %26 so that it cannot split
    // the field, and each byte outside ASCII is written as its own percent code.
    form.AddField("name", "a b&c");
    form.AddField("id", "7");
    form.AddField("utf", "\xE4\xB8\xAD");
    auto request = Run(HttpRequest::Post(server.Url("/rank"), form));
    EXPECT_EQ(request->result(), HttpResult::Success);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "name=a+b%26c&id=7&utf=%E4%B8%AD");
    EXPECT_EQ(seen[0].headers["content-type"], "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, TotalTimeOutIsReportedAsANetworkError) {
    LoopbackHttpServer server([](const LoopbackRequest&) {
        LoopbackResponse response;
        // The server takes the request but does not answer, so only the client's 200 ms limit can
        // end it. With no response there is no status, which reads as 0, and there are no headers.
        response.hang = true;
        return response;
    });
    HttpOptions options;
    options.totalTimeoutMs = 200;
    auto request = Run(HttpRequest::Get(server.Url("/slow"), options));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_TRUE(request->responseHeaders().empty());
}

TEST_F(HttpClientTest, ABodyOverTheMaximumFailsTheRequest) {
    // With the length announced, the client can know the size from the headers; without it, the
    // excess shows only while the body arrives. Both must fail in the same way.
    for (const bool announced : {true, false}) {
        LoopbackHttpServer server([announced](const LoopbackRequest&) {
            LoopbackResponse response{200, {}, std::string(64 * 1024, 'b')};
            response.sendLength = announced;
            return response;
        });
        HttpOptions options;
        options.maxBodyBytes = 16 * 1024;
        auto request = Run(HttpRequest::Get(server.Url("/big"), options));
        EXPECT_EQ(request->result(), HttpResult::ConnectionError) << announced;
        EXPECT_NE(request->error().find("16384 bytes allowed"), std::string::npos) << request->error();
        // The part received before the limit was hit is not handed out.
        EXPECT_TRUE(request->text().empty()) << announced;

        // The limit is inclusive: a body of exactly 65536 bytes passes a maximum of 65536.
        options.maxBodyBytes = 64 * 1024;
        auto fits = Run(HttpRequest::Get(server.Url("/big"), options));
        EXPECT_EQ(fits->result(), HttpResult::Success) << announced;
        EXPECT_EQ(fits->text().size(), 64u * 1024) << announced;
    }
}

TEST_F(HttpClientTest, RequestsThatNeverReachAServerAreNetworkErrors) {
    // The server is given a port and destroyed at the end of the block, which leaves a port number
    // where nobody listens.
    int closedPort;
    {
        LoopbackHttpServer gone([](const LoopbackRequest&) { return LoopbackResponse{}; });
        closedPort = gone.Port();
    }
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(closedPort) + "/", // refused
        "file:///etc/hostname",                                 // not http(s): never opened
        "not a url",
    };
    for (const std::string& url : urls) {
        auto request = Run(HttpRequest::Get(url));
        EXPECT_EQ(request->result(), HttpResult::ConnectionError) << url;
        EXPECT_TRUE(request->text().empty()) << url;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
    LoopbackHttpServer server([](const LoopbackRequest& r) {
        // The redirect carries a header of its own so that the test can tell whether headers of an
        // earlier hop leak into the final response.
        if (r.target == "/old") return LoopbackResponse{302, {{"Location", "/new"}, {"X-Hop", "first"}}, ""};
        return LoopbackResponse{200, {{"X-Final", "yes"}}, "arrived"};
    });
    auto request = Run(HttpRequest::Get(server.Url("/old")));
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "arrived");
    EXPECT_EQ(request->GetResponseHeader("X-Final"), "yes");
    EXPECT_FALSE(request->GetResponseHeader("X-Hop"));
}

TEST_F(HttpClientTest, OutcomeAppearsOnlyWhenThePostedCompletionRuns) {
    LoopbackHttpServer server([](const LoopbackRequest&) { return LoopbackResponse{200, {}, "x"}; });
    auto request = HttpRequest::Get(server.Url("/"));
    bool called = false;
    client.Send(request, [&](HttpRequest&) { called = true; });
    // The transfer is over and its completion is queued, but nothing has run it. The request must
    // still look unfinished here, so that code on the main thread never sees it change between two
    // of its own lines.
    queue.WaitForWork();
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::InProgress);
    queue.RunUntil([&] { return called; });
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "x");
}

TEST_F(HttpClientTest, ARequestIsSentOnlyOnce) {
    LoopbackHttpServer server([](const LoopbackRequest&) { return LoopbackResponse{}; });
    auto request = Run(HttpRequest::Get(server.Url("/")));
    // A request object is good for one send, even after it has finished; another try is refused
    // with false, as is null. The server's count shows that nothing went out.
    EXPECT_FALSE(client.Send(request));
    EXPECT_FALSE(client.Send(nullptr));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HttpClientShutdown, PendingRequestsAreAbandonedWithoutCompletion) {
    LoopbackHttpServer server([](const LoopbackRequest&) {
        LoopbackResponse response;
        response.hang = true;
        return response;
    });
    MainQueue queue;
    auto request = HttpRequest::Get(server.Url("/"));
    {
        HttpClient client([&](std::function<void()> work) { queue.Post(std::move(work)); });
        client.Send(request, [](HttpRequest&) { ADD_FAILURE() << "completion after shutdown"; });
        // Waits until the request has really arrived, so that the client is destroyed in the
        // middle of a transfer and not before it began.
        while (server.Requests().empty())
            std::this_thread::yield();
    }
    // The request outlives the client because the test holds it too, and it stays unfinished.
    EXPECT_FALSE(request->isDone());
}

TEST(HttpClientOnApp, CompletionRunsOnTheMainThreadThroughTheDispatcher) {
    TestSupport::HeadlessApp app;
    LoopbackHttpServer server([](const LoopbackRequest&) { return LoopbackResponse{200, {}, "now"}; });
    Engine::App* running = &app.app();
    // Declared after the app and the server, so it is destroyed first and cannot post to an app
    // that is gone.
    HttpClient client([running](std::function<void()> work) { running->Post(std::move(work)); });
    const auto mainThread = std::this_thread::get_id();
    bool done = false;
    bool onMain = false;
    std::int64_t frame = -1;
    client.Send(HttpRequest::Get(server.Url("/date")), [&](HttpRequest& r) {
        done = true;
        // The thread alone would not prove the route, since this thread also runs the test body;
        // being inside a frame shows that the app's dispatcher made the call.
        onMain = std::this_thread::get_id() == mainThread && running->inFrame();
        frame = running->clock().frameCount();
        EXPECT_TRUE(r.GetResponseHeader("Date"));
    });
    // Posted work runs only while the app steps. The pause gives the transfer time, and the count
    // bounds the wait, so a lost completion fails the test instead of hanging it.
    for (int i = 0; i < 5000 && !done; ++i) {
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(onMain);
    EXPECT_GT(frame, 0);
}

} // namespace
