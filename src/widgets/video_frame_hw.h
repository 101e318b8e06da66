#pragma once
// Frames whose player lives in a worker process; the embedded-window frame hands its native
// child window to the player, which draws straight into it.

#include "widgets/video_frame.h"

#include <QRect>
#include <QTimer>

#include <optional>

namespace tesselo {

class ProcessManager;

class VideoFrameVLCProcess : public VideoFrameVLC
{
    Q_OBJECT
protected:
    VideoFrameVLCProcess(ProcessManager *process_manager, QWidget *parent)
        : VideoFrameVLC(parent)
        , m_process_manager(process_manager)
    {}
    ProcessManager *m_process_manager;
};

// The surface stays hidden, without a native window, until the frame has its place in the
// grid: only then is the window made, shown and handed to the player, so libVLC never draws
// into a window at a stale place or size.
class VideoFrameVLCHW : public VideoFrameVLCProcess
{
    Q_OBJECT
public:
    // Out of sight the surface is this many times smaller than the picture, and never under
    // HIDDEN_SURFACE_MIN pixels a side: see out_of_sight_surface().
    static constexpr int HIDDEN_SURFACE_DIVISOR = 16;
    static constexpr int HIDDEN_SURFACE_MIN = 32;

    VideoFrameVLCHW(const QStringList &vlc_options, ProcessManager *process_manager,
                    QWidget *parent = nullptr)
        : VideoFrameVLCHW(vlc_options, process_manager, parent, false)
    {}
    bool is_opengl() const override { return true; }
    ViewAnswer adjust_view() override;
    // Whether the surface's window has gone to the player.
    bool is_surface_handed_out() const;

protected:
    // `engine_in_process`: the player runs on an engine thread of this process.
    VideoFrameVLCHW(const QStringList &vlc_options, ProcessManager *process_manager,
                    QWidget *parent, bool engine_in_process);
    VLCVideoDriver *driver_setup(const QStringList &vlc_options) override;
    QWidget *ui_video_surface() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void set_surface_covered(bool covered) override;

private:
    void place_surface();
    bool is_covered_by_surface() const;
    QRect out_of_sight_surface() const;
    // Where the surface lies when it covers the cell with the picture's proportions.
    std::optional<QRect> covering_surface() const;
    void hand_out_surface();

    bool m_engine_in_process;
    QWidget *m_surface = nullptr;
    QTimer m_settle_timer;
};

// The embedded-window frame of the driver that keeps its engines in the main process.
class VideoFrameVLCHWSP final : public VideoFrameVLCHW
{
    Q_OBJECT
public:
    VideoFrameVLCHWSP(const QStringList &vlc_options, ProcessManager *process_manager,
                      QWidget *parent = nullptr)
        : VideoFrameVLCHW(vlc_options, process_manager, parent, true)
    {}
};

} // namespace tesselo
