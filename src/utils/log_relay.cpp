// The worker side of the log relay (records to a socket, one datagram each) and the main side
// that reads them on its own thread and writes them through the main root.
#include "utils/logging.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace tesselo {

namespace {

// Worker side of the relay: one datagram per record, so records arrive whole and in order.
class QueueOutput final : public LogOutput
{
public:
    explicit QueueOutput(int fd)
        : m_fd(fd)
    {}
    void write(const LogRecord &record) override
    {
        const QByteArray data = encode_log_record(record);
        std::lock_guard lock(m_mutex);
        while (::send(m_fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL) < 0 &&
               errno == EINTR) {
        }
    }

private:
    std::mutex m_mutex;
    int m_fd;
};

constexpr quint8 RECORD_FORMAT_VERSION = 1;
constexpr int MAX_RELAYED_MESSAGE = 60000; // characters; keeps one record inside one datagram

} // namespace

QByteArray encode_log_record(const LogRecord &record)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << RECORD_FORMAT_VERSION << record.time_ms << record.pid << record.name
        << qint32(record.level) << record.message.left(MAX_RELAYED_MESSAGE);
    return data;
}

std::optional<LogRecord> decode_log_record(const QByteArray &data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_5_15);
    quint8 version = 0;
    LogRecord r;
    qint32 level = 0;
    in >> version;
    if (version != RECORD_FORMAT_VERSION)
        return std::nullopt;
    in >> r.time_ms >> r.pid >> r.name >> level >> r.message;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    r.level = level;
    return r;
}

void child_process_config(int fd, int level)
{
    set_root_outputs({std::make_shared<QueueOutput>(fd)}, level);
}

QueueListenerRoot::QueueListenerRoot(int fd)
    : m_fd(fd)
{
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        m_wake[0] = m_wake[1] = -1;
}

QueueListenerRoot::~QueueListenerRoot()
{
    stop();
    for (int fd : {m_fd, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void QueueListenerRoot::start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void QueueListenerRoot::stop()
{
    if (!m_thread.joinable())
        return;
    const char c = 'q';
    [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &c, 1);
    m_thread.join();
}

void QueueListenerRoot::run()
{
    QByteArray buf(256 * 1024, Qt::Uninitialized);
    bool stopping = false;
    for (;;) {
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // Once asked to stop, drain what is queued without blocking.
        const int ready = ::poll(fds, stopping ? 1 : 2, stopping ? 0 : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        if (!stopping && (fds[1].revents & POLLIN)) {
            stopping = true;
            continue;
        }
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::recv(m_fd, buf.data(), size_t(buf.size()), 0);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                return; // every writer is gone
            }
            const auto record = decode_log_record(QByteArray::fromRawData(buf.constData(), int(n)));
            if (record && record->level >= root_level())
                dispatch_record(*record);
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            return;
        } else if (stopping) {
            return;
        }
    }
}

} // namespace tesselo
