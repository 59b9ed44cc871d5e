#pragma once
// Sends one plain-text mail over SMTP through libcurl, synchronously. TLS is required (STARTTLS on the
// submission port, implicit TLS on 465) and the server's certificate and name are checked; a server that
// cannot do TLS gets no credentials. Every failure is thrown as an SmtpError whose text names neither the
// server nor the account.
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class SmtpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SmtpSettings {
    std::string host;
    int port = 587;
    std::string username;
    std::string password;
    long timeoutMs = 30000;        // the whole exchange
    long connectTimeoutMs = 10000; // until the connection (TLS included) is up
    // A file of certificates trusted in place of the system's; empty for the system's.
    std::string caFile;
};

struct MailMessage {
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

void SendMail(const SmtpSettings& settings, const MailMessage& message);

// The message as sent: headers (the subject encoded when not plain ASCII), a blank line, the body with CRLF
// line ends. Throws SmtpError when a header value holds a line break.
std::string FormatMail(const MailMessage& message);

} // namespace Engine
