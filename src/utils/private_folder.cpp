#include "utils/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tesselo {

PrivateFolder make_private_folder(const QString &folder, int *error)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(folder);
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            if (error)
                *error = errno;
            return PrivateFolder::CANNOT_CREATE;
        }
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return PrivateFolder::NOT_A_FOLDER;
    struct stat st
    {
    };
    PrivateFolder result = PrivateFolder::OK;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid())
        result = PrivateFolder::OTHER_OWNER;
    else if ((st.st_mode & 0777) != 0700 && ::fchmod(fd, 0700) != 0)
        result = PrivateFolder::CANNOT_RESTRICT;
    ::close(fd);
    return result;
#else
    Q_UNUSED(folder)
    Q_UNUSED(error)
    return PrivateFolder::OK;
#endif
}

} // namespace tesselo
