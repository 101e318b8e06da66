// The single-instance channel on Linux: a Unix stream socket in a folder of the user's runtime
// directory that only the user can enter. Every connection is checked to come from the same user
// and is read against a deadline and a size limit, several at a time, so a silent or hostile
// peer holds up neither the other connections nor the shutdown.
#include "utils/single_instance.h"

#include "params/env.h"
#include "utils/crash.h"
#include "utils/logging.h"
#include "utils/private_folder.h"
#include "utils/single_instance_platform.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesselo {

namespace {

const QString SOCKET_NAME = QStringLiteral("tesselo-fileopen.socket");

const Logger &logger()
{
    static const Logger l(QStringLiteral("single_instance"));
    return l;
}

class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd)
        : m_fd(fd)
    {}
    Fd(Fd &&o) noexcept
        : m_fd(std::exchange(o.m_fd, -1))
    {}
    Fd &operator=(Fd &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_fd = std::exchange(o.m_fd, -1);
        }
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

bool make_address(const QString &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= int(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

// The credentials of the other end of a connected Unix socket.
std::optional<ucred> peer_credentials(int fd)
{
    ucred cred{};
    socklen_t len = sizeof(cred);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return std::nullopt;
    return cred;
}

// The folder of the socket, for this user alone; each refusal is logged.
bool ensure_private_folder(const QString &folder)
{
    int error = 0;
    switch (make_private_folder(folder, &error)) {
    case PrivateFolder::OK:
        return true;
    case PrivateFolder::CANNOT_CREATE:
        logger().warning(QStringLiteral("Couldn't create single instance folder %1: %2")
                             .arg(folder, QString::fromLocal8Bit(std::strerror(error))));
        return false;
    case PrivateFolder::NOT_A_FOLDER:
        logger().warning(QStringLiteral("Single instance folder %1 is not a folder").arg(folder));
        return false;
    case PrivateFolder::OTHER_OWNER:
        logger().warning(
            QStringLiteral("Single instance folder %1 belongs to another user; not using it")
                .arg(folder));
        return false;
    case PrivateFolder::CANNOT_RESTRICT:
        logger().warning(QStringLiteral("Couldn't restrict single instance folder %1").arg(folder));
        return false;
    }
    return false;
}

// Connects with the send time-out set, which a Unix socket's connect honours too, so a primary
// whose queue is full cannot stall a start. Refuses a listener of another user.
Fd connect_channel(const QString &path, int *error)
{
    *error = 0;
    sockaddr_un address;
    if (!make_address(path, address)) {
        *error = ENAMETOOLONG;
        return {};
    }
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid()) {
        *error = errno;
        return {};
    }
    timeval tv{INSTANCE_SEND_TIMEOUT_MS / 1000, (INSTANCE_SEND_TIMEOUT_MS % 1000) * 1000};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
    if (::connect(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        *error = errno;
        return {};
    }
    const auto cred = peer_credentials(fd.get());
    if (!cred || cred->uid != ::geteuid()) {
        logger().warning(
            QStringLiteral("Single instance socket %1 is held by another user").arg(path));
        *error = EPERM;
        return {};
    }
    return fd;
}

bool write_all(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

struct Connection
{
    Fd fd;
    pid_t pid = 0;
    QByteArray bytes;
    Clock::time_point deadline;
};

} // namespace

class ListeningEndpoint
{
public:
    QString path;
    Fd fd;
    Fd wake_read;
    Fd wake_write;
    ino_t inode = 0;
};

namespace {

std::mutex g_slot_mutex;
ListeningEndpointPtr g_slot;

// Binds and listens at the path; null when the address is taken.
ListeningEndpointPtr create_endpoint(const QString &path)
{
    sockaddr_un address;
    if (!make_address(path, address))
        return nullptr;
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid())
        return nullptr;
    if (::bind(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return nullptr;
    if (::listen(fd.get(), 16) != 0)
        return nullptr;
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    ListeningEndpointPtr endpoint(new ListeningEndpoint);
    endpoint->path = path;
    endpoint->fd = std::move(fd);
    endpoint->wake_read = Fd(pipe_fds[0]);
    endpoint->wake_write = Fd(pipe_fds[1]);
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        endpoint->inode = st.st_ino;
        // The program ends without unwinding (Ctrl+C, closing the window): the file goes then.
        remove_at_exit(QFile::encodeName(path), st.st_ino);
    }
    return endpoint;
}

enum class SocketTest { RUNNING, NOT_RUNNING };

SocketTest test_socket(const QString &path)
{
    struct stat st
    {
    };
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0)
        return SocketTest::NOT_RUNNING;
    if (!S_ISSOCK(st.st_mode)) {
        logger().debug(QStringLiteral("Removing %1: not a socket").arg(path));
        ::unlink(native.constData());
        return SocketTest::NOT_RUNNING;
    }
    int error = 0;
    Fd fd = connect_channel(path, &error);
    if (!fd.valid()) {
        if (error == ENOENT) // gone since it was looked at
            return SocketTest::NOT_RUNNING;
        if (error == ECONNREFUSED) {
            // Left behind by a primary that ended without cleaning up.
            logger().debug(QStringLiteral("Removing stale socket %1").arg(path));
            ::unlink(native.constData());
            return SocketTest::NOT_RUNNING;
        }
        // Someone answers but cannot be talked to; binding there fails as well.
        return SocketTest::RUNNING;
    }
    write_all(fd.get(), encode_instance_message(InstanceMessage::ping()));
    logger().debug(QStringLiteral("Socket already exists and responding"));
    return SocketTest::RUNNING;
}

// Reads what the connection has; false when it is done with (message, end, error or limit).
bool read_connection(Connection &c, const std::function<void(const InstanceMessage &)> &handle,
                     bool *stop)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(c.fd.get(), buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (n <= 0) // closed before a whole message: skipped
            return false;
        c.bytes.append(buffer, int(n));
        const InstanceFrame frame = decode_instance_frame(c.bytes);
        if (frame.state == InstanceFrame::State::INCOMPLETE)
            continue;
        if (frame.state == InstanceFrame::State::TOO_LONG) {
            logger().warning(QStringLiteral("Instance message from process %1 is too long; "
                                            "connection closed")
                                 .arg(c.pid));
            return false;
        }
        if (frame.message && frame.message->kind == InstanceMessage::Kind::STOP) {
            // Only this process stops its own listener.
            if (c.pid == ::getpid())
                *stop = true;
            else
                logger().warning(QStringLiteral("Stop message from process %1 ignored").arg(c.pid));
        } else if (frame.message) {
            handle(*frame.message);
            // The sender's word that its arguments are in good hands.
            if (frame.message->kind == InstanceMessage::Kind::OPEN) [[maybe_unused]]
                const ssize_t acked =
                    ::send(c.fd.get(), &INSTANCE_ACK, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        return false;
    }
}

} // namespace

namespace {

// accept failed for want of descriptors or memory: the waiting connection is taken with the
// reserve descriptor and closed unanswered (its sender opens its arguments itself), or, without
// a reserve, the listening socket rests for a moment. Either way the loop does not spin.
void refuse_without_descriptors(ListeningEndpoint &endpoint, Fd &reserve,
                                Clock::time_point &paused_until)
{
    const int error = errno;
    if (reserve.valid()) {
        reserve.reset();
        Fd(::accept4(endpoint.fd.get(), nullptr, nullptr, SOCK_CLOEXEC)).reset();
        reserve = Fd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
    if (!reserve.valid())
        paused_until = Clock::now() + std::chrono::seconds(1);
    logger().warning(QStringLiteral("Couldn't accept an instance connection: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

void ListeningEndpointDeleter::operator()(ListeningEndpoint *endpoint) const
{
    delete endpoint;
}

QString instance_channel_name()
{
    if (env().IS_FLATPAK && env().FLATPAK_RUNTIME_DIR)
        return QDir(*env().FLATPAK_RUNTIME_DIR).filePath(SOCKET_NAME);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return QString();
    return QDir(runtime).filePath(QStringLiteral("tesselo/") + SOCKET_NAME);
}

bool is_delegated_to_primary(const QStringList &arguments)
{
    const QString path = instance_channel_name();
    if (path.isEmpty())
        return false;
    if (!ensure_private_folder(QFileInfo(path).path()))
        return false;
    if (test_socket(path) == SocketTest::NOT_RUNNING) {
        ListeningEndpointPtr endpoint = create_endpoint(path);
        if (endpoint) {
            const std::lock_guard<std::mutex> lock(g_slot_mutex);
            g_slot = std::move(endpoint);
            return false;
        }
        logger().debug(QStringLiteral(
            "Couldn't start single instance listener, probably other process is using it"));
    }
    if (send_instance_message(path, InstanceMessage::open(arguments)))
        return true;
    // Nothing was handed over: this start opens its arguments itself rather than lose them.
    logger().warning(QStringLiteral("The running instance did not take the command line; "
                                    "opening it in a window of its own"));
    return false;
}

ListeningEndpointPtr take_listening_endpoint()
{
    const std::lock_guard<std::mutex> lock(g_slot_mutex);
    return std::move(g_slot);
}

QString listening_endpoint_name(const ListeningEndpoint &endpoint)
{
    return endpoint.path;
}

bool send_instance_message(const QString &channel, const InstanceMessage &message)
{
    int error = 0;
    const Fd fd = connect_channel(channel, &error);
    if (!fd.valid() || !write_all(fd.get(), encode_instance_message(message)))
        return false;
    if (message.kind != InstanceMessage::Kind::OPEN)
        return true;
    // Written is not taken: a primary out of descriptors, or stuck, never reads it.
    ::shutdown(fd.get(), SHUT_WR);
    pollfd p{fd.get(), POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, INSTANCE_ACK_TIMEOUT_MS);
    } while (ready < 0 && errno == EINTR);
    char answer = 0;
    return ready > 0 && ::recv(fd.get(), &answer, 1, MSG_DONTWAIT) == 1 && answer == INSTANCE_ACK;
}

void wake_listening_endpoint(ListeningEndpoint &endpoint)
{
    const char c = 's';
    [[maybe_unused]] const ssize_t n = ::write(endpoint.wake_write.get(), &c, 1);
}

void serve_listening_endpoint(ListeningEndpoint &endpoint,
                              const std::function<void(const InstanceMessage &)> &handle)
{
    std::vector<Connection> connections;
    // Held for the moment the process runs out of descriptors: closed, it lets one waiting
    // connection be accepted and turned away, so the listening socket does not stay ready.
    Fd reserve(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    Clock::time_point paused_until = Clock::time_point::min();
    bool stop = false;
    while (!stop) {
        const auto now = Clock::now();
        const bool paused = now < paused_until;
        // While paused the listening socket is not watched: it would wake the loop at once.
        std::vector<pollfd> fds{{paused ? -1 : endpoint.fd.get(), POLLIN, 0},
                                {endpoint.wake_read.get(), POLLIN, 0}};
        int timeout_ms = -1;
        if (paused)
            timeout_ms =
                int(std::chrono::duration_cast<std::chrono::milliseconds>(paused_until - now)
                        .count()) +
                1;
        for (const Connection &c : connections) {
            fds.push_back({c.fd.get(), POLLIN, 0});
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now).count();
            const int ms = int(std::max<qint64>(0, left));
            timeout_ms = timeout_ms < 0 ? ms : std::min(timeout_ms, ms);
        }
        if (::poll(fds.data(), fds.size(), timeout_ms) < 0 && errno != EINTR)
            break;
        if (fds[1].revents)
            break;

        std::vector<Connection> kept;
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection &c = connections[i];
            bool keep = true;
            if (fds[i + 2].revents)
                keep = read_connection(c, handle, &stop);
            if (keep && Clock::now() >= c.deadline) {
                logger().warning(
                    QStringLiteral("Instance connection from process %1 timed out").arg(c.pid));
                keep = false;
            }
            if (keep)
                kept.push_back(std::move(c));
        }
        connections = std::move(kept);

        if (!stop && fds[0].revents & POLLIN) {
            for (;;) {
                Fd fd(::accept4(endpoint.fd.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
                if (!fd.valid()) {
                    if (errno == EINTR || errno == ECONNABORTED)
                        continue;
                    if (errno != EAGAIN && errno != EWOULDBLOCK)
                        refuse_without_descriptors(endpoint, reserve, paused_until);
                    break;
                }
                const auto cred = peer_credentials(fd.get());
                if (!cred || cred->uid != ::geteuid()) {
                    logger().warning(QStringLiteral("Refused instance connection from user %1")
                                         .arg(cred ? qint64(cred->uid) : qint64(-1)));
                    continue;
                }
                if (int(connections.size()) >= INSTANCE_MAX_PENDING) {
                    logger().warning(
                        QStringLiteral("Too many instance connections at once; one was closed"));
                    continue;
                }
                connections.push_back(
                    {std::move(fd),
                     cred->pid,
                     {},
                     Clock::now() + std::chrono::milliseconds(INSTANCE_READ_TIMEOUT_MS)});
            }
        }
    }
    connections.clear();
    endpoint.fd.reset();
    // The path goes with the endpoint unless another primary has taken it meanwhile.
    struct stat st
    {
    };
    const QByteArray native = QFile::encodeName(endpoint.path);
    forget_at_exit(native);
    if (::lstat(native.constData(), &st) == 0 && st.st_ino == endpoint.inode)
        ::unlink(native.constData());
}

} // namespace tesselo
