#pragma once
// Application identity and the process-wide environment record, computed once per process.

#include <QString>
#include <optional>

namespace tesselo {

namespace app {
inline const QString NAME = QStringLiteral("Tesselo");
inline const QString DISPLAY_NAME = QStringLiteral("Tesselo");
inline const QString ORGANIZATION = QStringLiteral("korvane");
// The application id of a Linux desktop: the desktop entry's and icon's name, the metainfo's
// id, the MPRIS entry.
inline const QString DESKTOP_ID = QStringLiteral("org.korvane.Tesselo");
inline const QString VERSION = QStringLiteral(TESSELO_VERSION);
// The macOS bundle id, which the bundle's Info.plist names as well.
inline const QString APP_ID = QStringLiteral("com.korvane.tesselo");
inline const QString HOMEPAGE_URL = QStringLiteral("https://tesselo.korvane.org");
inline const QString LICENSE_URL = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
inline const QString BUGTRACKER_URL = QStringLiteral("https://tesselo.korvane.org/issues");
inline const QString VLC_DOWNLOAD_URL = QStringLiteral("https://www.videolan.org/vlc/");
} // namespace app

#ifdef Q_OS_MACOS
inline constexpr int FONT_SIZE_MAIN = 12;
inline constexpr int FONT_SIZE_BIG_INFO = 22;
#else
inline constexpr int FONT_SIZE_MAIN = 9;
inline constexpr int FONT_SIZE_BIG_INFO = 16;
#endif
inline const QString PORTABLE_APP_DIR = QStringLiteral("portable_data");

struct Env
{
    bool IS_LINUX = false;
    bool IS_MACOS = false;
    bool IS_WINDOWS = false;
    bool IS_PACKAGED = false;
    bool IS_SNAP = false;
    bool IS_APPIMAGE = false;
    bool IS_FLATPAK = false;
    QString PACKAGED_LIB_ROOT;
    std::optional<QString> FLATPAK_RUNTIME_DIR;
    // Written once by the main process during start-up, after libVLC is found.
    std::optional<QString> VLC_VERSION;
    std::optional<QString> VLC_BINDING_VERSION;
};

// The record of this process; computed on first use.
const Env &env();
void set_vlc_versions(const QString &vlc_version, const QString &binding_version);

// Path of the running executable (Linux: /proc/self/exe).
QString executable_path();

bool is_portable();
// Creates the directory when it is missing (except in portable mode, where it is used as is).
QString get_app_data_dir();

} // namespace tesselo
