#include "main/startup.h"

#include "dialogs/custom_message_box.h"
#include "dialogs/exception_dialog.h"
#include "main/application.h"
#include "models/playlist.h"
#include "models/video_uri.h"
#include "params/constants.h"
#include "params/env.h"
#include "params/languages.h"
#include "player/player.h"
#include "utils/control_server.h"
#include "utils/crash.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/mime_uris.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "utils/settings_file.h"
#include "utils/single_instance.h"
#include "vlc_player/vlc_options.h"
#include "vlc_player/worker_kinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstring>

// Q_INIT_RESOURCE declares the bundle's initialiser in the current namespace, so it runs out here.
static void init_resource_bundle()
{
    Q_INIT_RESOURCE(tesselo);
}

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("main"));
    return l;
}

} // namespace

void init_app_env()
{
    QCoreApplication::setApplicationName(app::NAME);
    QGuiApplication::setApplicationDisplayName(app::DISPLAY_NAME);
    QCoreApplication::setOrganizationName(app::ORGANIZATION);
    QCoreApplication::setApplicationVersion(app::VERSION);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // No widget draws with OpenGL (the workers draw the videos): without this every top-level
    // window asks for a GL-capable surface, which loads the GL driver into this process (with
    // Mesa's llvmpipe ~25 MiB of LLVM) for nothing.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void init_resources()
{
    init_resource_bundle();
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &f : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(f));
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
}

void switch_icon_theme()
{
    QIcon::setThemeName(is_dark_mode() ? QStringLiteral("dark") : QStringLiteral("light"));
}

void init_icon(QApplication *app)
{
    QString path;
    if (env().IS_MACOS)
        path = QStringLiteral(":/icons/main_ico_mac.icns");
    else if (env().IS_WINDOWS)
        path = QStringLiteral(":/icons/main_ico_win.ico");
    else if (app->primaryScreen() && app->primaryScreen()->devicePixelRatio() == 1.0)
        path = QStringLiteral(":/icons/main_ico_48.png");
    else
        path = QStringLiteral(":/icons/main_ico_svg.svg");
    app->setWindowIcon(QIcon(path));
    // The desktop matches the window to its entry, and so to the installed icon, by this id.
    QGuiApplication::setDesktopFileName(app::DESKTOP_ID);
}

void init_translator(QApplication *app)
{
    const QString lang = Settings().get(keys::player_language);
    if (lang == DEFAULT_LANGUAGE)
        return;
    logger().debug(QStringLiteral("Loading translation for %1").arg(lang));
    // Numbers in the interface follow the chosen language too; the log and the files the program
    // writes use the C locale whatever this is.
    QLocale::setDefault(QLocale(lang));
    // Qt's own catalogue would turn a right-to-left language's layout around as well, but only if
    // it is found.
    if (QLocale(lang).textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QString folder;
    if (env().IS_WINDOWS && env().IS_PACKAGED)
        folder = QDir(env().PACKAGED_LIB_ROOT).filePath(QStringLiteral("translations"));
    else
        folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    logger().debug(QStringLiteral("QT translations path: %1").arg(folder));
    auto *qt_translator = new QTranslator(app);
    if (qt_translator->load(QLocale(lang), QStringLiteral("qtbase_"), QString(), folder))
        QCoreApplication::installTranslator(qt_translator);
    else
        logger().warning(QStringLiteral("Failed to load QT translation for %1").arg(lang));
    auto *translator = new QTranslator(app);
    if (translator->load(lang, QStringLiteral(":/translations/")))
        QCoreApplication::installTranslator(translator);
    else
        logger().warning(QStringLiteral("Failed to load translation for %1").arg(lang));
}

namespace {
void show_crash_dialog(const QString &report)
{
    // The dialog alone: the window and its overlays may be in any state after the error.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QApplication::restoreOverrideCursor();
    ExceptionDialog dialog(report);
    dialog.exec();
}
} // namespace

QApplication *init_app(int &argc, char **argv)
{
    auto *app = new TesseloApplication(argc, argv); // lives until the process ends
    set_crash_report_presenter(show_crash_dialog);
    QObject::connect(app, &QGuiApplication::paletteChanged, [] { switch_icon_theme(); });
    init_resources();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
    switch_icon_theme();
    init_icon(app);
    QApplication::setFont(QFont(QStringLiteral("Hack"), FONT_SIZE_MAIN));
    init_translator(app);
    attach_interrupt_notifier();
    return app;
}

QStringList absolute_arguments(const QStringList &arguments)
{
    QStringList out;
    for (const QString &a : arguments) {
        // Read as the primary reads its own arguments: what is neither a supported URL nor an
        // absolute path is a path relative to the working directory, which is this start's.
        if (!a.isEmpty() && !QDir::isAbsolutePath(a) && VideoURI::check_url(a))
            out << QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(a)));
        else
            out << a;
    }
    return out;
}

void exit_if_delegated(int argc, char **argv)
{
    if (!Settings().get(keys::player_one_instance))
        return;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!is_delegated_to_primary(absolute_arguments(file_uris_as_paths(arguments))))
        return;
    logger().info(QStringLiteral("Command line handed to the running instance"));
    force_terminate(0);
}

// The videos the command line opens, read without a word to the log (the playlist manager
// reports what it skips): the window's first size is chosen for them, and the workers of those
// that play with the engine's plain options start while the window is built.
VideoList videos_to_open(const QStringList &args)
{
    const QString playlist = get_playlist_path(args);
    VideoList videos;
    if (playlist.isEmpty()) {
        videos = filter_video_uris(args);
    } else {
        const auto bytes = Playlist::read_bytes(playlist);
        if (!bytes)
            return {};
        auto parsed =
            Playlist::parse_utf8(bytes.value(), nullptr, QFileInfo(playlist).absolutePath());
        if (!parsed || !parsed.value().videos)
            return {};
        videos = *parsed.value().videos;
    }
    return videos;
}

namespace {

StartupHooks &startup_hooks()
{
    static StartupHooks hooks;
    return hooks;
}

// What the check of the settings file at start has to tell the user once the window shows.
std::optional<QString> &settings_file_warning()
{
    static std::optional<QString> warning;
    return warning;
}

} // namespace

int run_app(int argc, char **argv)
{
    static int app_argc = argc; // QApplication keeps a reference to it
    QApplication *app = init_app(app_argc, argv);
    // Playlists default to the grid and mouse settings as they were at start, whatever the
    // settings dialog changes later.
    Playlist::note_startup_settings();
    if (startup_hooks().application_made)
        startup_hooks().application_made(app);
    try {
        const VlcVersions versions = init_vlc();
        set_vlc_versions(versions.vlc_version, versions.binding_version);
    } catch (const VlcNotFound &e) {
        logger().error(QStringLiteral("libVLC not found: %1").arg(QString::fromUtf8(e.what())));
        const QString message =
            translate("Error", "<p>VLC player is required!</p>") +
            translate("Error", "<p>Please visit <a href=\"{VLC_URL}\">VLC official site</a> for "
                               "instructions on how to install it.</p>")
                .replace(QStringLiteral("{VLC_URL}"), app::VLC_DOWNLOAD_URL);
        QCustomMessageBox::critical(nullptr, translate("Dialog", "Error"), message);
        return 1;
    }

    // Desktop entries pass files as `file:` URIs.
    const QStringList args = file_uris_as_paths(QCoreApplication::arguments().mid(1));
    auto *player = new Player; // lives until the process ends
    const VideoList videos = videos_to_open(args);
    if (const auto plain = std::count_if(videos.begin(), videos.end(), [](const Video &v) {
            return get_vlc_options(&v).isEmpty();
        }))
        player->commands().run(QStringLiteral("prestart_players"), {int(plain)});
    player->commands().run(QStringLiteral("place_at_start"), {int(videos.size())});
    if (startup_hooks().window_made)
        startup_hooks().window_made(player);
    player->show();
    app->installEventFilter(player);
    if (data_dir_unwritable())
        player->commands().run(
            QStringLiteral("warning"),
            {translate("Warning", "The data folder {path} cannot be written: settings and the "
                                  "log will not be kept.")
                 .replace(QStringLiteral("{path}"), get_app_data_dir())});
    if (const std::optional<QString> &warning = settings_file_warning())
        player->commands().run(QStringLiteral("warning"), {*warning});
    if (!args.isEmpty())
        player->process_arguments(args);
    if (startup_hooks().before_event_loop)
        startup_hooks().before_event_loop();
    // The process ends at once, taking its worker processes with it, rather than unwinding
    // threads and players one by one.
    force_terminate(app->exec());
}

void set_startup_hooks(StartupHooks hooks)
{
    startup_hooks() = std::move(hooks);
}

QString platform_for_driver(const QString &platform, VideoDriver driver, bool has_x_server)
{
    if (!platform.startsWith(QLatin1String("wayland")) || !embeds_native_windows(driver) ||
        !has_x_server)
        return {};
    return QStringLiteral("xcb");
}

namespace {
// Before the application object: the platform cannot change afterwards. Without an X server the
// driver manager plays with the software driver instead.
void choose_platform()
{
    const VideoDriver driver = Settings().get(keys::player_video_driver);
    const QString platform = platform_for_driver(qEnvironmentVariable("QT_QPA_PLATFORM"), driver,
                                                 !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (platform.isEmpty())
        return;
    logger().warning(QStringLiteral("Qt platform %1 cannot embed the videos of driver %2: running "
                                    "through XWayland")
                         .arg(qEnvironmentVariable("QT_QPA_PLATFORM"), enum_text(driver)));
    qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}
} // namespace

namespace {
// tesselo --send '<json>': one request to the running window; its reply on standard output.
int send_to_window(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tesselo --send '<json request>'\n");
        return 2;
    }
    QString error;
    const QByteArray reply = send_control_request(control_socket_path(), argv[2], &error);
    if (reply.isEmpty()) {
        std::fprintf(stderr, "tesselo: %s\n", qPrintable(error));
        return 1;
    }
    std::fprintf(stdout, "%s\n", reply.constData());
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    return object.value(QLatin1String("ok")).toBool() ? 0 : 1;
}
} // namespace

int program_main(int argc, char **argv)
{
    if (is_worker_invocation(argc, argv))
        return run_worker(argc, argv, vlc_worker_kinds());
    if (argc >= 2 && std::strcmp(argv[1], "--send") == 0)
        return send_to_window(argc, argv);
    init_app_env();
    init_log();
    install_crash_hook();
    try {
        if (startup_hooks().before_application)
            startup_hooks().before_application();
        if (!env().IS_MACOS)
            exit_if_delegated(argc, argv);
        // Before anything writes the settings, which would drop what Qt could not read of them;
        // a start that hands its files over writes nothing.
        // The file in the user's folder, also when something in its place is left unread.
        settings_file_warning() =
            check_settings_file(QDir(get_app_data_dir()).filePath(QStringLiteral("settings.ini")));
        log_environment(QStyleFactory::keys());
        choose_platform();
        return run_app(argc, argv);
    } catch (...) {
        excepthook(std::current_exception());
    }
}

} // namespace tesselo
