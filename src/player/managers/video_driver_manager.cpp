#include "player/managers/video_driver_manager.h"

#include "multiprocess/process_manager.h"
#include "utils/crash.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "vlc_player/player_process_hw.h"
#include "vlc_player/player_process_sw.h"
#include "vlc_player/worker_kinds.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_hw.h"
#include "widgets/video_frame_sw.h"

#include <QGuiApplication>

#include <algorithm>
#include <utility>

namespace tesselo {

VideoDriverManager::VideoDriverManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    choose_driver();
    context.set_computed<VideoFrameFactory>(ctx::video_driver, [this] { return video_driver(); });
}

VideoDriverManager::~VideoDriverManager() = default;

void VideoDriverManager::choose_driver()
{
    VideoDriver driver = Settings().get(keys::player_video_driver);
    m_uses_workers = driver != VideoDriver::DUMMY;
    m_in_process = false;
#ifdef Q_OS_MACOS
    if (driver == VideoDriver::VLC_HW) {
        driver = VideoDriver::VLC_HW_SP;
        Settings().set(keys::player_video_driver, driver);
    }
#endif
    if (driver == VideoDriver::DUMMY) {
        m_factory = [](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
            return new VideoFrameDummy(vlc_options, parent);
        };
        return;
    }
    // Qt's wayland platform cannot embed a native window of the engine: the cells would stay
    // empty. The start runs through XWayland where it can; here is what is left.
    if (embeds_native_windows(driver) &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        tell_once(QStringLiteral("Qt platform %1 cannot embed the videos of driver %2: "
                                 "using vlc_sw")
                      .arg(QGuiApplication::platformName(), enum_text(driver)),
                  translate("Warning", "This desktop cannot show videos of the driver {DRIVER} "
                                       "in the window: they play with the driver {SOFTWARE}.")
                      .replace(QStringLiteral("{DRIVER}"), enum_label(driver))
                      .replace(QStringLiteral("{SOFTWARE}"), enum_label(VideoDriver::VLC_SW)));
        driver = VideoDriver::VLC_SW;
    }
    // Engines on threads of this process, one libVLC instance each, instead of workers.
    m_in_process = driver == VideoDriver::VLC_HW_SP;
    m_worker_kind = QString::fromLatin1(driver == VideoDriver::VLC_SW ? InstanceProcessVLCSW::KIND
                                                                      : InstanceProcessVLCHW::KIND);
    // A block keeps its factory for later frames (a reset): those must come from the manager
    // current then, never from one that was retired in between.
    if (driver == VideoDriver::VLC_SW)
        m_factory = [this](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
            return new VideoFrameVLCSW(vlc_options, current_process_manager(), parent);
        };
    else if (m_in_process)
        m_factory = [this](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
            return new VideoFrameVLCHWSP(vlc_options, current_process_manager(), parent);
        };
    else
        m_factory = [this](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
            return new VideoFrameVLCHW(vlc_options, current_process_manager(), parent);
        };
}

ProcessManager *VideoDriverManager::current_process_manager()
{
    if (!m_process_manager) {
        m_process_manager = std::make_unique<ProcessManagerVLC>(
            m_worker_kind, m_in_process ? vlc_worker_kinds().at(m_worker_kind) : WorkerFactory());
        connect(m_process_manager.get(), &ProcessManager::crash, this, &VideoDriverManager::crash,
                Qt::QueuedConnection);
        // The cells show the failure; the box says what to fix.
        connect(m_process_manager.get(), &ProcessManager::engine_refused, this,
                &VideoDriverManager::warning, Qt::QueuedConnection);
    }
    return m_process_manager.get();
}

void VideoDriverManager::cleanup()
{
    choose_driver();
    if (!m_process_manager)
        return;
    ProcessManager *pm = m_process_manager.get();
    // Emitted from the retirement thread once the manager has ended; deleted here, on the
    // main thread, where nothing is left to wait for.
    connect(
        pm, &ProcessManager::retired, this,
        [this, pm] {
            const auto it = std::find_if(m_retiring.begin(), m_retiring.end(),
                                         [pm](const auto &p) { return p.get() == pm; });
            if (it != m_retiring.end())
                m_retiring.erase(it);
        },
        Qt::QueuedConnection);
    m_retiring.push_back(std::move(m_process_manager));
    pm->retire();
}

void VideoDriverManager::tell_once(const QString &log_text, const QString &text)
{
    logger().warning(log_text);
    // Said once a run, where the user sees it, not only in the log. Queued: the first choice is
    // made before the window connects this manager.
    if (m_told.insert(text).second)
        QMetaObject::invokeMethod(
            this, [this, text] { Q_EMIT warning(text); }, Qt::QueuedConnection);
}

void VideoDriverManager::set_log_level(int level)
{
    // Retiring managers may still serve open blocks: their workers follow the level too.
    if (m_process_manager)
        m_process_manager->set_log_level(level);
    for (const auto &pm : m_retiring)
        pm->set_log_level(level);
}

void VideoDriverManager::set_log_level_vlc(int level)
{
    if (m_process_manager)
        m_process_manager->set_log_level_vlc(level);
    for (const auto &pm : m_retiring)
        pm->set_log_level_vlc(level);
}

CommandMap VideoDriverManager::commands()
{
    return {{QStringLiteral("prestart_players"), [this](const QVariantList &args) {
                 prestart(args.value(0).toInt());
                 return QVariant();
             }}};
}

void VideoDriverManager::prestart(int videos)
{
    if (m_uses_workers && videos > 0)
        current_process_manager()->prestart(videos, {});
}

void VideoDriverManager::crash(const QString &text)
{
    throw PlayerException(text);
}

} // namespace tesselo
