#pragma once
// Duplex message channels: a Unix-domain SOCK_SEQPACKET socket pair, which keeps messages whole
// and in order even with several writers in several processes, and can carry its own ends (and
// any other descriptors) to another process inside a message.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace tesselo {

// One end of a channel. Copies share the descriptor, which is closed with the last copy: a
// command loop and its peer in the same process use the same two ends.
class ChannelEnd
{
public:
    ChannelEnd() = default;
    // Takes ownership of an open descriptor.
    static ChannelEnd adopt(int fd);

    bool is_valid() const { return m_fd != nullptr; }
    int fd() const; // -1 when not valid

    // One whole message, with descriptors to duplicate into the receiver. Blocks only while the
    // socket's send buffer is full. False when the peer is gone (logged by the caller).
    bool send(const QByteArray &data, const std::vector<int> &fds = {}) const;

    enum class SendResult { Sent, WouldBlock, Closed };
    // As send, but never waits: WouldBlock when the socket's send buffer is full.
    SendResult try_send(const QByteArray &data, const std::vector<int> &fds = {}) const;

    struct Received
    {
        enum class Status { Message, Nothing, Closed };
        Status status = Status::Nothing;
        QByteArray data;
        std::vector<ChannelEnd> fds; // every received descriptor, owned
    };
    // Takes one message without blocking. Nothing when none is waiting, Closed at end of file.
    Received receive() const;
    // Waits without time limit until the end is readable or at end of file.
    void wait_readable() const;
    // Waits until the end is readable, or, with `writable`, until it can take a message too;
    // true when it can take one.
    bool wait_readable_or_writable(bool writable) const;

private:
    SendResult send_flags(const QByteArray &data, const std::vector<int> &fds, int flags) const;

    struct Fd
    {
        explicit Fd(int descriptor)
            : fd(descriptor)
        {}
        ~Fd();
        Fd(const Fd &) = delete;
        Fd &operator=(const Fd &) = delete;
        int fd;
    };
    std::shared_ptr<Fd> m_fd;
};

// (first, second): for a command loop, (command end, self end).
using ChannelPair = std::pair<ChannelEnd, ChannelEnd>;

class ChannelError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A new channel (end A, end B); throws ChannelError when the system refuses.
ChannelPair make_channel();

// The largest message a channel carries.
inline constexpr int MAX_MESSAGE_SIZE = 200 * 1024;

// Starts `program` with `arguments`, its standard streams inherited, and `end` as descriptor 3
// (CHILD_CHANNEL_FD) of the new process; no other descriptor leaks into it, not even one this
// process inherited without close-on-exec.
// Returns the child's pid; throws ChannelError when it cannot be started.
inline constexpr int CHILD_CHANNEL_FD = 3;
pid_t spawn_with_channel(const QString &program, const QStringList &arguments,
                         const ChannelEnd &end);

} // namespace tesselo
