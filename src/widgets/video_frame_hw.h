#pragma once
// Frames whose player lives in a worker process; the embedded-window frame hands its native
// child window to the player, which draws straight into it.

#include "widgets/video_frame.h"

namespace tesselo {

class ProcessManager;

class VideoFrameVLCProcess : public VideoFrameVLC
{
    Q_OBJECT
protected:
    VideoFrameVLCProcess(ProcessManager *process_manager, QWidget *parent)
        : VideoFrameVLC(parent), m_process_manager(process_manager)
    {}
    ProcessManager *m_process_manager;
};

class VideoFrameVLCHW final : public VideoFrameVLCProcess
{
    Q_OBJECT
public:
    VideoFrameVLCHW(const QStringList &vlc_options, ProcessManager *process_manager,
                    QWidget *parent = nullptr);
    bool is_opengl() const override { return true; }
    ViewAnswer adjust_view() override;

protected:
    VLCVideoDriver *driver_setup(const QStringList &vlc_options) override;
    QWidget *ui_video_surface() override;

private:
    QWidget *m_surface = nullptr;
};

} // namespace tesselo
