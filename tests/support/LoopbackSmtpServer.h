#pragma once
// A small SMTP submission server on 127.0.0.1 (ephemeral port) for tests of mail clients. It offers STARTTLS
// with a certificate made for it, takes AUTH PLAIN only over TLS and only with its one account, and keeps
// every mail it accepts, both as it crossed the wire and with the dot-stuffing undone. Sessions are served
// one at a time.
#include "support/LoopbackListener.h"
#include "support/TestCertificate.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

struct ReceivedMail {
    std::string from;            // envelope sender, without the angle brackets
    std::vector<std::string> to; // envelope recipients, likewise
    std::string wire;            // the DATA lines as received, each ended CRLF, without the final "."
    std::string content;         // the same with the dot-stuffing undone
    bool overTls = false;
};

class LoopbackSmtpServer {
public:
    LoopbackSmtpServer(std::string account, std::string password);
    ~LoopbackSmtpServer();
    LoopbackSmtpServer(const LoopbackSmtpServer&) = delete;
    LoopbackSmtpServer& operator=(const LoopbackSmtpServer&) = delete;

    int Port() const { return m_Listener.Port(); }
    // The server certificate's PEM file, for the client to trust.
    const std::filesystem::path& CaFile() const { return m_Certificate.CaFile(); }

    std::vector<ReceivedMail> Mails() const;
    // Every command line received, in order (AUTH lines and their answers included).
    std::vector<std::string> Commands() const;
    int RefusedLogins() const;

private:
    class Session;

    void AcceptLoop();
    void Serve(int fd);
    bool Authenticate(Session& session, const std::string& line, bool& authenticated);
    bool ReceiveData(Session& session, ReceivedMail mail);

    const std::string m_Account;
    const std::string m_Password;
    TestCertificate m_Certificate;
    LoopbackListener m_Listener{4};
    std::thread m_Acceptor;
    mutable std::mutex m_Mutex;
    std::vector<ReceivedMail> m_Mails;
    std::vector<std::string> m_Commands;
    int m_RefusedLogins = 0;
};

} // namespace TestSupport
