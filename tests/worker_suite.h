#pragma once
// Set-up shared by the suites that play real videos in worker processes under X.

#include "main/startup.h"
#include "multiprocess/instance_process.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QtTest>

namespace worker_suite {

using namespace tesselo;

// The workers are the program itself: they must find the same settings file, and play under
// Xvfb without OpenGL and without a sound device. The driver is the embedded-window one unless
// TESSELO_TEST_DRIVER names another ("vlc_sw", "vlc_hw_sp"): ctest runs some cases with each.
inline VideoDriver test_driver()
{
    const QString name = qEnvironmentVariable("TESSELO_TEST_DRIVER");
    return name.isEmpty() ? VideoDriver::VLC_HW
                          : enum_from_text<VideoDriver>(name).value_or(VideoDriver::VLC_HW);
}

inline void init(int level = LogLevel::WARNING)
{
    QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
    init_resources();
    init_vlc();
    config_log(log_file_path(), level);
    InstanceProcess::set_worker_program(QStringLiteral(TESSELO_BINARY));
    Settings().set(keys::player_video_driver, test_driver());
    Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --aout=adummy"));
}

// The window the playback cases use: 960x540, shown and exposed.
inline bool show_window(Player &player)
{
    player.resize(960, 540);
    player.show();
    return QTest::qWaitForWindowExposed(&player);
}

// Opens `clips` in the window and waits until each of their blocks has loaded.
inline bool play(Player &player, const QStringList &clips)
{
    player.process_arguments(clips);
    VideoBlocks *blocks = player.context().value(ctx::video_blocks);
    return QTest::qWaitFor(
        [&] {
            if (blocks->size() < clips.size())
                return false;
            for (VideoBlock *b : blocks->list())
                if (!b->is_video_initialized())
                    return false;
            return true;
        },
        30000);
}

} // namespace worker_suite
