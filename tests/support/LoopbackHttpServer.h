#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of HTTP clients. Each connection gets
// one response from the handler; every request is recorded.
#include "support/LoopbackListener.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

struct LoopbackRequest {
    std::string method;
    std::string target;                         // path with query, as sent
    std::map<std::string, std::string> headers; // names lower-cased
    std::string body;
};

struct LoopbackResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers; // a "Date" header is added unless given
    std::string body;
    bool hang = false;      // read the request, then never answer (until the server stops)
    bool sendLength = true; // false: no Content-Length, the body ends when the connection closes
};

class LoopbackHttpServer {
public:
    using Handler = std::function<LoopbackResponse(const LoopbackRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_Listener.Port(); }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = "/") const;
    std::vector<LoopbackRequest> Requests() const;

    // The value sent in "Date" headers, e.g. "Tue, 15 Nov 1994 08:12:31 GMT".
    static std::string HttpDateNow();

private:
    void AcceptLoop();
    void Serve(int fd);

    Handler m_Handler;
    LoopbackListener m_Listener{16};
    std::thread m_Acceptor;
    mutable std::mutex m_Mutex;
    std::condition_variable m_StopCv;
    bool m_Stopping = false;
    std::vector<std::thread> m_Connections;
    std::vector<LoopbackRequest> m_Requests;
};

} // namespace TestSupport
