/*
 * Pairs the listening socket with a pipe, so that a thread waiting in poll can be woken from
 * another one. Accept watches both; Stop writes a byte that is never read back, so the pipe stays
 * readable and later calls of Accept return -1 as well.
 */
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

LoopbackListener::LoopbackListener(int backlog) {
    m_ListenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_ListenFd < 0 || ::pipe(m_WakeFd) != 0) {
        // The destructor does not run when the constructor throws, so what was opened is closed
        // here.
        Close();
        throw std::runtime_error("loopback server: no socket");
    }
    int yes = 1;
    ::setsockopt(m_ListenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_ListenFd, backlog) != 0 ||
        ::getsockname(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        Close();
        throw std::runtime_error("loopback server: cannot listen");
    }
    m_Port = ntohs(addr.sin_port);
}

LoopbackListener::~LoopbackListener() {
    Close();
}

void LoopbackListener::Close() {
    for (int* fd : {&m_ListenFd, &m_WakeFd[0], &m_WakeFd[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

int LoopbackListener::Accept() {
    for (;;) {
        pollfd fds[2] = {{m_ListenFd, POLLIN, 0}, {m_WakeFd[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Looked at before the socket, so a stop wins over a connection already waiting.
        if (fds[1].revents) return -1;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = ::accept(m_ListenFd, nullptr, nullptr);
        if (fd >= 0) return fd;
    }
}

void LoopbackListener::Stop() {
    char wake = 1;
    [[maybe_unused]] ssize_t n = ::write(m_WakeFd[1], &wake, 1);
}

} // namespace TestSupport
