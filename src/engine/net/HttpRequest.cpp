/*
 * Creates requests, encodes form fields for a POST body and stores the outcome a client delivers.
 * Both factories leave a request in progress with empty results; Finish fills them in one go and
 * then runs the completion.
 */
#include "engine/net/HttpRequest.h"

#include "engine/assets/AssetName.h"

namespace Engine {

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Works byte by byte, so "a b&" becomes a+b%26 and a two-byte UTF-8 é becomes %C3%A9. The unsigned
// type matters: a negative char would index hex out of bounds.
void AppendEncoded(std::string& out, std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

} // namespace

std::string HttpForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : m_Fields) {
        // An empty name and value still leave "=", so this test puts a separator before each field
        // but the first.
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    // Plain new, since make_shared cannot reach the private constructor.
    return std::shared_ptr<HttpRequest>(new HttpRequest(Method::Get, std::move(url), {}, options));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, HttpForm form, HttpOptions options) {
    return std::shared_ptr<HttpRequest>(
        new HttpRequest(Method::Post, std::move(url), std::move(form), options));
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
    std::optional<std::string> found;
    for (const auto& [key, value] : m_Headers)
        if (EqualsIgnoreCase(key, name)) found = value;
    return found;
}

std::string HttpRequest::ToString() const {
    std::string text = (m_Method == Method::Get ? "GET " : "POST ") + m_Url;
    switch (m_Result) {
    case HttpResult::InProgress:
        return text + " (in progress)";
    case HttpResult::ConnectionError:
        return text + " -> " + m_Error;
    default:
        return text + " -> " + std::to_string(m_ResponseCode);
    }
}

void HttpRequest::Finish(Outcome outcome) {
    m_ResponseCode = outcome.responseCode;
    m_Error = std::move(outcome.error);
    m_Body = std::move(outcome.body);
    m_Headers = std::move(outcome.headers);
    m_Result = outcome.result;
    // Moving the completion out frees its captures when this call ends, even if they hold this
    // request and would otherwise keep it alive.
    Completion done = std::move(m_Completion);
    m_Completion = nullptr;
    if (done) done(*this);
}

} // namespace Engine
