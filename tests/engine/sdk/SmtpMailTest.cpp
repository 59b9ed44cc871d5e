/*
 * Checks when SendMail refuses to go on and how FormatMail builds the text. A loopback server runs
 * one SMTP session on its own thread and stores the lines it receives under a mutex; the test
 * thread calls SendMail against its port, then reads the lines back to see how far the client got.
 * The remaining tests need no server and look at errors and formatted text alone.
 */
#include "engine/sdk/SmtpMail.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

// A plain SMTP server on 127.0.0.1 for one session; it records every command line it receives.
class FakeSmtpServer {
public:
    explicit FakeSmtpServer(bool offerStartTls) : m_OfferStartTls(offerStartTls) {
        m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_Listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_Listen, 1);
        // The address names no port, so bind takes a free one from the system; getsockname reads
        // back which, in network byte order.
        socklen_t len = sizeof addr;
        ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_Port = ntohs(addr.sin_port);
        // Started last, since Serve uses the listening socket and the other members. A client may
        // connect before accept runs, because listen already queues it.
        m_Thread = std::thread([this] { Serve(); });
    }
    // On Linux, shutting down the listening socket wakes an accept that no client has reached, so
    // join can return. The descriptor is closed after the thread has stopped using it.
    ~FakeSmtpServer() {
        ::shutdown(m_Listen, SHUT_RDWR);
        m_Thread.join();
        ::close(m_Listen);
    }
    int port() const { return m_Port; }
    std::vector<std::string> commands() {
        std::lock_guard lock(m_Mutex);
        return m_Commands;
    }

private:
    // MSG_NOSIGNAL turns a write to a connection the client has closed into an error instead of a
    // SIGPIPE that would end the test process.
    void Send(int fd, const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    void Serve() {
        int fd = ::accept(m_Listen, nullptr, nullptr);
        if (fd < 0) return;
        Send(fd, "220 localhost ESMTP\r\n");
        std::string pending;
        char buffer[1024];
        for (;;) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            size_t end;
            bool done = false;
            while ((end = pending.find("\r\n")) != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                {
                    std::lock_guard lock(m_Mutex);
                    m_Commands.push_back(line);
                }
                // "250-" marks a reply line with more to follow and "250 " the last one. AUTH
                // PLAIN is offered with and without STARTTLS, so a login is there to try in both
                // runs.
                if (line.rfind("EHLO", 0) == 0)
                    Send(fd, m_OfferStartTls ? "250-localhost\r\n250-STARTTLS\r\n250 AUTH PLAIN\r\n"
                                             : "250-localhost\r\n250 AUTH PLAIN\r\n");
                else if (line == "STARTTLS") {
                    Send(fd, "220 Ready to start TLS\r\n");
                    // Plain text where the client expects a TLS reply makes its handshake fail.
                    Send(fd, "this is not a TLS handshake\r\n");
                    done = true;
                } else if (line == "QUIT") {
                    Send(fd, "221 Bye\r\n");
                    done = true;
                } else
                    Send(fd, "502 Not implemented\r\n");
                if (done) break;
            }
            if (done) break;
        }
        ::close(fd);
    }

    bool m_OfferStartTls;
    int m_Listen = -1;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<std::string> m_Commands;
};

MailMessage Feedback() {
    return {"feedback@example.com", {"feedback@example.com"}, "Quorvane_Tirra", "It crashed."};
}

TEST(SmtpMail, ServersWithoutWorkingTlsNeverSeeTheLoginOrTheMail) {
    for (bool offerStartTls : {false, true}) {
        FakeSmtpServer server(offerStartTls);
        SmtpSettings settings;
        settings.host = "127.0.0.1";
        settings.port = server.port();
        settings.username = "account";
        settings.password = "secret-password";
        settings.timeoutMs = 5000;
        EXPECT_THROW(SendMail(settings, Feedback()), SmtpError) << offerStartTls;
        for (const std::string& command : server.commands()) {
            EXPECT_EQ(command.find("AUTH"), std::string::npos) << command;
            EXPECT_EQ(command.find("MAIL FROM"), std::string::npos) << command;
            EXPECT_EQ(command.find("secret"), std::string::npos) << command;
        }
    }
}

TEST(SmtpMail, RefusesIncompleteSettingsBeforeConnecting) {
    EXPECT_THROW(SendMail(SmtpSettings{}, Feedback()), SmtpError);
    SmtpSettings settings;
    settings.host = "127.0.0.1";
    // If the client connected before checking the message, the error would be about the
    // connection; the prefix check below tells the two apart.
    settings.port = 1;
    MailMessage incomplete[] = {Feedback(), Feedback(), Feedback()};
    incomplete[0].to.clear();
    incomplete[1].to = {""};
    incomplete[2].from.clear();
    for (const MailMessage& message : incomplete) {
        try {
            SendMail(settings, message);
            ADD_FAILURE() << "sent without a sender or recipient";
        } catch (const SmtpError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("a mail needs a ", 0), 0u) << e.what();
        }
    }
}

TEST(SmtpMail, FormatsHeadersAndBodyAndRefusesInjectedHeaders) {
    MailMessage message = Feedback();
    message.body = "line one\nline two\r\n.hidden";
    message.subject = "反馈";
    std::string text = FormatMail(message);
    EXPECT_NE(text.find("From: feedback@example.com\r\n"), std::string::npos);
    EXPECT_NE(text.find("To: feedback@example.com\r\n"), std::string::npos);
    // The six UTF-8 bytes of the subject give eight base64 characters, without padding; the ASCII
    // subject below stays unencoded.
    EXPECT_NE(text.find("Subject: =?UTF-8?B?5Y+N6aaI?=\r\n"), std::string::npos);
    // A lone LF becomes CRLF, an existing CRLF is not doubled, the leading dot stays single and a
    // final CRLF is added.
    EXPECT_NE(text.find("\r\n\r\nline one\r\nline two\r\n.hidden\r\n"), std::string::npos);
    EXPECT_NE(FormatMail(Feedback()).find("Subject: Quorvane_Tirra\r\n"), std::string::npos);

    // The cases put a line break in the sender, the recipient and the subject in turn. A lone LF
    // is refused as well as CRLF.
    struct Case {
        MailMessage message;
    } injected[] = {
        {{"a@example.com\r\nBcc: x@example.com", {"b@example.com"}, "s", ""}},
        {{"a@example.com", {"b@example.com\nBcc: x@example.com"}, "s", ""}},
        {{"a@example.com", {"b@example.com"}, "s\r\nBcc: x@example.com", ""}},
    };
    for (const Case& c : injected)
        EXPECT_THROW(FormatMail(c.message), SmtpError);
}

} // namespace
