/*
 * Ends the process after an unhandled error, a fatal signal, std::terminate or a console
 * interrupt, logging the cause and sending SIGTERM to the children first. Signal handlers and the
 * terminate handler go through kill_tracked_children, while ordinary code reaches force_terminate,
 * mostly by way of excepthook, which also unlinks registered files. The state they share sits in
 * globals that a handler can read without a lock. install_crash_hook has to run before
 * attach_interrupt_notifier, because it creates the pipe that carries an interrupt from the
 * handler to the event loop.
 */
#include "utils/crash.h"

#include "utils/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <typeinfo>
#include <unistd.h>

namespace tesselo {

namespace {

constexpr int MAX_TRACKED_CHILDREN = 256;
// A slot holding 0 is free. Slots are claimed and released by compare-exchange, so a signal
// handler can walk the array at any moment without waiting for a lock.
std::array<std::atomic<pid_t>, MAX_TRACKED_CHILDREN> g_children{};
// Read end first, write end second. Both stay -1 until pipe2 succeeds, which is what the setup
// functions test.
int g_interrupt_pipe[2] = {-1, -1};
std::atomic<bool> g_interrupt_notifier_ready{false};
std::atomic<bool> g_in_hook{false};
std::atomic<bool> g_terminating{false};
std::atomic<CrashReportPresenter> g_presenter{nullptr};

QString demangle(const char *name)
{
    int status = 0;
    char *d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // On failure the mangled name is used as it is. A success turns "St13runtime_error" into
    // "std::runtime_error", in a malloc'd buffer that has to be freed here.
    QString out = QString::fromLatin1(status == 0 && d ? d : name);
    std::free(d);
    return out;
}

// Reads /proc/self/task/*/children with raw system calls only, so it can run in a signal
// handler: children that the program did not track itself (QProcess) are reached too.
void kill_listed_children()
{
    // The kernel lists children under the thread that started them, so every task directory has to
    // be visited.
    const int dir = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    char entries[4096];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, dir, entries, sizeof(entries));
        if (n <= 0)
            break;
        for (long off = 0; off < n;) {
            const auto *d = reinterpret_cast<const struct dirent64 *>(entries + off);
            // Advance before the filters below: their "continue" would otherwise meet the same
            // entry forever.
            off += d->d_reclen;
            if (d->d_name[0] < '0' || d->d_name[0] > '9')
                continue;
            char path[64] = "/proc/self/task/";
            // 16 is the length of "/proc/self/task/". Stopping the name at 50 leaves room for the
            // 10 bytes of "/children" with its terminator, 60 of 64.
            size_t len = 16;
            for (const char *c = d->d_name; *c && len < 50; ++c)
                path[len++] = *c;
            const char tail[] = "/children";
            for (size_t i = 0; i < sizeof(tail); ++i)
                path[len + i] = tail[i];
            const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
            // The thread may have ended since the directory was read; the others are still tried.
            if (fd < 0)
                continue;
            char buf[1024];
            const ssize_t got = ::read(fd, buf, sizeof(buf) - 1);
            ::close(fd);
            long pid = 0;
            // Runs one step past the data so that a number at the very end is handled too: for "12
            // 34" the blank triggers 12 and i == 5 triggers 34. A failed read gives -1 and skips
            // the loop.
            for (ssize_t i = 0; i <= got; ++i) {
                if (i < got && buf[i] >= '0' && buf[i] <= '9') {
                    pid = pid * 10 + (buf[i] - '0');
                } else {
                    if (pid > 0)
                        ::kill(pid_t(pid), SIGTERM);
                    pid = 0;
                }
            }
        }
    }
    ::close(dir);
}

// A child that is both registered and listed by the kernel gets SIGTERM twice.
void kill_tracked_children()
{
    for (auto &slot : g_children) {
        const pid_t pid = slot.load();
        if (pid > 0)
            ::kill(pid, SIGTERM);
    }
    kill_listed_children();
}

void fatal_signal_handler(int sig)
{
    // "Fatal signal 11: SEGV"
    char message[64] = "Fatal signal ";
    size_t len = 13;
    char digits[12];
    int n = 0;
    // Digits come out lowest first and are copied backwards below: 15 is stored as '5', '1'. The n
    // == 0 test makes zero still yield one digit.
    for (unsigned u = unsigned(sig); n == 0 || u; u /= 10)
        digits[n++] = char('0' + u % 10);
    while (n > 0)
        message[len++] = digits[--n];
    message[len++] = ':';
    message[len++] = ' ';
    const char *abbrev = sigabbrev_np(sig) ? sigabbrev_np(sig) : "?";
    for (const char *c = abbrev; *c && len < sizeof(message) - 1; ++c)
        message[len++] = *c;
    message[len] = '\0';
    write_line_signal_safe("UNHANDLED", LogLevel::CRITICAL, message);
    kill_tracked_children();
    // Let the default action end the process, so the parent sees which signal it was.
    ::signal(sig, SIG_DFL);
    // The signal is blocked while its own handler runs, so without unblocking it raise would only
    // leave it pending. The _exit after it is the fallback if raise returns, with 139 for signal
    // 11.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

void interrupt_handler(int)
{
    if (!g_interrupt_notifier_ready.load()) {
        // No event loop yet to hand the interrupt to: say so here, with signal-safe calls only.
        write_line_signal_safe("UNHANDLED", LogLevel::INFO, "KeyboardInterrupt");
        kill_tracked_children();
        ::_exit(0);
    }
    // The byte only wakes the notifier; its value is not looked at. If the non-blocking pipe is
    // full, the write fails harmlessly, since unread bytes already keep the read end ready.
    const char c = 'i';
    [[maybe_unused]] ssize_t n = ::write(g_interrupt_pipe[1], &c, 1);
}

void terminate_handler()
{
    // current_exception is null when std::terminate was called with no exception in flight;
    // build_report has a branch for that.
    const QString report = build_report(std::current_exception());
    Logger(QStringLiteral("UNHANDLED")).report(LogLevel::CRITICAL, report);
    kill_tracked_children();
    ::_exit(1);
}

} // namespace

QString build_report(std::exception_ptr error)
{
    QString kind = QStringLiteral("UnknownError");
    QString message;
    CallTrace trace;
    if (error) {
        try {
            // Rethrowing is the way to learn the type behind an exception_ptr. PlayerException
            // must be caught before its base std::exception, or its own report and trace would be
            // lost.
            std::rethrow_exception(error);
        } catch (const PlayerException &e) {
            kind = QStringLiteral("PlayerException");
            message = e.report();
            trace = e.trace();
        } catch (const std::exception &e) {
            kind = demangle(typeid(e).name());
            message = QString::fromUtf8(e.what());
            // The most derived object is the one that was thrown.
            trace = thrown_trace(dynamic_cast<const void *>(&e));
        } catch (...) {
            kind = QStringLiteral("UnknownError");
            message = QStringLiteral("an error of an unknown type");
            trace = thrown_trace();
        }
    } else {
        kind = QStringLiteral("Terminated");
        message = QStringLiteral("std::terminate without an active error");
    }
    QString where =
        QStringLiteral("Call trace where the error was raised (most recent call first):");
    // Empty when this thread's throw hook recorded nothing, for example for an error thrown on
    // another thread. The heading changes with the trace, so the reader isn't misled about the
    // place shown.
    if (trace.empty()) {
        trace = CallTrace::here();
        where = QStringLiteral("Call trace where the error was reported (most recent call first):");
    }
    // The report keeps its lines; the error's own text, which may come from outside, keeps to
    // the first.
    return escape_log_text(kind + QStringLiteral(": ") + message) + QLatin1Char('\n') + where +
           QLatin1Char('\n') + trace.text();
}

void install_crash_hook()
{
    std::set_terminate(terminate_handler);
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction sa
        {
        };
        sa.sa_handler = fatal_signal_handler;
        sigemptyset(&sa.sa_mask);
        // The default action is restored as the handler is entered, so the same signal raised
        // again does not start the handler a second time.
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
    // A second call finds the pipe open and leaves SIGINT alone. If pipe2 fails, SIGINT keeps its
    // previous handling.
    if (g_interrupt_pipe[0] < 0 && ::pipe2(g_interrupt_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        struct sigaction sa
        {
        };
        sa.sa_handler = interrupt_handler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGINT, &sa, nullptr);
    }
}

void attach_interrupt_notifier()
{
    // Without a pipe or an application nothing changes, and interrupt_handler goes on ending the
    // process by itself.
    if (g_interrupt_pipe[0] < 0 || !QCoreApplication::instance())
        return;
    auto *notifier = new QSocketNotifier(g_interrupt_pipe[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    // The byte stays unread in the pipe because force_terminate does not return.
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        Logger(QStringLiteral("UNHANDLED")).info(QStringLiteral("KeyboardInterrupt"));
        force_terminate(0);
    });
    // Set last: until the connection exists, an interrupt must still take the direct way out.
    g_interrupt_notifier_ready.store(true);
}

void set_crash_report_presenter(CrashReportPresenter presenter)
{
    g_presenter.store(presenter);
}

void excepthook(std::exception_ptr error)
{
    excepthook(build_report(error));
}

void excepthook(const QString &report)
{
    Logger(QStringLiteral("UNHANDLED")).report(LogLevel::CRITICAL, report);
    // An error while the crash dialog is open must not stack dialogs.
    if (g_in_hook.exchange(true) || !QCoreApplication::instance())
        force_terminate(1);
    // The process lives only until the presenter returns; with none installed it ends right after
    // logging.
    if (const CrashReportPresenter present = g_presenter.load())
        present(report);
    // A crash must not report success to whoever started the program.
    force_terminate(1);
}

// Registering a pid twice takes two slots, and one unregister frees just one of them. When all 256
// are taken the pid is not stored, and only the kernel's list can still lead to that child.
void register_child_process(pid_t pid)
{
    for (auto &slot : g_children) {
        pid_t expected = 0;
        if (slot.compare_exchange_strong(expected, pid))
            return;
    }
}

// A pid left here after its child was reaped would still be signalled, and the kernel may have
// given it to another process. An unknown pid changes nothing.
void unregister_child_process(pid_t pid)
{
    for (auto &slot : g_children) {
        pid_t expected = pid;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

// Allocates and uses Qt file classes, so signal handlers use kill_listed_children instead. Tracked
// pids are returned without checking that they are alive.
QList<pid_t> child_processes()
{
    QList<pid_t> pids;
    for (auto &slot : g_children)
        if (const pid_t pid = slot.load(); pid > 0)
            pids << pid;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid) + QStringLiteral("/children"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &p : f.readAll().split(' ')) {
            bool ok = false;
            const pid_t pid = pid_t(p.trimmed().toInt(&ok));
            // The blank after the last pid yields an empty field, which fails toInt. The contains
            // test keeps a tracked child from appearing twice.
            if (ok && pid > 0 && !pids.contains(pid))
                pids << pid;
        }
    }
    return pids;
}

bool is_terminating()
{
    return g_terminating.load();
}

namespace {
// Filled on the main thread before the end can come; read by force_terminate with lstat and
// unlink only, both safe in a signal handler.
struct ExitRemoval
{
    std::atomic<bool> set{false};
    char path[PATH_MAX] = {};
    ino_t inode = 0;
};
ExitRemoval g_exit_removals[4];
} // namespace

void remove_at_exit(const QByteArray &path, ino_t inode)
{
    // The terminator needs a byte too, so the longest accepted path has PATH_MAX - 1 bytes. Longer
    // ones, and a fifth entry while four are set, are ignored.
    if (path.size() >= PATH_MAX)
        return;
    for (ExitRemoval &r : g_exit_removals)
        if (!r.set.load()) {
            std::memcpy(r.path, path.constData(), size_t(path.size()) + 1);
            r.inode = inode;
            // Stored last, so a reader that sees the flag also sees the complete path and inode.
            r.set.store(true);
            return;
        }
}

void forget_at_exit(const QByteArray &path)
{
    for (ExitRemoval &r : g_exit_removals)
        if (r.set.load() && path == r.path)
            r.set.store(false);
}

void force_terminate(int exit_code)
{
    // Set before the first signal: a worker's end that follows is no failure to report.
    g_terminating.store(true);
    for (ExitRemoval &r : g_exit_removals) {
        struct stat st
        {
        };
        // A file put at the same path since then, with another inode, is left alone. lstat
        // examines a symbolic link itself, just as unlink removes the link and not its target.
        if (r.set.load() && ::lstat(r.path, &st) == 0 && st.st_ino == r.inode)
            ::unlink(r.path);
    }
    for (pid_t pid : child_processes())
        ::kill(pid, SIGTERM); // a child that is already gone is no error here
    ::_exit(exit_code);
}

} // namespace tesselo
