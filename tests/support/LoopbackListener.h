#pragma once
// A listening TCP socket on 127.0.0.1 (ephemeral port) for the loopback test servers, with a wake-up that
// stops a waiting accept.
namespace TestSupport {

class LoopbackListener {
public:
    // Throws std::runtime_error when it cannot listen.
    explicit LoopbackListener(int backlog);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return m_Port; }
    // Waits for the next connection; -1 once Stop has been called.
    int Accept();
    // Ends the wait of Accept, now and for good; safe from another thread.
    void Stop();

private:
    void Close();

    int m_ListenFd = -1;
    int m_WakeFd[2] = {-1, -1};
    int m_Port = 0;
};

} // namespace TestSupport
