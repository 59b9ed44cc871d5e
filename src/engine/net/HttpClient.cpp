/*
 * Runs HTTP requests on one background thread through libcurl's multi interface. Send puts a
 * request in a mutex-guarded queue and wakes the thread; Run takes the queue over, creates a
 * Transfer per request and drives them all together. A finished transfer's outcome is handed to
 * the poster as a function that calls the request's Finish, so the poster decides where
 * completions run. The easy handles are used by the worker thread alone; other threads share just
 * the queue, the stop flag and the wakeup call.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

namespace {

// call_once covers several clients being created, also at the same time: later callers wait until
// the first initialisation is done.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// State of one running request. libcurl holds raw pointers to this object, its error buffer and
// its post body, so it must stay at one address until the easy handle is cleaned up; Run keeps it
// behind a unique_ptr for that reason.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::string postBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpRequest::Outcome outcome;
    // Set when the body grew past the request's maximum; the transfer is then stopped.
    bool tooLarge = false;

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Compares with the room left: with a maximum of 1000 and 900 stored, 100 more bytes fit
        // and 101 do not. The stored body never exceeds the maximum, so the subtraction cannot
        // wrap.
        if (bytes > self->request->options().maxBodyBytes - self->outcome.body.size()) {
            self->tooLarge = true;
            // Returning fewer bytes than were delivered makes libcurl abort the transfer.
            return 0;
        }
        self->outcome.body.append(data, bytes);
        return bytes;
    }

    // Each response of a redirect chain starts with its status line; only the last one's headers stay.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        // The blank line ending a header block becomes empty here, has no colon and is skipped.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.rfind("HTTP/", 0) == 0) {
            self->outcome.headers.clear();
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            self->outcome.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        // Ignored lines are also reported as fully consumed, since any other count would abort the
        // transfer.
        return size * count;
    }
};

HttpClient::HttpClient(Poster poster) : m_Poster(std::move(poster)) {
    GlobalInit();
    m_Multi = curl_multi_init();
    // Started last, because Run uses m_Multi straight away.
    m_Thread = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    // Interrupts a waiting poll so that the thread sees the flag soon. The join has to come before
    // the cleanup, as the thread uses the multi handle until it ends.
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    m_Thread.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
}

bool HttpClient::Send(const std::shared_ptr<HttpRequest>& request, HttpRequest::Completion onDone) {
    // A request can be sent only once; a second call returns false and its callback is not stored.
    if (!request || request->m_Sent) return false;
    request->m_Sent = true;
    // Set before queueing, so the lock that passes the request on also makes these fields visible
    // to the worker.
    request->m_Completion = std::move(onDone);
    {
        std::lock_guard lock(m_Mutex);
        m_Incoming.push_back(request);
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    return true;
}

void HttpClient::Run() {
    CURLM* multi = static_cast<CURLM*>(m_Multi);
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<std::shared_ptr<HttpRequest>> incoming;
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping) break;
            // Taking the whole queue at once keeps the lock short, so Send does not wait while
            // transfers are set up.
            incoming.swap(m_Incoming);
        }
        for (auto& request : incoming) {
            auto transfer = std::make_unique<Transfer>();
            transfer->request = request;
            CURL* easy = curl_easy_init();
            transfer->easy = easy;
            const HttpOptions& options = request->options();
            curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // Redirects are limited as well, so a server cannot lead the client to another scheme.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            // Keeps libcurl from using signals for timeouts, which are unsuitable in a
            // multi-threaded program.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            // Can reject a response by its announced size; OnBody counts the bytes that arrive,
            // which covers bodies without one.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
            if (request->method() == HttpRequest::Method::Post) {
                transfer->postBody = request->form().Encode();
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // libcurl does not copy this data, so the encoded form is stored in the Transfer.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(transfer->postBody.size()));
            }
            curl_multi_add_handle(multi, easy);
            active.push_back(std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* done = nullptr;
            // Gets back the Transfer stored with CURLOPT_PRIVATE.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            CURLcode code = message->data.result;
            HttpRequest::Outcome& outcome = done->outcome;
            // An HTTP error status still counts as a completed transfer for libcurl, so 404
            // arrives here, becomes ProtocolError and keeps its headers and body.
            if (code == CURLE_OK) {
                curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
                outcome.result =
                    outcome.responseCode >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
            } else {
                outcome.result = HttpResult::ConnectionError;
                outcome.error = done->errorBuffer[0] ? done->errorBuffer : curl_easy_strerror(code);
                // An abort from OnBody would otherwise show up as a plain write error, so the
                // message names the limit instead.
                if (done->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
                    outcome.error = "the response body is larger than the " +
                                    std::to_string(done->request->options().maxBodyBytes) + " bytes allowed";
                // Drops whatever arrived before the failure, so a partial response is not mistaken
                // for a full one.
                outcome.responseCode = 0;
                outcome.headers.clear();
                outcome.body.clear();
            }
            // The message becomes invalid with this call, which is why its result code was copied
            // earlier.
            curl_multi_remove_handle(multi, done->easy);
            curl_easy_cleanup(done->easy);
            done->easy = nullptr;
            // The captured pointer keeps the request alive until Finish has run, and the outcome
            // is moved out because its Transfer is destroyed next.
            m_Poster([request = done->request, result = std::move(outcome)]() mutable {
                request->Finish(std::move(result));
            });
            std::erase_if(active, [done](const std::unique_ptr<Transfer>& t) { return t.get() == done; });
        }
        // Waits for network activity, a wakeup or at most one second. A wakeup sent before the
        // wait begins makes it return at once, so a request queued in between is not delayed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // On shutdown, unfinished transfers are released without posting an outcome.
    for (auto& transfer : active) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
}

} // namespace Engine
