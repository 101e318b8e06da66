#pragma once
// Hands out video frames of the configured output driver and carries log levels and crashes of
// the driver machinery.

#include "player/manager_base.h"
#include "widgets/video_frame.h"

namespace tesselo {

class VideoDriverManager final : public ManagerBase
{
    Q_OBJECT
public:
    VideoDriverManager(Context &context, QWidget *parent);

    // A factory for the driver configured now; new blocks read it through the context.
    VideoFrameFactory video_driver();

public Q_SLOTS:
    void cleanup();
    void set_log_level(int level);
    void set_log_level_vlc(int level);
    // A failure of the driver machinery ends in the crash dialog.
    void crash(const QString &text);
};

} // namespace tesselo
