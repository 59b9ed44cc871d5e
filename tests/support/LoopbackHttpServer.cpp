/*
 * Answers HTTP requests on the local machine through a handler supplied by the test. One thread
 * accepts connections and gives each its own thread, which reads a single request, records it,
 * calls the handler, writes the response and closes. The mutex guards the recorded requests, the
 * stop flag and the list of threads.
 */
#include "support/LoopbackHttpServer.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Blank text gives an empty string. Otherwise " abc\r" has b = 1 and e = 3, so three characters
// are kept.
std::string Trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

const char* ReasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // A peer that has closed would otherwise raise SIGPIPE and end the test process; with the
        // flag, send just fails. It may also take only part of the data, hence the loop.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// Reads one request (head and a Content-Length body); false when the peer closed first.
bool ReadRequest(int fd, LoopbackRequest& request) {
    std::string data;
    char buffer[4096];
    size_t headEnd;
    // The head can arrive in any number of pieces, so the search is repeated over all the data
    // received so far.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
    }
    std::string head = data.substr(0, headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t sp1 = first.find(' ');
    // Without a first space, sp1 + 1 wraps to 0 and this search fails too; the check below covers
    // both cases.
    size_t sp2 = first.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return false;
    request.method = first.substr(0, sp1);
    request.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[Lower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        // After the last line this lies past the end of the head, which ends the loop.
        pos = end + 2;
    }
    size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
        length = static_cast<size_t>(std::stoul(it->second));
    // Body bytes that came in along with the head are kept; only the remainder is read below.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_Handler(std::move(handler)) {
    m_Acceptor = std::thread([this] { AcceptLoop(); });
}

// The order matters. The flag is set under the mutex so that a hanging connection cannot miss the
// wake-up, and the listener is stopped so that the accept loop can end. Once the acceptor is
// joined nobody adds threads, so the list can be walked without the lock.
LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_StopCv.notify_all();
    m_Listener.Stop();
    m_Acceptor.join();
    for (std::thread& t : m_Connections)
        t.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

std::vector<LoopbackRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

std::string LoopbackHttpServer::HttpDateNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    // Fixed English names, as HTTP dates require; strftime would follow the locale.
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[tm.tm_wday], tm.tm_mday,
                  months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

void LoopbackHttpServer::AcceptLoop() {
    // A negative descriptor ends the loop, which is how stopping the listener releases the
    // acceptor.
    for (int fd; (fd = m_Listener.Accept()) >= 0;) {
        std::lock_guard lock(m_Mutex);
        m_Connections.emplace_back([this, fd] { Serve(fd); });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    LoopbackRequest request;
    if (!ReadRequest(fd, request)) {
        ::close(fd);
        return;
    }
    {
        // Recorded before the handler runs, so a client that has its answer will find its request
        // in Requests().
        std::lock_guard lock(m_Mutex);
        m_Requests.push_back(request);
    }
    // Called without the lock: the handler may use Requests(), but it can run on several
    // connection threads at once.
    LoopbackResponse response = m_Handler(request);
    if (response.hang) {
        std::unique_lock lock(m_Mutex);
        // Keeps the connection open without an answer until the server is destroyed, which lets a
        // test run into the client's timeout.
        m_StopCv.wait(lock, [this] { return m_Stopping; });
        ::close(fd);
        return;
    }
    bool hasDate = false;
    std::string head =
        "HTTP/1.1 " + std::to_string(response.status) + " " + ReasonOf(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers) {
        // A date given by the handler replaces the automatic one, whatever the case of its name.
        if (Lower(name) == "date") hasDate = true;
        head += name + ": " + value + "\r\n";
    }
    if (!hasDate) head += "Date: " + HttpDateNow() + "\r\n";
    // Without the length the client can tell the end of the body only by the connection closing.
    if (response.sendLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // A HEAD answer keeps the headers, including the length of the body, but must not carry the
    // body.
    SendAll(fd, head + (request.method == "HEAD" ? std::string() : response.body));
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace TestSupport
