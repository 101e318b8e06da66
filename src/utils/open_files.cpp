#include "utils/open_files.h"

#include <QDir>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace tesselo {

int free_descriptors()
{
#ifdef Q_OS_LINUX
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1 << 20;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    if (!fds.exists())
        return 1 << 20;
    // The listing itself holds one descriptor, which is not counted as open after it.
    const qint64 open = qint64(fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size()) - 1;
    return int(qBound<qint64>(0, qint64(limit.rlim_cur) - open, 1 << 20));
#else
    return 1 << 20;
#endif
}

} // namespace tesselo
