/*
 * Formats a plain-text mail and sends it over SMTP with libcurl. SendMail checks the settings and
 * addresses, has FormatMail build the complete text, and lets curl pull that text through
 * Upload::Read during a blocking transfer. Failures the code detects are thrown as SmtpError, with
 * the curl handle and recipient list released by their owners.
 */
#include "engine/sdk/SmtpMail.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace Engine {

namespace {

// A carriage return or line feed would end the header early and turn the rest of the value into
// further headers or body text.
void CheckHeader(const std::string& value, const char* what) {
    if (value.find_first_of("\r\n") != std::string::npos)
        throw SmtpError(std::string("mail ") + what + " holds a line break");
}

std::string Base64(const std::string& in) {
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
    // bytes. Three bytes become four digits of six bits: "Man" gives 19, 22, 5, 46, which is
    // "TWFu".
    for (; i + 2 < in.size(); i += 3) {
        // The unsigned char casts keep bytes from 0x80 up from being sign-extended into the other
        // bits.
        unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                     (static_cast<unsigned char>(in[i + 1]) << 8) | static_cast<unsigned char>(in[i + 2]);
        out += {table[(v >> 18) & 63], table[(v >> 12) & 63], table[(v >> 6) & 63], table[v & 63]};
    }
    // One byte left over gives two digits and two pad signs ("M" becomes "TQ=="); two give three
    // digits and one ("Ma" becomes "TWE=").
    if (i + 1 == in.size()) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += {table[(v >> 18) & 63], table[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += {table[(v >> 18) & 63], table[(v >> 12) & 63], table[(v >> 6) & 63], '='};
    }
    return out;
}

// Plain ASCII goes out unchanged. Otherwise the whole subject becomes one encoded word: "é", the
// bytes C3 A9, gives "=?UTF-8?B?w6k=?=".
std::string EncodeSubject(const std::string& subject) {
    bool ascii = std::all_of(subject.begin(), subject.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? subject : "=?UTF-8?B?" + Base64(subject) + "?=";
}

std::string DateHeader() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // UTC, to agree with the fixed +0000 in the format.
    gmtime_r(&now, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    return text;
}

// Holds the mail text and how far curl has read it; it must outlive the transfer that points to
// it.
struct Upload {
    std::string data;
    size_t offset = 0;
    static size_t Read(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Upload*>(user);
        // Limited to what remains, so 250 bytes read through a 100-byte buffer go out as 100, 100
        // and 50. The next call returns 0, which tells curl the data has ended.
        size_t n = std::min(size * count, self->data.size() - self->offset);
        std::memcpy(buffer, self->data.data() + self->offset, n);
        self->offset += n;
        return n;
    }
};

} // namespace

std::string FormatMail(const MailMessage& message) {
    CheckHeader(message.from, "sender");
    CheckHeader(message.subject, "subject");
    std::string to;
    for (const std::string& recipient : message.to) {
        CheckHeader(recipient, "recipient");
        to += (to.empty() ? "" : ", ") + recipient;
    }
    std::string out = "Date: " + DateHeader() + "\r\nFrom: " + message.from + "\r\nTo: " + to +
                      "\r\nSubject: " + EncodeSubject(message.subject) +
                      "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
                      "Content-Transfer-Encoding: 8bit\r\n\r\n";
    for (size_t i = 0; i < message.body.size(); ++i) {
        char c = message.body[i];
        // Dropping each carriage return and expanding each line feed gives CRLF endings whichever
        // style the body uses: "a\r\nb\nc" becomes "a\r\nb\r\nc".
        if (c == '\r') continue;
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out + "\r\n";
}

void SendMail(const SmtpSettings& settings, const MailMessage& message) {
    if (settings.host.empty()) throw SmtpError("no SMTP server is set");
    if (message.from.empty()) throw SmtpError("a mail needs a sender");
    if (message.to.empty() ||
        std::any_of(message.to.begin(), message.to.end(), [](const std::string& to) { return to.empty(); }))
        throw SmtpError("a mail needs a recipient");
    // Built before curl is touched, so a header with a line break throws before any connection is
    // made.
    Upload upload{FormatMail(message)};

    static std::once_flag once;
    // Global setup runs once per process, even when several threads send their first mail
    // together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw SmtpError("cannot start the SMTP client");
    // Port 465 speaks TLS from the first byte (smtps); other ports begin in plain text and upgrade
    // with STARTTLS.
    const bool implicitTls = settings.port == 465;
    std::string url =
        (implicitTls ? "smtps://" : "smtp://") + settings.host + ":" + std::to_string(settings.port);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Makes the upgrade mandatory: if the server offers no TLS, the transfer fails before the
    // login or the mail is sent.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, settings.username.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, settings.password.c_str());
    // Keeps curl from using signals for timeouts, which would disturb other threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, settings.timeoutMs);
    // Connecting never gets longer than the whole transfer: limits of 10000 and 5000 ms give 5000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(settings.connectTimeoutMs, settings.timeoutMs));
    std::string from = "<" + message.from + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(nullptr, curl_slist_free_all);
    for (const std::string& to : message.to) {
        // On failure append returns null and leaves the old list intact, still owned by
        // recipients, so the throw below frees it.
        curl_slist* grown = curl_slist_append(recipients.get(), ("<" + to + ">").c_str());
        if (!grown) throw SmtpError("out of memory");
        // After the first entry append returns the same head pointer, so ownership is given up
        // first; reset alone would free the list it is about to hold.
        recipients.release();
        recipients.reset(grown);
    }
    // curl keeps just the pointer to this list, so it must stay alive until the transfer ends.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Upload::Read);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK) return;
    // curl's own detail text may name the server; the reason and the server's reply code do not.
    long reply = 0;
    // Stays 0 when no server reply arrived, and the message then carries no reply code; a refused
    // login might add " (reply 535)".
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    throw SmtpError(std::string("mail not sent: ") + curl_easy_strerror(result) +
                    (reply > 0 ? " (reply " + std::to_string(reply) + ")" : ""));
}

} // namespace Engine
