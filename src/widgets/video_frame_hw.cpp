#include "widgets/video_frame_hw.h"

#include "vlc_player/video_driver_threaded.h"

#include <QLayout>

namespace tesselo {

namespace {
// Hidden on purpose (a block hidden in single-video mode), rather than not shown yet.
bool is_kept_hidden(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    return false;
}
} // namespace

VideoFrameVLCHW::VideoFrameVLCHW(const QStringList &vlc_options, ProcessManager *process_manager,
                                 QWidget *parent)
    : VideoFrameVLCProcess(process_manager, parent)
{
    setup(vlc_options);
    // The surface overhangs the cell, which a layout would undo whenever a sibling is shown:
    // it is placed by hand, at every resize.
    layout()->removeWidget(m_surface);
    // The layout showed the next widget as its current one: the snapshot, which has nothing yet.
    pause_snapshot()->hide();
    m_surface->hide();
    // Zero time: runs once the events queued now (the grid's showing and laying out of new
    // blocks) are handled; every show or resize before that starts it again.
    m_settle_timer.setSingleShot(true);
    m_settle_timer.setInterval(0);
    connect(&m_settle_timer, &QTimer::timeout, this, &VideoFrameVLCHW::hand_out_surface);
    m_settle_timer.start();
}

QWidget *VideoFrameVLCHW::ui_video_surface()
{
    m_surface = new QWidget(this);
    m_surface->setMouseTracking(true);
    // No WindowTransparentForInput here: on X11 Qt then redirects the window's substructure,
    // and the child window libVLC creates inside it is never mapped.
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    // libVLC paints the window; Qt must not paint over it.
    m_surface->setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface->setAttribute(Qt::WA_NoSystemBackground);
    m_surface->setAutoFillBackground(false);
    return m_surface;
}

void VideoFrameVLCHW::set_surface_covered(bool covered)
{
    if (!is_surface_handed_out())
        return; // hand_out_surface shows it when its time comes
    m_surface->setVisible(!covered);
    place_surface();
}

VLCVideoDriver *VideoFrameVLCHW::driver_setup(const QStringList &vlc_options)
{
    return new VideoDriverVLCHW(m_process_manager, vlc_options, this);
}

bool VideoFrameVLCHW::is_surface_handed_out() const
{
    return static_cast<const VideoDriverVLCHW *>(video_driver())->is_started();
}

void VideoFrameVLCHW::showEvent(QShowEvent *event)
{
    VideoFrameVLC::showEvent(event);
    if (!is_surface_handed_out())
        m_settle_timer.start();
}

void VideoFrameVLCHW::resizeEvent(QResizeEvent *event)
{
    VideoFrameVLC::resizeEvent(event);
    if (!is_surface_handed_out() && isVisible())
        m_settle_timer.start();
}

void VideoFrameVLCHW::place_surface()
{
    // The picture's edges fall outside the visible cell.
    m_surface->setGeometry(-2, -2, width() + 4, height() + 4);
}

void VideoFrameVLCHW::hand_out_surface()
{
    auto *driver = static_cast<VideoDriverVLCHW *>(video_driver());
    if (driver->is_started() || is_cleanup_requested())
        return;
    // A frame that is about to be shown waits for its place; one kept hidden starts now and
    // is placed when it is shown, like after any resize.
    if (!isVisible() && !is_kept_hidden(this))
        return;
    // The native window is made here, at its place, and mapped with the frame. Showing lets
    // the frame's layout place the surface too; the overhang is set again after it.
    place_surface();
    m_surface->setAttribute(Qt::WA_NativeWindow);
    m_surface->show();
    place_surface();
    driver->start(quint64(m_surface->winId()));
}

VideoFrameVLC::ViewAnswer VideoFrameVLCHW::adjust_view()
{
    const ViewAnswer answer = VideoFrameVLC::adjust_view();
    if (answer == ViewAnswer::Stop)
        return answer;
    // The player learns the cell size even before loading ends, for its first adjustment.
    video_driver()->adjust_view(size(), aspect_mode(), zoom(), crop());
    place_surface();
    return answer;
}

} // namespace tesselo
