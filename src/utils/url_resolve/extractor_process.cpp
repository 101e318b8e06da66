/*
 * Runs one external program to its end while the calling thread polls it and collects both of its
 * output streams. Each round drains the pipes first, then looks for the program's end, then for
 * cancellation, the output limit and the time limit; these last three kill the whole process group
 * before throwing. The program names sit in two globals behind one mutex and are handed out as
 * copies.
 */
#include "utils/url_resolve/extractor_process.h"

#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <mutex>
#include <unistd.h>

namespace tesselo {

namespace {

constexpr int POLL_MS = 50;
constexpr qint64 MAX_ERROR_OUTPUT = 64 * 1024;

std::mutex g_programs_mutex;
QString g_live = QStringLiteral("streamlink");
QString g_site = QStringLiteral("yt-dlp");

// An extractor in a process group of its own: stopping it takes down what it started too (a
// downloader, ffmpeg), which would otherwise live on.
class ExtractorProcess final : public QProcess
{
protected:
    // Runs in the child between fork and exec, so once waitForStarted() succeeds the group exists
    // and its id equals the child's pid, which stop() relies on.
    void setupChildProcess() override { ::setpgid(0, 0); }
};

void stop(QProcess &process)
{
    // A negative pid addresses the group. Without a running process the pid is 0, and kill() with
    // 0 would hit the caller's own group, hence the check.
    if (const qint64 pid = process.processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(2000);
}

} // namespace

ExtractorOutput run_extractor(const QString &program, const QStringList &args,
                              const ExtractorLimits &limits, const CancelFlag &cancel)
{
    ExtractorProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setInputChannelMode(QProcess::ManagedInputChannel);
    process.start(program, args, QIODevice::ReadOnly);
    if (!process.waitForStarted(10000))
        throw ExtractorError("cannot start " + program.toStdString() + ": " +
                             process.errorString().toStdString());
    ExtractorOutput result;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const bool finished = process.waitForFinished(POLL_MS);
        result.out += process.readAllStandardOutput();
        result.err += process.readAllStandardError();
        // Cut in every round, so a chatty program costs bounded memory and its latest messages
        // survive.
        if (result.err.size() > MAX_ERROR_OUTPUT)
            result.err = result.err.right(MAX_ERROR_OUTPUT);
        if (finished || process.state() == QProcess::NotRunning)
            break;
        if (is_cancelled(cancel)) {
            stop(process);
            throw ResolutionCancelled(program.toStdString() + " stopped: resolution abandoned");
        }
        if (result.out.size() > limits.max_output) {
            stop(process);
            throw ExtractorError(program.toStdString() + " printed more than " +
                                 std::to_string(limits.max_output) + " bytes");
        }
        if (clock.elapsed() > limits.timeout_ms) {
            stop(process);
            throw ExtractorError(program.toStdString() + " gave no answer within " +
                                 std::to_string(limits.timeout_ms / 1000) + " s");
        }
    }
    // The loop leaves on the program's end before it compares sizes, so what arrived in the last
    // round is measured here.
    if (result.out.size() > limits.max_output)
        throw ExtractorError(program.toStdString() + " printed more than " +
                             std::to_string(limits.max_output) + " bytes");
    if (process.exitStatus() == QProcess::CrashExit)
        throw ExtractorError(program.toStdString() + " crashed");
    // A non-zero exit code is not an error here; the caller judges it.
    result.exit_code = process.exitCode();
    return result;
}

QString live_extractor_program()
{
    std::lock_guard lock(g_programs_mutex);
    return g_live;
}

QString site_extractor_program()
{
    std::lock_guard lock(g_programs_mutex);
    return g_site;
}

void set_extractor_programs(const QString &live, const QString &site)
{
    std::lock_guard lock(g_programs_mutex);
    g_live = live;
    g_site = site;
}

} // namespace tesselo
