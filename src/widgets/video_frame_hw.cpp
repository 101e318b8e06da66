#include "widgets/video_frame_hw.h"

#include "vlc_player/video_driver_threaded.h"

namespace tesselo {

VideoFrameVLCHW::VideoFrameVLCHW(const QStringList &vlc_options, ProcessManager *process_manager,
                                 QWidget *parent)
    : VideoFrameVLCProcess(process_manager, parent)
{
    setup(vlc_options);
}

QWidget *VideoFrameVLCHW::ui_video_surface()
{
    m_surface = new QWidget(this);
    m_surface->setMouseTracking(true);
    // No WindowTransparentForInput here: on X11 Qt then redirects the window's substructure,
    // and the child window libVLC creates inside it is never mapped.
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_surface->setAttribute(Qt::WA_NativeWindow);
    // libVLC paints the window; Qt must not paint over it.
    m_surface->setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface->setAttribute(Qt::WA_NoSystemBackground);
    m_surface->setAutoFillBackground(false);
    return m_surface;
}

VLCVideoDriver *VideoFrameVLCHW::driver_setup(const QStringList &vlc_options)
{
    return new VideoDriverVLCHW(quint64(m_surface->winId()), m_process_manager, vlc_options, this);
}

VideoFrameVLC::ViewAnswer VideoFrameVLCHW::adjust_view()
{
    const ViewAnswer answer = VideoFrameVLC::adjust_view();
    if (answer == ViewAnswer::Stop)
        return answer;
    // The player learns the cell size even before loading ends, for its first adjustment.
    video_driver()->adjust_view(size(), aspect_mode(), zoom(), crop());
    // The picture's edges fall outside the visible cell.
    m_surface->setGeometry(-2, -2, width() + 4, height() + 4);
    return answer;
}

} // namespace tesselo
