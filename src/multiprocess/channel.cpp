/*
 * Moves whole messages, with open descriptors attached, over Unix socket pairs, and starts child
 * processes that hold one end. Both sending methods share send_flags(), which differs only in
 * whether it may block, while receive() never blocks and is paired with the poll-based waits. A
 * closed peer is reported as a status, whereas oversized messages and failed system setup throw
 * ChannelError. Received descriptors are wrapped in ChannelEnd at once, so dropping the result
 * closes them.
 */
#include "multiprocess/channel.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

extern char **environ;

namespace tesselo {

namespace {

// Sizes the control buffers for both sending and receiving, so a receiver has room for as many
// descriptors as a sender may attach.
constexpr int MAX_FDS_PER_MESSAGE = 16;

QString errno_text()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

ChannelEnd::Fd::~Fd()
{
    if (fd >= 0)
        ::close(fd);
}

// A negative descriptor gives an invalid end: sends and receives on it report Closed, and the
// waits return at once.
ChannelEnd ChannelEnd::adopt(int fd)
{
    ChannelEnd end;
    if (fd >= 0)
        end.m_fd = std::make_shared<Fd>(fd);
    return end;
}

int ChannelEnd::fd() const
{
    return m_fd ? m_fd->fd : -1;
}

bool ChannelEnd::send(const QByteArray &data, const std::vector<int> &fds) const
{
    return send_flags(data, fds, 0) == SendResult::Sent;
}

ChannelEnd::SendResult ChannelEnd::try_send(const QByteArray &data,
                                            const std::vector<int> &fds) const
{
    return send_flags(data, fds, MSG_DONTWAIT);
}

ChannelEnd::SendResult ChannelEnd::send_flags(const QByteArray &data, const std::vector<int> &fds,
                                              int flags) const
{
    if (!m_fd)
        return SendResult::Closed;
    // Exceeding a limit is the caller's mistake and throws, unlike a lost peer, which is an
    // expected result.
    if (data.size() > MAX_MESSAGE_SIZE)
        throw ChannelError("Message too large for the channel");
    if (fds.size() > MAX_FDS_PER_MESSAGE)
        throw ChannelError("Too many descriptors in one message");
    iovec iov{const_cast<char *>(data.constData()), size_t(data.size())};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    // The kernel interface lays a cmsghdr over these raw bytes, hence the alignment.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * MAX_FDS_PER_MESSAGE)];
    if (!fds.empty()) {
        const size_t bytes = sizeof(int) * fds.size();
        msg.msg_control = control;
        // The buffer length includes trailing padding but cmsg_len does not: on 64-bit Linux one
        // descriptor gives CMSG_SPACE 24 and CMSG_LEN 20.
        msg.msg_controllen = CMSG_SPACE(bytes);
        cmsghdr *cmsg = CMSG_FIRSTHDR(&msg);
        cmsg->cmsg_level = SOL_SOCKET;
        cmsg->cmsg_type = SCM_RIGHTS;
        cmsg->cmsg_len = CMSG_LEN(bytes);
        std::memcpy(CMSG_DATA(cmsg), fds.data(), bytes);
    }
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
        // could end the process.
        if (::sendmsg(m_fd->fd, &msg, MSG_NOSIGNAL | flags) >= 0)
            return SendResult::Sent;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return SendResult::WouldBlock;
        if (errno == EMSGSIZE)
            throw ChannelError("Message too large for the channel");
        return SendResult::Closed;
    }
}

ChannelEnd::Received ChannelEnd::receive() const
{
    Received result;
    if (!m_fd) {
        result.status = Received::Status::Closed;
        return result;
    }
    QByteArray buffer(MAX_MESSAGE_SIZE + 1, Qt::Uninitialized);
    iovec iov{buffer.data(), size_t(buffer.size())};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * MAX_FDS_PER_MESSAGE)];
    msg.msg_control = control;
    msg.msg_controllen = sizeof(control);
    ssize_t n;
    // MSG_CMSG_CLOEXEC marks the descriptors as they arrive, leaving no gap in which a child
    // started by another thread could inherit them.
    do
        n = ::recvmsg(m_fd->fd, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        result.status = (errno == EAGAIN || errno == EWOULDBLOCK) ? Received::Status::Nothing
                                                                  : Received::Status::Closed;
        return result;
    }
    for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        // cmsg_len counts the header too: with a 16-byte header, 28 bytes hold (28 - 16) / 4 = 3
        // descriptors.
        const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
            result.fds.push_back(adopt(fd));
        }
    }
    // Every message carries at least its version byte, so an empty read is the end of file.
    if (n == 0) {
        result.status = Received::Status::Closed;
        return result;
    }
    buffer.truncate(int(n));
    result.status = Received::Status::Message;
    result.data = std::move(buffer);
    return result;
}

void ChannelEnd::wait_readable() const
{
    if (!m_fd)
        return;
    pollfd p{m_fd->fd, POLLIN, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

bool ChannelEnd::wait_readable_or_writable(bool writable) const
{
    if (!m_fd)
        return false;
    // The end of file also wakes the poll, so a closed peer cannot leave the caller waiting for
    // room to write.
    pollfd p{m_fd->fd, short(POLLIN | (writable ? POLLOUT : 0)), 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    // False can mean input, a hang-up or an invalid end; the caller learns which from receive().
    return writable && (p.revents & POLLOUT);
}

ChannelPair make_channel()
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0)
        throw ChannelError(QStringLiteral("socketpair: %1").arg(errno_text()).toStdString());
    // A larger buffer lets a burst of reports wait for a busy loop without blocking the senders
    // (the system caps the value at its own maximum).
    const int size = 4 * 1024 * 1024;
    for (int fd : fds)
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
    return {ChannelEnd::adopt(fds[0]), ChannelEnd::adopt(fds[1])};
}

pid_t spawn_with_channel(const QString &program, const QStringList &arguments,
                         const ChannelEnd &end)
{
    // argv points into these byte arrays, so they must stay alive and unchanged until posix_spawn
    // returns.
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    // The argument list has no length of its own; the null pointer marks its end.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 onto the fixed number clears close-on-exec for the copy only; every descriptor this
    // process opens is close-on-exec, and those above the channel that it inherited without the
    // flag (from whatever started it) are closed in the child.
    int copy = -1;
    // dup2 of a descriptor onto itself changes nothing, close-on-exec included, so an end already
    // numbered 3 goes through a temporary copy numbered 10 or higher.
    if (end.fd() == CHILD_CHANNEL_FD) {
        copy = ::fcntl(end.fd(), F_DUPFD_CLOEXEC, 10);
        posix_spawn_file_actions_adddup2(&actions, copy, CHILD_CHANNEL_FD);
        posix_spawn_file_actions_addclose(&actions, copy);
    } else {
        posix_spawn_file_actions_adddup2(&actions, end.fd(), CHILD_CHANNEL_FD);
    }
    // File actions run in the order they were added: closing from 4 upwards before the dup2 would
    // destroy the source descriptor.
    posix_spawn_file_actions_addclosefrom_np(&actions, CHILD_CHANNEL_FD + 1);
    // The child starts with SIGINT blocked: a terminal's Ctrl+C reaches the whole process
    // group, and the worker, which the main process ends itself, ignores it before unblocking.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    // SIGINT is added to the calling thread's current mask, so signals blocked here stay blocked
    // in the child as well.
    sigaddset(&mask, SIGINT);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, which is why the message
    // below is built from rc. It takes the program as a path and does not search PATH.
    const int rc = ::posix_spawn(&pid, storage.front().constData(), &actions, &attributes,
                                 argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's temporary copy is closed before the throw below, so a failed start does not
    // leak it.
    if (copy >= 0)
        ::close(copy);
    if (rc != 0)
        throw ChannelError(QStringLiteral("Cannot start %1: %2")
                               .arg(program, QString::fromLocal8Bit(std::strerror(rc)))
                               .toStdString());
    return pid;
}

} // namespace tesselo
