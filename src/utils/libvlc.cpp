/*
 * Finds a libVLC library, loads it with dlopen and fills one table of function pointers that the
 * rest of the program reads through vlc(). init_vlc() tries the copy shipped with the package
 * first, then the system's library, and afterwards works out the plugin folder. The table, the
 * location and the loaded flag are shared by the whole process. The flag is set last, so vlc()
 * throws until both library and paths are settled.
 */
#include "utils/libvlc.h"

#include "params/env.h"
#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <mutex>

namespace tesselo {

namespace {

LibVlc g_vlc;
VlcLocation g_location;
bool g_loaded = false;
std::mutex g_load_mutex;

const Logger &logger()
{
    static const Logger l(QStringLiteral("vlc_loader"));
    return l;
}

struct PackagedLocation
{
    QString plugin_folder;
    QString library;
};

// Absent when the program runs from none of the four package kinds. With APPDIR=/tmp/app, an
// AppImage on Linux gives /tmp/app/usr/lib/libvlc.so.5 and /tmp/app/usr/lib/vlc/plugins. Nothing
// is checked on disk here; init_vlc() does that.
std::optional<PackagedLocation> packaged_location()
{
    const Env &e = env();
    QString root;
    if (e.IS_PACKAGED)
        root = QFileInfo(executable_path()).dir().filePath(QStringLiteral("libVLC"));
    else if (e.IS_SNAP)
        root = qEnvironmentVariable("SNAP") + QStringLiteral("/usr/lib/x86_64-linux-gnu");
    else if (e.IS_APPIMAGE)
        root = qEnvironmentVariable("APPDIR") + QStringLiteral("/usr/lib");
    else if (e.IS_FLATPAK)
        root = QStringLiteral("/app/lib");
    else
        return std::nullopt;
    if (e.IS_WINDOWS)
        return PackagedLocation{root + QStringLiteral("/plugins"),
                                root + QStringLiteral("/libvlc.dll")};
    if (e.IS_MACOS)
        return PackagedLocation{root + QStringLiteral("/plugins"),
                                root + QStringLiteral("/lib/libvlc.dylib")};
    if (e.IS_LINUX)
        return PackagedLocation{root + QStringLiteral("/vlc/plugins"),
                                root + QStringLiteral("/libvlc.so.5")};
    return std::nullopt;
}

// The folder of the loaded libvlc.so, read from this process's memory map.
QString mapped_library_path()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    // /proc files report no size, so read them whole rather than line by line until atEnd().
    for (const QByteArray &raw : maps.readAll().split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        const int slash = line.indexOf(QLatin1Char('/'));
        // The leading slash keeps libvlccore.so from matching. The fields before the path hold no
        // slash, so the first one starts the path, as in /usr/lib/libvlc.so.5.
        if (slash >= 0 && line.contains(QLatin1String("/libvlc.so")))
            return line.mid(slash);
    }
    return {};
}

bool load_library(const QString &file)
{
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call. RTLD_GLOBAL offers
    // the library's symbols to objects loaded afterwards.
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        logger().debug(
            QStringLiteral("dlopen %1: %2").arg(file, QString::fromLocal8Bit(dlerror())));
        return false;
    }
    // Filled locally first, so a rejected library leaves g_vlc as it was. A missing
    // libvlc_get_version rejects the library; other missing functions only cause a warning and
    // stay null.
    LibVlc fns;
    bool complete = true;
#define TESSELO_VLC_RESOLVE(name)                                                                  \
    fns.name = reinterpret_cast<decltype(fns.name)>(dlsym(handle, #name));                         \
    complete = complete && fns.name != nullptr;
    TESSELO_VLC_FUNCTIONS(TESSELO_VLC_RESOLVE)
#undef TESSELO_VLC_RESOLVE
    if (!fns.libvlc_get_version) {
        dlclose(handle);
        return false;
    }
    if (!complete)
        logger().warning(QStringLiteral("libVLC at %1 lacks some functions").arg(file));
    // The handle stays open from here on, because the pointers are valid only while the library is
    // loaded.
    g_vlc = fns;
    g_location.library = file;
    return true;
}

void settle_plugin_folder()
{
    // A packaged folder was already checked by init_vlc() and is kept. The system path arrives
    // here with an empty folder.
    if (!g_location.plugin_folder.isEmpty() &&
        QFileInfo(g_location.plugin_folder).fileName() == QLatin1String("plugins"))
        return;
    QString root;
    if (QFileInfo(g_location.library).isAbsolute())
        root = QFileInfo(g_location.library).absolutePath();
    else if (env().IS_LINUX) {
        // A bare name such as libvlc.so.5 does not tell where the loader found it, so the memory
        // map supplies the full path.
        const QString mapped = mapped_library_path();
        if (!mapped.isEmpty()) {
            g_location.library = mapped;
            root = QFileInfo(mapped).absolutePath();
        }
    }
    if (root.isEmpty()) {
        logger().warning(QStringLiteral("VLC lib root not found, won't be using plugin cache"));
        g_location.plugin_folder.clear();
        return;
    }
    // On macOS the plugins lie beside the library's folder: /x/lib/libvlc.dylib gives /x/plugins.
    // On Linux they lie below it: /usr/lib/libvlc.so.5 gives /usr/lib/vlc/plugins.
    if (env().IS_MACOS)
        g_location.plugin_folder = QFileInfo(root).dir().filePath(QStringLiteral("plugins"));
    else if (env().IS_WINDOWS)
        g_location.plugin_folder = root + QStringLiteral("/plugins");
    else if (env().IS_LINUX)
        g_location.plugin_folder = root + QStringLiteral("/vlc/plugins");
    else
        throw VlcNotFound("Unsupported platform");
}

QString &library_name_wanted()
{
    static QString name;
    return name;
}

QString system_library_name()
{
    const QString &wanted = library_name_wanted();
    return wanted.isEmpty() ? QStringLiteral("libvlc.so.5") : wanted;
}

} // namespace

void set_vlc_library_name(const QString &name)
{
    library_name_wanted() = name;
}

const LibVlc &vlc()
{
    if (!g_loaded)
        throw VlcNotFound("libVLC is not loaded");
    return g_vlc;
}

bool is_vlc_loaded()
{
    return g_loaded;
}

const VlcLocation &vlc_location()
{
    return g_location;
}

VlcVersions init_vlc()
{
    std::lock_guard lock(g_load_mutex);
    const QString binding = QStringLiteral("%1.%2.%3")
                                .arg(LIBVLC_VERSION_MAJOR)
                                .arg(LIBVLC_VERSION_MINOR)
                                .arg(LIBVLC_VERSION_REVISION);
    if (!g_loaded) {
        bool loaded = false;
        if (const auto packaged = packaged_location()) {
            logger().debug(QStringLiteral("Setting paths for embedded VLC"));
            logger().debug(packaged->plugin_folder);
            logger().debug(packaged->library);
            if (!QFileInfo(packaged->library).isFile() ||
                !QFileInfo(packaged->plugin_folder).isDir()) {
                logger().info(
                    QStringLiteral("Embedded vlc lib not found, will try to find system VLC..."));
            } else {
                // Set before libVLC is used, since it reads this variable when it looks for its
                // plugins.
                qputenv("VLC_PLUGIN_PATH", QFile::encodeName(packaged->plugin_folder));
                g_location.plugin_folder = packaged->plugin_folder;
                loaded = load_library(packaged->library);
            }
        } else {
            logger().info(QStringLiteral("No embedded vlc path, will try to find system VLC..."));
        }
        if (!loaded) {
            // An embedded library that failed to load has left its folder here, and
            // settle_plugin_folder() would keep it.
            g_location.plugin_folder.clear();
            loaded = load_library(system_library_name());
        }
        if (!loaded)
            throw VlcNotFound("libVLC not found");
        settle_plugin_folder();
        // An exception above leaves the flag false, so the next call tries the whole load again.
        g_loaded = true;
        logger().debug(QStringLiteral("VLC initialized paths"));
        logger().debug(QStringLiteral("Plugins: %1").arg(g_location.plugin_folder));
        logger().debug(QStringLiteral("Library: %1").arg(g_location.library));
    }
    const QString full = QString::fromUtf8(g_vlc.libvlc_get_version());
    // Keeps the text before the first blank; a null or empty answer gives an empty version, which
    // is refused below.
    const QString version = full.section(QLatin1Char(' '), 0, 0);
    logger().debug(QStringLiteral("Interface layer: libVLC C API %1").arg(binding));
    logger().debug(QStringLiteral("VLC %1").arg(version));
    if (version.isEmpty())
        throw VlcNotFound("libVLC version not available");
    return {version, binding};
}

} // namespace tesselo
