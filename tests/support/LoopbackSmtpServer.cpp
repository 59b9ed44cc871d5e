/*
 * Plays the server's side of an SMTP dialogue on one acceptor thread: AcceptLoop passes each
 * connection to Serve, which wraps it in a Session and answers line by line. The login state and
 * the envelope are locals of Serve, so a new connection starts without either. A mail grows
 * through MAIL and RCPT and is stored by ReceiveData once its final dot has arrived. Mails,
 * commands and the refusal count are shared with the test's thread and guarded by m_Mutex.
 */
#include "support/LoopbackSmtpServer.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>

#include <cctype>
#include <optional>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <utility>

namespace TestSupport {

namespace {

// Seconds a session waits for its client before giving up.
constexpr int kReadTimeoutSeconds = 10;

std::string Verb(const std::string& line) {
    // Without a space, find gives npos and substr takes the whole line, so "quit" becomes "QUIT".
    std::string verb = line.substr(0, line.find(' '));
    for (char& c : verb)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return verb;
}

std::string Argument(const std::string& line) {
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string() : line.substr(space + 1);
}

// The address between the angle brackets of a MAIL FROM or RCPT TO line.
std::string Address(const std::string& line) {
    // "MAIL FROM:<box> SIZE=9" gives "box"; the null sender "<>" gives an empty string, just as a
    // line without brackets does.
    const size_t open = line.find('<');
    const size_t close = line.find('>', open);
    return open == std::string::npos || close == std::string::npos ? std::string()
                                                                   : line.substr(open + 1, close - open - 1);
}

std::string DecodeBase64(const std::string& text) {
    // Four characters decode to three bytes; the three extra keep the buffer from being empty for
    // short text.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // Malformed Base64 becomes an empty string, which Authenticate then refuses because it holds
    // no NUL.
    if (n < 0) return {};
    size_t length = static_cast<size_t>(n);
    // EVP_DecodeBlock counts padding as zero bytes: "YWI=" returns 3, and its one "=" brings the
    // length down to 2, leaving "ab".
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && length > 0; --i)
        --length;
    out.resize(length);
    return out;
}

} // namespace

// One client connection, plain until STARTTLS and encrypted after.
class LoopbackSmtpServer::Session {
public:
    explicit Session(int fd) : m_Fd(fd) {
        // A silent client makes the read fail after this time, which ends the session; otherwise
        // it would hold up the next client and the server's destructor.
        timeval timeout{kReadTimeoutSeconds, 0};
        ::setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    // The TLS shutdown still writes to the socket, so it comes before the close. SSL_set_fd does
    // not take over the descriptor, which is why it is closed here in both modes.
    ~Session() {
        if (m_Ssl) {
            SSL_shutdown(m_Ssl);
            SSL_free(m_Ssl);
        }
        ::close(m_Fd);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool tls() const { return m_Ssl != nullptr; }

    // On the plain path MSG_NOSIGNAL turns a send to a departed client into an error instead of a
    // SIGPIPE that would end the test process.
    void Write(const std::string& text) {
        if (m_Ssl)
            SSL_write(m_Ssl, text.data(), static_cast<int>(text.size()));
        else
            ::send(m_Fd, text.data(), text.size(), MSG_NOSIGNAL);
    }

    // The next line without its CRLF; nothing once the client has gone or gone quiet.
    std::optional<std::string> ReadLine() {
        size_t end;
        // One read may bring half a line or several. After "NOOP\r\nQU" the call returns "NOOP"
        // and keeps "QU" for the next one.
        while ((end = m_Pending.find("\r\n")) == std::string::npos) {
            char buffer[4096];
            const int n = m_Ssl ? SSL_read(m_Ssl, buffer, sizeof buffer)
                                : static_cast<int>(::recv(m_Fd, buffer, sizeof buffer, 0));
            if (n <= 0) return std::nullopt;
            m_Pending.append(buffer, static_cast<size_t>(n));
        }
        std::string line = m_Pending.substr(0, end);
        m_Pending.erase(0, end + 2);
        return line;
    }

    // Plain text sent ahead of the handshake is dropped, as a careful server does.
    bool StartTls(SSL_CTX* context) {
        // Both modes share this buffer, so a command left in it would be answered as if it had
        // come encrypted.
        m_Pending.clear();
        m_Ssl = SSL_new(context);
        if (!m_Ssl) return false;
        SSL_set_fd(m_Ssl, m_Fd);
        return SSL_accept(m_Ssl) == 1;
    }

private:
    int m_Fd;
    SSL* m_Ssl = nullptr;
    std::string m_Pending;
};

LoopbackSmtpServer::LoopbackSmtpServer(std::string account, std::string password)
    : m_Account(std::move(account)), m_Password(std::move(password)) {
    // Started in the body, when every member the thread uses has been constructed.
    m_Acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackSmtpServer::~LoopbackSmtpServer() {
    // Stop has to come before join, or the thread would wait in Accept for ever. It does not
    // interrupt a session in progress; join waits for that to end.
    m_Listener.Stop();
    m_Acceptor.join();
}

std::vector<ReceivedMail> LoopbackSmtpServer::Mails() const {
    // The copy is made under the lock, so a test may look while a session is still adding mails.
    std::lock_guard lock(m_Mutex);
    return m_Mails;
}

std::vector<std::string> LoopbackSmtpServer::Commands() const {
    std::lock_guard lock(m_Mutex);
    return m_Commands;
}

int LoopbackSmtpServer::RefusedLogins() const {
    std::lock_guard lock(m_Mutex);
    return m_RefusedLogins;
}

void LoopbackSmtpServer::AcceptLoop() {
    // Serve runs on this same thread, so a second client waits in the listen backlog until the
    // first is done.
    for (int fd; (fd = m_Listener.Accept()) >= 0;)
        Serve(fd);
}

// AUTH PLAIN, its response on the line or asked for; false when the client went away.
bool LoopbackSmtpServer::Authenticate(Session& session, const std::string& line, bool& authenticated) {
    const std::string argument = Argument(line);
    // Each Argument call strips one word: "AUTH PLAIN abc" becomes "PLAIN abc" here and "abc"
    // below.
    if (Verb(argument) != "PLAIN") {
        session.Write("504 5.5.4 Unrecognised authentication type\r\n");
        return true;
    }
    std::string response = Argument(argument);
    if (response.empty()) {
        // An empty challenge, asking for the response on a line of its own.
        session.Write("334 \r\n");
        std::optional<std::string> answer = session.ReadLine();
        if (!answer) return false;
        response = *answer;
    }
    // authorisation identity, NUL, account, NUL, password
    const std::string plain = DecodeBase64(response);
    // For NUL "joe" NUL "pw" the NULs are at 0 and 4, so the account is the 3 characters from 1
    // and the password starts at 5. The authorisation identity is not checked. The flag is
    // assigned either way, so a refused attempt also cancels an earlier login.
    const size_t first = plain.find('\0');
    const size_t second = first == std::string::npos ? first : plain.find('\0', first + 1);
    authenticated = second != std::string::npos && plain.substr(first + 1, second - first - 1) == m_Account &&
                    plain.substr(second + 1) == m_Password;
    if (authenticated) {
        session.Write("235 2.7.0 Authentication successful\r\n");
        return true;
    }
    // Counted before the reply goes out, so a test whose client has seen the 535 finds the new
    // number.
    std::lock_guard lock(m_Mutex);
    ++m_RefusedLogins;
    session.Write("535 5.7.8 Authentication credentials invalid\r\n");
    return true;
}

// The DATA lines up to the lone "."; false when the client went away first.
bool LoopbackSmtpServer::ReceiveData(Session& session, ReceivedMail mail) {
    session.Write("354 End data with <CR><LF>.<CR><LF>\r\n");
    for (;;) {
        std::optional<std::string> data = session.ReadLine();
        if (!data) return false;
        if (*data == ".") break;
        mail.wire += *data + "\r\n";
        // Clients double a dot that starts a line: "..x" stays so in wire and becomes ".x" in
        // content.
        mail.content += (!data->empty() && (*data)[0] == '.' ? data->substr(1) : *data) + "\r\n";
    }
    mail.overTls = session.tls();
    {
        // Stored before the 250, so a client told that its mail is queued can find it in Mails at
        // once.
        std::lock_guard lock(m_Mutex);
        m_Mails.push_back(std::move(mail));
    }
    session.Write("250 2.0.0 OK queued\r\n");
    return true;
}

void LoopbackSmtpServer::Serve(int fd) {
    // The session owns the descriptor from here, so every return below closes the connection.
    Session session(fd);
    session.Write("220 127.0.0.1 ESMTP loopback\r\n");
    bool authenticated = false;
    ReceivedMail mail;
    while (std::optional<std::string> line = session.ReadLine()) {
        {
            std::lock_guard lock(m_Mutex);
            m_Commands.push_back(*line);
        }
        const std::string verb = Verb(*line);
        // These need a login, and AUTH is refused before TLS, so a mail can only be stored from an
        // encrypted session.
        const bool envelope = verb == "MAIL" || verb == "RCPT" || verb == "DATA";
        if (verb == "EHLO" || verb == "HELO") {
            // The dash in "250-" announces further lines; the one with a space ends the reply.
            session.Write(session.tls() ? "250-127.0.0.1\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n"
                                        : "250-127.0.0.1\r\n250-STARTTLS\r\n250 8BITMIME\r\n");
        } else if (verb == "STARTTLS" && session.tls()) {
            session.Write("503 5.5.1 TLS already active\r\n");
        } else if (verb == "STARTTLS") {
            // Sent before StartTls, while Write still goes out in plain text; the client waits for
            // it before starting the handshake.
            session.Write("220 2.0.0 Ready to start TLS\r\n");
            if (!session.StartTls(m_Certificate.ServerContext())) return;
        } else if (verb == "AUTH" && !session.tls()) {
            session.Write("530 5.7.0 Must issue a STARTTLS command first\r\n");
        } else if (verb == "AUTH") {
            if (!Authenticate(session, *line, authenticated)) return;
        } else if (envelope && !authenticated) {
            session.Write("530 5.7.0 Authentication required\r\n");
        } else if (verb == "MAIL") {
            mail = ReceivedMail{Address(*line), {}, {}, {}, false};
            session.Write("250 2.1.0 OK\r\n");
        } else if (verb == "RCPT") {
            mail.to.push_back(Address(*line));
            session.Write("250 2.1.5 OK\r\n");
        } else if (verb == "DATA" && mail.to.empty()) {
            session.Write("503 5.5.1 No recipients\r\n");
        } else if (verb == "DATA") {
            // The exchange leaves an empty envelope, so a second DATA without new recipients gets
            // the 503 above.
            if (!ReceiveData(session, std::exchange(mail, ReceivedMail{}))) return;
        } else if (verb == "RSET" || verb == "NOOP") {
            // Only the envelope is dropped; the login stays valid.
            if (verb == "RSET") mail = ReceivedMail{};
            session.Write("250 2.0.0 OK\r\n");
        } else if (verb == "QUIT") {
            session.Write("221 2.0.0 Bye\r\n");
            return;
        } else {
            session.Write("502 5.5.2 Command not recognised\r\n");
        }
    }
}

} // namespace TestSupport
