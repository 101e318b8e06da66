#include "player/managers/video_driver_manager.h"

#include "multiprocess/process_manager.h"
#include "utils/crash.h"
#include "utils/settings.h"
#include "vlc_player/player_process_hw.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_hw.h"

namespace tesselo {

VideoDriverManager::VideoDriverManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    context.set_computed<VideoFrameFactory>(ctx::video_driver, [this] { return video_driver(); });
}

VideoDriverManager::~VideoDriverManager() = default;

VideoFrameFactory VideoDriverManager::video_driver()
{
    VideoDriver driver = Settings().get(keys::player_video_driver);
#ifdef Q_OS_MACOS
    if (driver == VideoDriver::VLC_HW) {
        driver = VideoDriver::VLC_HW_SP;
        Settings().set(keys::player_video_driver, driver);
    }
#endif
    if (driver == VideoDriver::DUMMY)
        return [](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
            return new VideoFrameDummy(vlc_options, parent);
        };
    if (driver != VideoDriver::VLC_HW)
        logger().warning(QStringLiteral("Video driver %1 is not available in this build, using vlc_hw")
                             .arg(enum_text(driver)));
    if (!m_process_manager) {
        m_process_manager = std::make_unique<ProcessManagerVLC>(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        connect(m_process_manager.get(), &ProcessManager::crash, this, &VideoDriverManager::crash,
                Qt::QueuedConnection);
    }
    ProcessManager *pm = m_process_manager.get();
    return [pm](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
        return new VideoFrameVLCHW(vlc_options, pm, parent);
    };
}

void VideoDriverManager::cleanup()
{
    if (!m_process_manager)
        return;
    m_process_manager->cleanup();
    m_process_manager.reset();
}

void VideoDriverManager::set_log_level(int level)
{
    if (m_process_manager)
        m_process_manager->set_log_level(level);
}

void VideoDriverManager::set_log_level_vlc(int level)
{
    if (m_process_manager)
        m_process_manager->set_log_level_vlc(level);
}

void VideoDriverManager::crash(const QString &text)
{
    throw PlayerException(text);
}

} // namespace tesselo
