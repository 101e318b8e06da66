#include "widgets/video_frame_sw.h"

#include "vlc_player/player_messages.h"
#include "vlc_player/video_driver_sw.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace tesselo {

PicturePlacement picture_placement(QSize image, QSize displayed, QSize cell, VideoAspect aspect,
                                   double zoom, const VideoCrop &crop)
{
    if (image.isEmpty() || cell.isEmpty())
        return {};
    if (displayed.isEmpty())
        displayed = image;
    // Image pixels to the viewer's shape (non-square pixels).
    const double px = double(displayed.width()) / image.width();
    const double py = double(displayed.height()) / image.height();
    const int left = std::max(crop.left, 0);
    const int top = std::max(crop.top, 0);
    const int width = image.width() - left - std::max(crop.right, 0);
    const int height = image.height() - top - std::max(crop.bottom, 0);
    if (width <= 0 || height <= 0) // nothing left to show
        return {};
    const QRectF visible(left, top, width, height);
    const double sx = cell.width() / (visible.width() * px);
    const double sy = cell.height() / (visible.height() * py);
    double kx = 1;
    double ky = 1;
    switch (aspect) {
    case VideoAspect::FIT: // fills the cell, cut to its proportions
        kx = ky = std::max(sx, sy);
        break;
    case VideoAspect::NONE: // shown whole
        kx = ky = std::min(sx, sy);
        break;
    case VideoAspect::STRETCH:
        kx = sx;
        ky = sy;
        break;
    }
    // Image pixels to cell pixels.
    const double ix = px * kx * zoom;
    const double iy = py * ky * zoom;
    const QPointF visible_origin(cell.width() / 2.0 - visible.width() * ix / 2.0,
                                 cell.height() / 2.0 - visible.height() * iy / 2.0);
    return {QRectF(visible_origin.x() - visible.x() * ix, visible_origin.y() - visible.y() * iy,
                   image.width() * ix, image.height() * iy),
            QRectF(visible_origin, QSizeF(visible.width() * ix, visible.height() * iy))
                .intersected(QRectF(QPointF(0, 0), QSizeF(cell)))};
}

// Paints the frame's picture, black around it; opaque, so nothing beneath is painted first.
class VideoFrameVLCSW::Surface final : public QWidget
{
public:
    explicit Surface(VideoFrameVLCSW *frame)
        : QWidget(frame)
        , m_frame(frame)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QImage &picture = m_frame->picture();
        const QRectF place = m_frame->placement().picture;
        const QRect shown = m_frame->placement().shown.toRect();
        if (picture.isNull() || shown.isEmpty()) {
            painter.fillRect(event->rect(), Qt::black);
            return;
        }
        const QRegion around = QRegion(event->rect()) - shown;
        for (const QRect &r : around)
            painter.fillRect(r, Qt::black);
        painter.setClipRect(shown);
        // Whole pixels at the picture's own size are copied as they are; any other size is
        // scaled smoothly.
        const QRect whole = place.toRect();
        const bool unscaled = std::abs(place.width() - picture.width()) < 0.5 &&
                              std::abs(place.height() - picture.height()) < 0.5;
        if (unscaled) {
            painter.drawImage(whole.topLeft(), picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(place, picture);
        }
    }

private:
    VideoFrameVLCSW *m_frame;
};

VideoFrameVLCSW::VideoFrameVLCSW(const QStringList &vlc_options, ProcessManager *process_manager,
                                 QWidget *parent)
    : VideoFrameVLCProcess(process_manager, parent)
{
    setup(vlc_options);
    connect(driver(), &VideoDriverVLCSW::frame_size_changed, this, &VideoFrameVLCSW::show_black);
    connect(driver(), &VideoDriverVLCSW::image_ready, this, &VideoFrameVLCSW::show_newest);
}

VideoDriverVLCSW *VideoFrameVLCSW::driver() const
{
    return static_cast<VideoDriverVLCSW *>(video_driver());
}

VLCVideoDriver *VideoFrameVLCSW::driver_setup(const QStringList &vlc_options)
{
    return new VideoDriverVLCSW(m_process_manager, vlc_options, this);
}

QWidget *VideoFrameVLCSW::ui_video_surface()
{
    m_surface = new Surface(this);
    return m_surface;
}

void VideoFrameVLCSW::show_black(const QSize &size)
{
    if (is_cleanup_requested())
        return;
    // libVLC opened its output again (a track switched back on, a stream that changed its
    // size, a live stream resumed): the last picture stays until the first new one.
    if (m_picture != &m_black)
        return;
    // The first frame memory: black at its size until its first picture.
    m_black = QImage(size, QImage::Format_RGB32);
    m_black.fill(Qt::black);
    m_picture = &m_black;
    adjust_view();
}

void VideoFrameVLCSW::show_newest()
{
    if (is_cleanup_requested())
        return;
    const QImage &newest = driver()->take_picture();
    if (newest.isNull())
        return;
    const bool resized = newest.size() != m_picture->size();
    m_picture = &newest;
    if (resized)
        adjust_view();
    else
        m_surface->update();
}

VideoFrameVLC::ViewAnswer VideoFrameVLCSW::adjust_view()
{
    const ViewAnswer answer = VideoFrameVLC::adjust_view();
    if (answer == ViewAnswer::Stop)
        return answer;
    m_placement = picture_placement(m_picture->size(), displayed_size(), size(), aspect_mode(),
                                    zoom(), crop());
    m_surface->update();
    return answer;
}

void VideoFrameVLCSW::out_of_sight_changed()
{
    driver()->set_pictures_wanted(!is_out_of_sight());
}

void VideoFrameVLCSW::set_pause(bool is_paused)
{
    if (!(is_paused && is_live_video())) {
        VideoFrameVLC::set_pause(is_paused);
        return;
    }
    // The last picture stays on the surface: no snapshot is needed to show it.
    if (m_status_change_in_progress)
        return;
    m_status_change_in_progress = true;
    video_driver()->send(PlayerMessages::set_pause, true);
}

} // namespace tesselo
