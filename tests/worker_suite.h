#pragma once
// Set-up shared by the suites that play real videos in worker processes under X.

#include "main/startup.h"
#include "multiprocess/instance_process.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"

namespace worker_suite {

using namespace tesselo;

// The workers are the program itself: they must find the same settings file, and play under
// Xvfb without OpenGL and without a sound device.
inline void init(int level = LogLevel::WARNING)
{
    QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
    init_resources();
    init_vlc();
    config_log(log_file_path(), level);
    InstanceProcess::set_worker_program(QStringLiteral(TESSELO_BINARY));
    Settings().set(keys::player_video_driver, VideoDriver::VLC_HW);
    Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --aout=adummy"));
}

} // namespace worker_suite
