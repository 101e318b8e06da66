/*
 * Detects once which platform and package format the process runs in, and tells where the
 * executable and the user's data are. The first call of env() or set_vlc_versions() builds one
 * shared record, and after that only its two VLC fields are changed. is_portable() reads that
 * record, and get_app_data_dir() depends on its answer.
 */
#include "params/env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tesselo {

namespace {

bool packaged_marker()
{
    // Packaged, self-contained builds are configured with TESSELO_PACKAGED; a development tree is
    // not.
#ifdef TESSELO_PACKAGED
    return true;
#else
    return false;
#endif
}

Env compute_env()
{
    Env e;
#if defined(Q_OS_LINUX)
    e.IS_LINUX = true;
#elif defined(Q_OS_MACOS)
    e.IS_MACOS = true;
#elif defined(Q_OS_WIN)
    e.IS_WINDOWS = true;
#endif
    e.IS_PACKAGED = packaged_marker();
    // The three package variables count on Linux alone, and being set is enough, even to an empty
    // value.
    e.IS_SNAP = e.IS_LINUX && qEnvironmentVariableIsSet("SNAP");
    e.IS_APPIMAGE = e.IS_LINUX && qEnvironmentVariableIsSet("APPIMAGE");
    e.IS_FLATPAK = e.IS_LINUX && qEnvironmentVariableIsSet("FLATPAK_ID");
    e.PACKAGED_LIB_ROOT =
        e.IS_PACKAGED ? QFileInfo(executable_path()).dir().absolutePath() : QDir::currentPath();
    if (e.IS_FLATPAK) {
        const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/app/") +
                            qEnvironmentVariable("FLATPAK_ID") + QStringLiteral("/tesselo");
        QDir().mkpath(dir);
        e.FLATPAK_RUNTIME_DIR = dir;
    }
    return e;
}

Env &mutable_env()
{
    // Built on the first call. compute_env() must not call env() or is_portable(), since that
    // would enter this initialisation again while it is running.
    static Env e = compute_env();
    return e;
}

} // namespace

const Env &env()
{
    return mutable_env();
}

void set_vlc_versions(const QString &vlc_version, const QString &binding_version)
{
    mutable_env().VLC_VERSION = vlc_version;
    mutable_env().VLC_BINDING_VERSION = binding_version;
}

QString executable_path()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    char buf[4096];
    // readlink() adds no terminating zero, so the length n is passed on. A failed read gives -1
    // and therefore an empty path.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    return n > 0 ? QString::fromLocal8Bit(buf, int(n)) : QString();
}

bool is_portable()
{
    if (!(env().IS_WINDOWS && env().IS_PACKAGED))
        return false;
    return QFileInfo(QFileInfo(executable_path()).dir().filePath(PORTABLE_APP_DIR)).isDir();
}

QString get_app_data_dir()
{
    // The portable folder exists already, since is_portable() tested for it, so it is returned
    // before the creation and permission steps.
    if (is_portable())
        return QFileInfo(executable_path()).dir().filePath(PORTABLE_APP_DIR);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    // Settings, the log and playlists' history are the user's alone.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

} // namespace tesselo
