#pragma once
// One HTTP request (GET or form POST) and, once finished, its outcome: status, response headers, body,
// or the network error. Sent by an HttpClient; the outcome becomes visible on the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class HttpClient;

// Form fields of a POST, sent as application/x-www-form-urlencoded in the order added.
class HttpForm {
public:
    void AddField(std::string name, std::string value) {
        m_Fields.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return m_Fields; }
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> m_Fields;
};

struct HttpOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000; // 0: no limit
    bool followRedirects = true;
    // The most a response body may hold once decoded; a longer one fails the request (ConnectionError).
    std::size_t maxBodyBytes = 8u << 20;
};

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError, // no response: refused, unresolved, time-out, TLS failure, bad URL
    ProtocolError,   // a response with a status of 400 or more
};

class HttpRequest {
public:
    enum class Method { Get, Post };
    using Completion = std::function<void(HttpRequest&)>;

    static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    static std::shared_ptr<HttpRequest> Post(std::string url, HttpForm form, HttpOptions options = {});

    Method method() const { return m_Method; }
    const std::string& url() const { return m_Url; }
    const HttpForm& form() const { return m_Form; }
    const HttpOptions& options() const { return m_Options; }

    // Main-thread view of the outcome; all of it is filled at the moment isDone() turns true.
    bool isDone() const { return m_Result != HttpResult::InProgress; }
    HttpResult result() const { return m_Result; }
    long responseCode() const { return m_ResponseCode; }
    const std::string& error() const { return m_Error; }
    const std::string& text() const { return m_Body; }
    // Response headers of the final response, in arrival order.
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const { return m_Headers; }
    // A header by name ignoring case (the last one when repeated).
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    // "GET http://host/path -> 200" style summary used in log lines.
    std::string ToString() const;

private:
    friend class HttpClient;
    struct Outcome {
        HttpResult result = HttpResult::InProgress;
        long responseCode = 0;
        std::string error;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    HttpRequest(Method method, std::string url, HttpForm form, HttpOptions options)
        : m_Method(method), m_Url(std::move(url)), m_Form(std::move(form)), m_Options(options) {}
    void Finish(Outcome outcome);

    Method m_Method;
    std::string m_Url;
    HttpForm m_Form;
    HttpOptions m_Options;
    bool m_Sent = false;
    Completion m_Completion;

    HttpResult m_Result = HttpResult::InProgress;
    long m_ResponseCode = 0;
    std::string m_Error;
    std::string m_Body;
    std::vector<std::pair<std::string, std::string>> m_Headers;
};

} // namespace Engine
