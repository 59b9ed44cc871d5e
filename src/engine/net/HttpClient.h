#pragma once
// Sends HttpRequests on one worker thread (libcurl, several transfers at once) and hands each finished
// request to a poster, which runs the completion on the main thread (the App's dispatcher).
#include "engine/net/HttpRequest.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

class HttpClient {
public:
    using Poster = std::function<void(std::function<void()>)>;

    explicit HttpClient(Poster poster);
    // Pending transfers are abandoned; their completions never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; `onDone` runs through the poster once the outcome is in. A request is sent once:
    // a second Send of the same request is ignored and returns false.
    bool Send(const std::shared_ptr<HttpRequest>& request, HttpRequest::Completion onDone = {});

private:
    struct Transfer;
    void Run();

    Poster m_Poster;
    void* m_Multi = nullptr;
    std::mutex m_Mutex;
    std::deque<std::shared_ptr<HttpRequest>> m_Incoming;
    bool m_Stopping = false;
    std::thread m_Thread;
};

} // namespace Engine
