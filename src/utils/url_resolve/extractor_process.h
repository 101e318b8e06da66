#pragma once
// Runs an extractor program (yt-dlp, streamlink) as a child process: the program and an argument
// list, never a shell; a time limit and a limit on what it may print; killed at once when its
// resolution is abandoned.

#include "utils/url_resolve/resolver_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tesselo {

struct ExtractorLimits
{
    int timeout_ms = 60000;
    qint64 max_output = 32 * 1024 * 1024; // standard output; the error output keeps its tail
};

struct ExtractorOutput
{
    int exit_code = 0;
    QByteArray out;
    QByteArray err;
};

// ExtractorError when the program cannot be started, outlives the time limit or prints more than
// allowed; ResolutionCancelled when the flag is set meanwhile. The process is killed in each case.
ExtractorOutput run_extractor(const QString &program, const QStringList &args,
                              const ExtractorLimits &limits, const CancelFlag &cancel);

// The programs run for the two extractors: "streamlink" and "yt-dlp" from the PATH unless
// replaced (the test suites put stand-ins there: a missing program, one that hangs).
QString live_extractor_program();
QString site_extractor_program();
void set_extractor_programs(const QString &live, const QString &site);

} // namespace tesselo
