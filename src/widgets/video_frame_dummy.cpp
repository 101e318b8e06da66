/*
 * Simulates playback with a timer instead of an engine. Loading hands made-up media to the base
 * class's on_load_finished, then each tick advances the fake time and reports it. The driver
 * ignores what it is sent, so play and pause emit their status signals directly.
 */
#include "widgets/video_frame_dummy.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace tesselo {

VideoFrameDummy::VideoFrameDummy(const QStringList &vlc_options, QWidget *parent)
    : VideoFrameVLC(parent)
{
    // Any named colour but "transparent", which would leave the cell to the window's background.
    static const QStringList names = [] {
        QStringList opaque;
        for (const QString &name : QColor::colorNames())
            if (QColor(name).alpha() == 255)
                opaque << name;
        // The list is static, so the colours are filtered once for all frames.
        return opaque;
    }();
    m_color = QColor(names.at(int(QRandomGenerator::global()->bounded(names.size()))));
    m_timer.setInterval(STEP);
    connect(&m_timer, &QTimer::timeout, this, &VideoFrameDummy::tick);
    // Called here because the overrides of driver_setup and ui_video_surface are now in reach.
    setup(vlc_options);
}

Media VideoFrameDummy::fake_media()
{
    Media media;
    media.length = FAKE_VIDEO_LENGTH;
    VideoTrack track;
    track.video_dimensions = QSize(640, 480);
    track.fps = FAKE_VIDEO_FPS;
    track.codec = QStringLiteral("Dummy");
    track.bitrate = 0;
    media.video_tracks.insert(0, track);
    media.cur_video_track_id = 0;
    return media;
}

VLCVideoDriver *VideoFrameDummy::driver_setup(const QStringList &)
{
    return new VideoDriverDummy(this);
}

// A plain child widget paints no background of its own, so the colour from paintEvent shows
// through.
QWidget *VideoFrameDummy::ui_video_surface()
{
    return new QWidget(this);
}

void VideoFrameDummy::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_color);
}

void VideoFrameDummy::load_video(const MediaInput &input)
{
    Media media = fake_media();
    // A live input stays live, as an engine would find it.
    if (input.is_live)
        media.length = -1;
    on_load_finished(media);
    Q_EMIT time_changed(0);
    Q_EMIT playback_status_changed(input.video.is_paused);
    // An unpaused input thus reports its playing status twice, above and from play.
    if (!input.video.is_paused)
        play();
}

void VideoFrameDummy::play()
{
    m_timer.start(STEP);
    Q_EMIT playback_status_changed(false);
}

void VideoFrameDummy::set_pause(bool is_paused)
{
    if (is_paused)
        m_timer.stop();
    else
        m_timer.start(STEP);
    Q_EMIT playback_status_changed(is_paused);
}

// Emits nothing itself: after a seek to 5000 a running timer next reports 5100.
void VideoFrameDummy::set_time(int seek_ms)
{
    m_fake_time = seek_ms;
}

bool VideoFrameDummy::cleanup()
{
    m_timer.stop();
    return VideoFrameVLC::cleanup();
}

void VideoFrameDummy::tick()
{
    // The end itself is still reported: 99900 advances to 100000, and the tick after that returns
    // to 0.
    if (m_fake_time + STEP > FAKE_VIDEO_LENGTH)
        m_fake_time = 0;
    else
        m_fake_time += STEP;
    Q_EMIT time_changed(m_fake_time);
    update();
}

} // namespace tesselo
