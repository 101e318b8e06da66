#pragma once
// The last-resort failure path: every unexpected error on the main thread is logged, shown to the
// user and ends the process together with every child process it started.

#include "utils/crash_trace.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <exception>
#include <stdexcept>
#include <sys/types.h>

namespace tesselo {

// The program's own error: carries a failure report (for example a worker's crash report) and
// the call trace of the place that raised it.
class PlayerException : public std::runtime_error
{
public:
    explicit PlayerException(const QString &report)
        : std::runtime_error(report.toStdString())
        , m_report(report)
        , m_trace(CallTrace::here())
    {}
    const QString &report() const { return m_report; }
    const CallTrace &trace() const { return m_trace; }

private:
    QString m_report;
    CallTrace m_trace;
};

// Kind, message and the call trace where the error was raised (where it is known; else where
// the report is made), symbolised with function, file and line.
QString build_report(std::exception_ptr error);

// Installs std::terminate handling, fatal signal handlers and the console interrupt handler.
void install_crash_hook();
// Once the Qt application exists: console interrupts are handled on the main thread from now on.
void attach_interrupt_notifier();

// Shows a report to the user before the process ends, in place of the windows, which it hides;
// start-up installs the crash dialog here.
using CrashReportPresenter = void (*)(const QString &report);
void set_crash_report_presenter(CrashReportPresenter presenter);

// The unhandled-error hook: logs the report and, once the application exists, hands it to the
// presenter. Never returns.
[[noreturn]] void excepthook(const QString &report);
[[noreturn]] void excepthook(std::exception_ptr error);

// Asks every child process to terminate, then ends this process at once with the exit code.
[[noreturn]] void force_terminate(int exit_code = 0);
// A socket file the process listens on, removed by force_terminate (which skips destructors)
// if it is still the same file then; forgotten when its owner removes it itself.
void remove_at_exit(const QByteArray &path, ino_t inode);
void forget_at_exit(const QByteArray &path);
// True from the start of force_terminate: the children's ends from then on were asked for.
bool is_terminating();
// Children started by the program (worker processes) are tracked so that the fatal-signal path,
// which may not read /proc, can still reach them.
void register_child_process(pid_t pid);
void unregister_child_process(pid_t pid);
// Children alive now: the tracked ones and those the kernel lists for this process.
QList<pid_t> child_processes();

} // namespace tesselo
