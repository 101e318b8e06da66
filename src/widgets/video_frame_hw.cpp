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
                                 QWidget *parent, bool engine_in_process)
    : VideoFrameVLCProcess(process_manager, parent)
    , m_engine_in_process(engine_in_process)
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
    // libVLC draws the picture into a child window of its own, placed over the picture's part
    // of the surface; once the video is loaded, what is left (the bars beside a picture of
    // other proportions) is the surface's own black, which also covers the status behind it.
    // Until then the status (resolving, buffering) shows through. Drawing into the surface
    // never reaches libVLC's child window.
    QPalette black = m_surface->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_surface->setPalette(black);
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
    if (m_engine_in_process)
        return new VideoDriverVLCHWSP(m_process_manager, vlc_options, this);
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

std::optional<QRect> VideoFrameVLCHW::covering_surface() const
{
    if (aspect_mode() != VideoAspect::FIT || zoom() > 1.0 || displayed_size().isEmpty())
        return std::nullopt;
    // A picture that fills its cell is drawn whole on a surface of its own proportions that
    // covers the cell, the frame cutting off what overflows: libVLC's crop misplaces pictures
    // that the file or a video filter turns. A crop only moves and enlarges the surface, so
    // that what is left of the picture covers the cell and the cut edges fall outside it. The
    // picture's own edges, too, fall a little outside the visible cell.
    const QSize overhang(width() + 4, height() + 4);
    const QSize picture = displayed_size();
    const VideoCrop &cut = crop();
    const QRectF left(cut.left, cut.top, qMax(1, picture.width() - cut.left - cut.right),
                      qMax(1, picture.height() - cut.top - cut.bottom));
    const double scale = qMax(overhang.width() / left.width(), overhang.height() / left.height());
    const QPointF origin = QPointF(width(), height()) / 2.0 - left.center() * scale;
    const QRect surface(qRound(origin.x()), qRound(origin.y()), qRound(picture.width() * scale),
                        qRound(picture.height() * scale));
    // libVLC scales every picture to the whole surface: a deep crop is left to libVLC rather
    // than paid for with a surface many times the cell.
    if (qint64(surface.width()) * surface.height() >
        4 * qint64(overhang.width()) * overhang.height())
        return std::nullopt;
    return surface;
}

bool VideoFrameVLCHW::is_covered_by_surface() const
{
    return covering_surface().has_value();
}

QRect VideoFrameVLCHW::out_of_sight_surface() const
{
    // libVLC goes on scaling every picture to its window, so the window shrinks. Not to a pixel:
    // swscale's filters lengthen with the reduction, and a 720p picture scaled to 2x2 took a
    // whole core where one scaled to 64x36 took a fifteenth of it (and a fitted 1280x720 one
    // as little). A picture of unknown size is taken for a full-HD one.
    const QSize picture = displayed_size().isEmpty() ? QSize(1920, 1080) : displayed_size();
    return QRect(QPoint(0, 0), (picture / HIDDEN_SURFACE_DIVISOR)
                                   .expandedTo(QSize(HIDDEN_SURFACE_MIN, HIDDEN_SURFACE_MIN)));
}

void VideoFrameVLCHW::place_surface()
{
    if (is_out_of_sight()) {
        m_surface->setGeometry(out_of_sight_surface());
        return;
    }
    const std::optional<QRect> covering = covering_surface();
    m_surface->setGeometry(covering ? *covering : QRect(-2, -2, width() + 4, height() + 4));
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
    // The player learns the cell size even before loading ends, for its first adjustment. In
    // device pixels: libVLC's zoom factor relates the picture's pixels to the screen's.
    m_surface->setAutoFillBackground(is_video_initialized());
    place_surface();
    const qreal ratio = devicePixelRatioF();
    const auto device_pixels = [ratio](const QSize &view) {
        return QSize(qRound(view.width() * ratio), qRound(view.height() * ratio));
    };
    if (is_out_of_sight()) {
        // The whole picture fitted to the small surface: a zoom or crop would scale it up.
        video_driver()->adjust_view(device_pixels(m_surface->size()), VideoAspect::NONE, 1.0,
                                    VideoCrop{});
        return answer;
    }
    const bool covered = is_covered_by_surface();
    const QSize pixels = device_pixels(covered ? m_surface->size() : size());
    // A covering surface does the crop itself; libVLC draws the whole picture into it.
    video_driver()->adjust_view(pixels, covered ? VideoAspect::NONE : aspect_mode(), zoom(),
                                covered ? VideoCrop{} : crop());
    return answer;
}

} // namespace tesselo
