#pragma once
// The frame of the software-rendered driver: an ordinary widget paints the newest picture the
// driver copied out of the worker's frame memory, with aspect mode, zoom and crop applied here,
// so the overlay is drawn over the picture and no native window is needed.

#include "widgets/video_frame_hw.h"

#include <QImage>

namespace tesselo {

class VideoDriverVLCSW;

// Where a picture of `image` pixels is drawn in a cell of `cell` pixels: `displayed` is its
// shape as the viewer sees it (empty: its own), `crop` cuts image pixels off its edges, and
// the rest is placed by the aspect mode and zoom, centred.
struct PicturePlacement
{
    QRectF picture; // the whole picture, cut edges included
    QRectF shown;   // what is painted of it: the part the crop leaves, within the cell
};
PicturePlacement picture_placement(QSize image, QSize displayed, QSize cell, VideoAspect aspect,
                                   double zoom, const VideoCrop &crop);

class VideoFrameVLCSW final : public VideoFrameVLCProcess
{
    Q_OBJECT
public:
    VideoFrameVLCSW(const QStringList &vlc_options, ProcessManager *process_manager,
                    QWidget *parent = nullptr);
    ViewAnswer adjust_view() override;
    void set_pause(bool is_paused) override;

    // The picture painted last and where it was placed, in the surface's pixels.
    const QImage &picture() const { return *m_picture; }
    const PicturePlacement &placement() const { return m_placement; }

protected:
    VLCVideoDriver *driver_setup(const QStringList &vlc_options) override;
    QWidget *ui_video_surface() override;
    void out_of_sight_changed() override;

private:
    class Surface;
    VideoDriverVLCSW *driver() const;
    void show_black(const QSize &size);
    void show_newest();

    Surface *m_surface = nullptr;
    QImage m_black;
    const QImage *m_picture = &m_black;
    PicturePlacement m_placement;
};

} // namespace tesselo
