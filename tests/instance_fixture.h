#pragma once
// Helpers of the single-instance suite: raw Unix-socket peers, children of another user, and a
// folder in which two real program processes share their data directory and runtime folder.

#include "utils/logging.h"
#include "utils/single_instance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace instance_fixture {

using namespace tesselo;

inline constexpr uid_t NOBODY = 65534;

inline QString read_text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

inline void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// A connected Unix socket to the path; -1 when it cannot connect.
inline int connect_to(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Binds a listening socket at the path; the descriptor, or -1.
inline int listen_at(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the other end closed the connection within the time (what was sent to us is read
// and dropped).
inline bool closed_by_peer(int fd, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN))
                return true;
        }
        QCoreApplication::processEvents();
    }
    return false;
}

// Runs the function in a child process (after fork) and waits for it; its exit code.
inline int in_child(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sends raw bytes to the path from a child process of the given user (-1: this one); 0 when
// they were sent.
inline int send_from_child(const QString &path, const QByteArray &bytes, uid_t uid = uid_t(-1))
{
    return in_child([&] {
        if (uid != uid_t(-1) && (::setgid(uid) != 0 || ::setuid(uid) != 0))
            return 3;
        const int fd = connect_to(path);
        if (fd < 0)
            return 4;
        return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size()
                   ? 0
                   : 5;
    });
}

// A folder for the two programs: their shared data directory (settings and log), a runtime
// folder and media files.
class Setup
{
public:
    explicit Setup(bool one_instance = true)
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("data/korvane/Tesselo"));
        root.mkpath(QStringLiteral("run"));
        root.mkpath(QStringLiteral("media/sub"));
        ::chmod(QFile::encodeName(runtime()).constData(), 0700);
        QFile ini(app_dir() + QStringLiteral("/settings.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[logging]\nlog_level=10\n[player]\nvideo_driver=dummy\none_instance=" +
                  QByteArray(one_instance ? "true" : "false") + "\n");
        for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
            touch(media(QString::fromLatin1(name)));
    }
    ~Setup()
    {
        for (QProcess *p : qAsConst(m_running)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
    }

    QString root() const { return m_root.path(); }
    QString runtime() const { return m_root.filePath(QStringLiteral("run")); }
    QString folder() const { return runtime() + QStringLiteral("/tesselo"); }
    QString socket() const { return folder() + QStringLiteral("/tesselo-fileopen.socket"); }
    QString media(const QString &name = QString()) const
    {
        return m_root.filePath(QStringLiteral("media")) +
               (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    QString app_dir() const { return m_root.filePath(QStringLiteral("data/korvane/Tesselo")); }

    // The log lines of one process.
    QStringList log(qint64 pid) const
    {
        const QString tag = QStringLiteral(" (%1) | ").arg(pid);
        QStringList lines;
        for (const QString &l :
             read_text(app_dir() + QStringLiteral("/tesselo.log")).split(QLatin1Char('\n')))
            if (l.contains(tag))
                lines << l.section(tag, 1);
        return lines;
    }
    bool logged(qint64 pid, const QString &line) const { return log(pid).contains(line); }
    bool listening(QProcess *p) const
    {
        return logged(p->processId(),
                      QStringLiteral("Listener | DEBUG | Instance socket listening at ") +
                          socket());
    }
    QStringList videos_lines(qint64 pid) const
    {
        return log(pid).filter(QRegularExpression(QStringLiteral("^test \\| WARNING \\| Videos")));
    }

    // Starts the program; it keeps running until the end of the test.
    QProcess *start(const QStringList &args, const QString &cwd = QString())
    {
        auto *p = new QProcess;
        prepare(*p, cwd);
        p->start(QStringLiteral(TESSELO_BINARY), args);
        p->waitForStarted();
        m_running << p;
        return p;
    }
    // Starts the program as the primary and waits until it listens.
    QProcess *start_primary(const QStringList &args)
    {
        QProcess *p = start(args);
        const QString line =
            QStringLiteral("Listener | DEBUG | Instance socket listening at ") + socket();
        QElapsedTimer t;
        t.start();
        while (!logged(p->processId(), line) && p->state() == QProcess::Running &&
               t.elapsed() < 20000)
            QTest::qWait(50);
        return p;
    }
    // Runs a start that is expected to end by itself; its exit code (-1 when it did not end).
    int run(const QStringList &args, const QString &cwd = QString(), qint64 *pid = nullptr)
    {
        int code = 0;
        run_output(args, &code, cwd, pid);
        return code;
    }
    // The same, with its standard output.
    QByteArray run_output(const QStringList &args, int *code, const QString &cwd = QString(),
                          qint64 *pid = nullptr)
    {
        QProcess p;
        prepare(p, cwd);
        p.start(QStringLiteral(TESSELO_BINARY), args);
        p.waitForStarted();
        if (pid)
            *pid = p.processId();
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            *code = -1;
            return {};
        }
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return p.readAllStandardOutput();
    }

private:
    void prepare(QProcess &p, const QString &cwd) const
    {
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        pe.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pe.insert(QStringLiteral("TESSELO_TEST_REPORT_VIDEOS"), QStringLiteral("1"));
        pe.remove(QStringLiteral("FLATPAK_ID"));
        p.setProcessEnvironment(pe);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setWorkingDirectory(cwd.isEmpty() ? root() : cwd);
    }

    QTemporaryDir m_root;
    QList<QProcess *> m_running;
};

class CapturedLog final : public LogOutput
{
public:
    void write(const LogRecord &record) override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_lines << level_name(record.level) + QStringLiteral(" ") + record.message;
    }
    bool contains(const QString &text) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return !m_lines.filter(text).isEmpty();
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

inline QByteArray frame_of(const QByteArray &body)
{
    QByteArray frame(INSTANCE_FRAME_HEADER, '\0');
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

} // namespace instance_fixture
