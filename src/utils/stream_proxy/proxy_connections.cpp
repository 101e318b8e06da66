/*
 * Serves the proxy's HTTP connections on one thread each, up to a cap, and limits how large and
 * how slow a request may be. The accepting thread passes a connection to the task queue, which
 * takes a slot and starts a thread, or runs the same job itself with a thread-local flag set so
 * that the connection is refused. The job ends up in process_and_close_socket, which wraps the
 * socket in a guarded stream and handles requests in turn, calling begin_request before each. The
 * slot count is shared by server, queue and threads, and is changed under its mutex.
 */
#include "utils/stream_proxy/proxy_connections.h"

#include "utils/logging.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tesselo {

namespace {

const Logger &logger()
{
    // Built on first use; C++ lets only one thread do so, which matters because connection threads
    // log too.
    static const Logger l(QStringLiteral("StreamProxyServer"));
    return l;
}

using Clock = std::chrono::steady_clock;

// Set on the accepting thread while it turns away a connection beyond the cap.
thread_local bool t_refusing = false;

// Waits for the socket; true when it is ready within the time.
bool wait_for(int fd, short events, int timeout_ms)
{
    pollfd p{fd, events, 0};
    for (;;) {
        // poll takes a negative time as "wait for ever", so it is raised to 0, which only checks.
        const int n = ::poll(&p, 1, std::max(0, timeout_ms));
        if (n < 0 && errno == EINTR)
            continue;
        // An error or a hang-up also counts as ready; the recv or send that follows then reports
        // it.
        return n > 0;
    }
}

// Fills in the peer's or the local address. When the call fails or the address is not IPv4, `ip`
// and `port` keep what the caller put there.
void address_of(int fd, bool peer, std::string &ip, int &port)
{
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    const int r = peer ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&a), &len)
                       : ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    if (r != 0 || a.ss_family != AF_INET)
        return;
    const auto *in = reinterpret_cast<const sockaddr_in *>(&a);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in->sin_port);
}

// A connection's socket as the server reads it: buffered, and while a request's head is being
// read, held to the size and time limits; once the answer starts, only the ordinary time-outs.
class GuardedSocketStream final : public httplib::Stream
{
public:
    // The descriptor is only borrowed: process_and_close_socket closes it after the last request.
    GuardedSocketStream(int fd, const ProxyLimits &limits, int read_timeout_ms,
                        int write_timeout_ms)
        : m_fd(fd)
        , m_limits(limits)
        , m_read_timeout_ms(read_timeout_ms)
        , m_write_timeout_ms(write_timeout_ms)
    {}

    // Has to be called before each request, as it renews the byte count and the deadline. The
    // deadline is a fixed point in time, so a client sending one byte now and then cannot push it
    // back. Both limits apply to all that is read until the first write.
    void begin_request()
    {
        m_in_head = true;
        m_head_bytes = 0;
        m_head_deadline = Clock::now() + std::chrono::milliseconds(m_limits.header_timeout_ms);
    }
    bool refused() const { return m_refused; }
    bool has_buffered() const { return m_pos < m_end; }

    bool is_readable() const override
    {
        return has_buffered() || wait_for(m_fd, POLLIN, m_read_timeout_ms);
    }
    bool is_writable() const override { return wait_for(m_fd, POLLOUT, m_write_timeout_ms); }

    // Hands out buffered bytes first and calls recv only when none are left, so the result may be
    // shorter than `size`. While the limits apply, bytes are counted as they are handed out; the
    // clock is checked only when the socket is needed.
    ssize_t read(char *ptr, size_t size) override
    {
        // A refusal is final: begin_request does not clear it.
        if (m_refused)
            return -1;
        if (m_in_head) {
            if (m_head_bytes >= m_limits.max_header_bytes)
                return refuse("Request head too large; connection closed");
            // With a limit of 1000 bytes and 990 counted, a read of 64 gets at most 10, and the
            // read after that is refused.
            size = std::min(size, size_t(m_limits.max_header_bytes - m_head_bytes));
        }
        if (!has_buffered()) {
            int timeout = m_read_timeout_ms;
            if (m_in_head) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      m_head_deadline - Clock::now())
                                      .count();
                if (left <= 0)
                    return refuse("Request head not complete in time; connection closed");
                // Waits for the shorter of the two: with a read time-out of 5000 ms and 1200 ms
                // left for the head, the wait is 1200 ms.
                timeout = int(std::min<long long>(timeout, left));
            }
            if (!wait_for(m_fd, POLLIN, timeout)) {
                if (m_in_head && Clock::now() >= m_head_deadline)
                    return refuse("Request head not complete in time; connection closed");
                return -1;
            }
            ssize_t n;
            do {
                n = ::recv(m_fd, m_buffer.data(), m_buffer.size(), 0);
            } while (n < 0 && errno == EINTR);
            // 0 means the peer closed and a negative value an error; both go to the caller, and
            // the buffer stays empty.
            if (n <= 0)
                return n;
            m_end = size_t(n);
            m_pos = 0;
        }
        const size_t n = std::min(size, m_end - m_pos);
        std::memcpy(ptr, m_buffer.data() + m_pos, n);
        m_pos += n;
        // Counts what was handed out, not what was received, so the start of a following request
        // already in the buffer is not charged to this one.
        if (m_in_head)
            m_head_bytes += int(n);
        return ssize_t(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        m_in_head = false; // the answer has begun: the head was read
        if (!is_writable())
            return -1;
        ssize_t n;
        do {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE, which by default ends the process. Fewer bytes than asked may be sent; the
            // count tells the caller.
            n = ::send(m_fd, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        address_of(m_fd, true, ip, port);
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        address_of(m_fd, false, ip, port);
    }
    socket_t socket() const override { return m_fd; }

private:
    // Marks the stream as refused, so that later reads fail at once and process_and_close_socket
    // leaves its loop instead of waiting for another request.
    ssize_t refuse(const char *why)
    {
        m_refused = true;
        logger().warning(QString::fromLatin1(why));
        return -1;
    }

    int m_fd;
    ProxyLimits m_limits;
    int m_read_timeout_ms;
    int m_write_timeout_ms;
    std::array<char, 4096> m_buffer{};
    // Unread bytes lie from m_pos up to, not including, m_end; when the two are equal, the buffer
    // is empty.
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_in_head = false;
    bool m_refused = false;
    int m_head_bytes = 0;
    Clock::time_point m_head_deadline;
};

// Each connection gets a thread of its own, so one long relay never holds up another request;
// the threads are detached (they do not keep the process alive) and counted for shutdown and
// for the cap. A connection beyond the cap is turned away on the accepting thread.
class CappedThreadPerConnection final : public httplib::TaskQueue
{
public:
    CappedThreadPerConnection(std::shared_ptr<ProxyConnections> connections, int cap)
        : m_connections(std::move(connections))
        , m_cap(cap)
    {}
    // The slot is taken here, before the thread exists, so a burst of connections cannot pass the
    // cap while threads are still starting.
    void enqueue(std::function<void()> fn) override
    {
        {
            std::lock_guard lock(m_connections->mutex);
            if (m_connections->active >= m_cap) {
                // This runs with the mutex held, so the refusing branch of
                // process_and_close_socket must neither lock that mutex nor block.
                refuse_here(fn);
                return;
            }
            ++m_connections->active;
        }
        try {
            // The thread holds its own reference to the shared state, so the mutex and counter
            // outlive the queue if it is destroyed first.
            std::thread([state = m_connections, fn] {
                fn();
                std::lock_guard lock(state->mutex);
                --state->active;
                state->idle.notify_all();
            }).detach();
        } catch (const std::system_error &) {
            // No thread to be had (a limit of the system): this one connection is turned away.
            {
                // Gives back the slot taken above, since no thread will do it.
                std::lock_guard lock(m_connections->mutex);
                --m_connections->active;
            }
            refuse_here(fn);
        }
    }
    // Detached threads cannot be joined, so the count reaching 0 takes the place of a join; after
    // 15 seconds shutdown returns regardless.
    void shutdown() override { m_connections->wait_idle(std::chrono::seconds(15)); }

private:
    static void refuse_here(const std::function<void()> &fn)
    {
        // `fn` is the job a connection thread would have run; the flag sends it down the refusing
        // branch, and being thread-local it leaves connections on other threads alone.
        t_refusing = true;
        fn();
        t_refusing = false;
    }

    std::shared_ptr<ProxyConnections> m_connections;
    int m_cap;
};

} // namespace

bool ProxyConnections::wait_idle(std::chrono::seconds limit)
{
    std::unique_lock lock(mutex);
    // The condition is tested before waiting and after each wake-up, so a count already at 0
    // returns at once and a chance wake-up does not end the wait.
    return idle.wait_for(lock, limit, [this] { return active == 0; });
}

GuardedHttpServer::GuardedHttpServer(ProxyLimits limits,
                                     std::shared_ptr<ProxyConnections> connections)
    : m_limits(limits)
    , m_connections(std::move(connections))
{
    // The library calls this when it starts to listen and owns the queue it returns.
    new_task_queue = [c = m_connections, cap = m_limits.max_connections] {
        return new CappedThreadPerConnection(c, cap);
    };
}

// Closes the socket on both the refusing and the serving path. The result is that of the last
// request handled, or false if there was none.
bool GuardedHttpServer::process_and_close_socket(socket_t sock)
{
    if (t_refusing) {
        logger().warning(QStringLiteral("Too many connections at once; one was refused"));
        static const char answer[] = "HTTP/1.1 503 Service Unavailable\r\n"
                                     "Server: Tesselo-StreamProxy\r\nContent-Length: 0\r\n"
                                     "Connection: close\r\n\r\n";
        // MSG_DONTWAIT keeps a client that does not read from holding up the accepting thread; the
        // answer may then be lost, and the connection is closed anyway. The size leaves out the
        // string's final zero.
        [[maybe_unused]] const ssize_t n =
            ::send(sock, answer, sizeof answer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return false;
    }
    GuardedSocketStream stream(sock, m_limits,
                               int(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000),
                               int(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
    bool ok = false;
    for (size_t count = keep_alive_max_count_; count > 0; --count) {
        // An idle persistent connection waits for its next request in short steps, so that a
        // stopping server is seen soon.
        const auto idle_end = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        // A client may send its next request early, and its bytes may already be in the buffer,
        // where polling the socket would not show them.
        bool ready = stream.has_buffered();
        while (!ready && svr_sock_ != INVALID_SOCKET && Clock::now() < idle_end)
            ready = wait_for(sock, POLLIN, 100);
        if (!ready || svr_sock_ == INVALID_SOCKET)
            break;
        // Called only once data is there, so the idle wait before it does not use up the time for
        // the head.
        stream.begin_request();
        bool connection_closed = false;
        // `count == 1` tells the library that this is the last request allowed on the connection,
        // so it should close after the answer.
        ok = process_request(stream, count == 1, connection_closed, nullptr);
        if (!ok || connection_closed || stream.refused())
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

} // namespace tesselo
