#include "player/managers/video_driver_manager.h"

#include "utils/crash.h"
#include "utils/settings.h"
#include "widgets/video_frame_dummy.h"

namespace tesselo {

VideoDriverManager::VideoDriverManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    context.set_computed(QStringLiteral("video_driver"), [this] { return std::any(video_driver()); });
}

VideoFrameFactory VideoDriverManager::video_driver()
{
    VideoDriver driver = Settings().get(keys::player_video_driver);
#ifdef Q_OS_MACOS
    if (driver == VideoDriver::VLC_HW) {
        driver = VideoDriver::VLC_HW_SP;
        Settings().set(keys::player_video_driver, driver);
    }
#endif
    if (driver != VideoDriver::DUMMY)
        logger().warning(QStringLiteral("Video driver %1 is not available in this build, using dummy")
                             .arg(enum_text(driver)));
    return [](const QStringList &vlc_options, QWidget *parent) -> VideoFrameVLC * {
        return new VideoFrameDummy(vlc_options, parent);
    };
}

void VideoDriverManager::cleanup() {}

void VideoDriverManager::set_log_level(int) {}

void VideoDriverManager::set_log_level_vlc(int) {}

void VideoDriverManager::crash(const QString &text)
{
    throw PlayerException(text);
}

} // namespace tesselo
