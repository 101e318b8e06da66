/*
 * Keeps the state of one video cell and passes playback requests to a driver, whose reports come
 * back through signals. After setup, load_video sends the input to the driver; on_load_finished
 * stores the resulting media, and until then pausing does nothing and adjust_view answers
 * NotLoaded. Play and pause share one in-progress flag, which drops further requests until
 * on_playback_status clears it. A live picture pauses by way of a snapshot laid over the surface.
 * After cleanup the media is gone and most late reports are ignored.
 */
#include "widgets/video_frame.h"

#include "utils/qt_helpers.h"
#include "vlc_player/player_messages.h"
#include "widgets/status.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QResizeEvent>
#include <QStackedLayout>

namespace tesselo {

namespace {

// Mouse events fall through to the widget behind, so the frame and its overlays do not swallow
// them.
void make_transparent_for_input(QWidget *w)
{
    w->setWindowFlag(Qt::WindowTransparentForInput);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setMouseTracking(true);
}

// The cell's picture when the video has no picture to show.
QWidget *make_audio_only_placeholder(QWidget *parent)
{
    return new VideoStatus(QStringLiteral("audio-only"), QString(), parent);
}

} // namespace

// The black background fills whatever part of the label the centred picture leaves free.
PauseSnapshot::PauseSnapshot(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background-color:black;"));
}

// Only stores the picture; nothing new appears until adjust_view scales it into the label.
void PauseSnapshot::set_picture(const QPixmap &picture)
{
    m_source = picture;
}

// Scales from the stored original rather than the pixmap on display, so repeated resizes do not
// add up their quality loss. A 640x480 cell at scale 1.5 gives a target of 960x720, and the label
// cuts off what overflows.
void PauseSnapshot::adjust_view(QSize size, VideoAspect aspect, double scale)
{
    if (!m_source)
        return;
    const QSize target(int(size.width() * scale), int(size.height() * scale));
    setPixmap(m_source->scaled(target, QT_ASPECT_MAP.at(aspect), Qt::SmoothTransformation));
}

// The source must go along with the shown pixmap: otherwise the next adjust_view, on a mere
// resize, would bring the old picture back.
void PauseSnapshot::reset()
{
    m_source.reset();
    clear();
}

// Builds only the overlays. Virtual calls made here would not reach the subclass, so the surface
// and driver wait for setup.
VideoFrameVLC::VideoFrameVLC(QWidget *parent)
    : QWidget(parent)
{
    make_transparent_for_input(this);
    m_layout = new QStackedLayout(this);
    // StackAll lets several layers be visible at once, so the snapshot can lie over the surface
    // without the layout hiding either.
    m_layout->setStackingMode(QStackedLayout::StackAll);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_audio_only_placeholder = make_audio_only_placeholder(this);
    m_pause_snapshot = new PauseSnapshot(this);
    for (QWidget *w : {m_audio_only_placeholder, static_cast<QWidget *>(m_pause_snapshot)}) {
        make_transparent_for_input(w);
        w->hide();
    }
}

VideoFrameVLC::~VideoFrameVLC() = default;

void VideoFrameVLC::setup(const QStringList &vlc_options)
{
    m_video_surface = ui_video_surface();
    m_layout->addWidget(m_video_surface);
    m_layout->addWidget(m_pause_snapshot);
    m_layout->addWidget(m_audio_only_placeholder);
    // Both overlays stay hidden after joining the layout, until a handler has a reason to show
    // them.
    m_pause_snapshot->hide();
    m_audio_only_placeholder->hide();
    m_video_driver = driver_setup(vlc_options);
    connect(m_video_driver, &VLCVideoDriver::playback_status_changed, this,
            &VideoFrameVLC::on_playback_status);
    // Reports still queued when the frame was cleaned up (after an error, on a reset) reach
    // nobody: a late "Buffering" must not replace the error text in the cell.
    connect(m_video_driver, &VLCVideoDriver::length_changed, this, [this](qint64 length) {
        // A zero or negative report leaves the length found at loading in place.
        if (m_media && !m_cleanup_requested && length > 0)
            m_media->length = length;
    });
    connect(m_video_driver, &VLCVideoDriver::video_dimensions_changed, this,
            &VideoFrameVLC::on_video_dimensions_changed);
    connect(m_video_driver, &VLCVideoDriver::time_changed, this, [this](int ms) {
        if (!m_cleanup_requested)
            Q_EMIT time_changed(ms);
    });
    connect(m_video_driver, &VLCVideoDriver::clock_sample, this,
            [this](qint64 ms, qint64 sampled_us) {
                if (!m_cleanup_requested)
                    Q_EMIT clock_sample(ms, sampled_us);
            });
    connect(m_video_driver, &VLCVideoDriver::load_finished, this, &VideoFrameVLC::on_load_finished);
    connect(m_video_driver, &VLCVideoDriver::snapshot_taken, this,
            &VideoFrameVLC::on_snapshot_taken);
    connect(m_video_driver, &VLCVideoDriver::error, this, &VideoFrameVLC::on_error);
    // Forwarded without the cleanup check, so a crash is reported even after the frame was cleaned
    // up.
    connect(m_video_driver, &VLCVideoDriver::crash, this, &VideoFrameVLC::crash);
    connect(m_video_driver, &VLCVideoDriver::update_status, this,
            [this](const QString &status, int percent) {
                if (!m_cleanup_requested)
                    Q_EMIT update_status(status, percent);
            });
}

// The view settings are kept before the driver starts, because the first fitting in
// on_load_finished already uses them.
void VideoFrameVLC::load_video(const MediaInput &input)
{
    m_aspect = input.video.aspect_mode;
    m_scale = input.video.scale;
    m_crop = input.video.crop;
    m_transform = input.video.transform;
    m_video_driver->load_video(input);
}

QSize VideoFrameVLC::displayed_size() const
{
    if (!m_media || !m_media->cur_video_track_id)
        return {};
    const VideoTrack *track = m_media->video_tracks.find(*m_media->cur_video_track_id);
    if (!track)
        return {};
    const QSize size = track->video_dimensions;
    // Quarter turns and both transpositions swap the sides, so 1920x1080 is seen as 1080x1920;
    // other transforms keep the size.
    switch (m_transform) {
    case VideoTransform::ROTATE_90:
    case VideoTransform::ROTATE_270:
    case VideoTransform::TRANSPOSE:
    case VideoTransform::ANTITRANSPOSE:
        return size.transposed();
    default:
        return size;
    }
}

void VideoFrameVLC::play()
{
    if (m_status_change_in_progress)
        return;
    m_status_change_in_progress = true;
    m_video_driver->send(PlayerMessages::play);
}

// For a live picture the pause takes two steps: the snapshot is requested here, and
// on_snapshot_taken sends the real pause once the picture covers the cell. The flag set here is
// what tells it to do so.
void VideoFrameVLC::set_pause(bool is_paused)
{
    if (!is_video_initialized() || m_status_change_in_progress)
        return;
    m_status_change_in_progress = true;
    // A live stream cannot pause in place; its last picture stays in the cell instead.
    if (is_paused && is_live_video())
        m_video_driver->snapshot();
    else
        m_video_driver->send(PlayerMessages::set_pause, is_paused);
}

// Does not set the in-progress flag, so on_snapshot_taken shows the picture without pausing,
// unless a status change is already under way.
void VideoFrameVLC::take_snapshot()
{
    m_video_driver->snapshot();
}

void VideoFrameVLC::set_time(int seek_ms)
{
    m_video_driver->send(PlayerMessages::set_time, seek_ms);
}

void VideoFrameVLC::set_audio_track(int track_id)
{
    if (m_media)
        m_media->cur_audio_track_id = track_id;
    m_video_driver->send(PlayerMessages::set_audio_track, track_id);
}

// The record changes before adjust_view runs, so the fitting works with the new track's
// dimensions.
void VideoFrameVLC::set_video_track(int track_id)
{
    if (m_media)
        m_media->cur_video_track_id = track_id;
    const bool disabled = track_id == DISABLED_TRACK;
    m_video_surface->setVisible(!disabled);
    m_audio_only_placeholder->setVisible(disabled);
    m_video_driver->send(PlayerMessages::set_video_track, track_id);
    adjust_view();
}

void VideoFrameVLC::set_aspect_ratio(VideoAspect aspect)
{
    m_aspect = aspect;
    adjust_view();
}

void VideoFrameVLC::set_scale(double scale)
{
    m_scale = scale;
    adjust_view();
}

void VideoFrameVLC::set_crop(const VideoCrop &crop)
{
    m_crop = crop;
    adjust_view();
}

void VideoFrameVLC::set_out_of_sight(bool out_of_sight, bool stop_decoding)
{
    if (m_cleanup_requested)
        return;
    // A suspension ends when the cell is seen again, even if the setting went off meanwhile.
    const bool suspend = out_of_sight && stop_decoding;
    // Compared apart from visibility, so a setting changed while the cell stays hidden still
    // reaches the player although the next check returns.
    if (suspend != m_video_suspended) {
        m_video_suspended = suspend;
        m_video_driver->send(PlayerMessages::set_video_suspended, suspend);
    }
    if (out_of_sight == m_out_of_sight)
        return;
    // Set before the hook runs, since an adjust_view called from it may ask is_out_of_sight.
    m_out_of_sight = out_of_sight;
    out_of_sight_changed();
}

// Truncates to whole milliseconds: 25 fps gives 40, 29.97 gives 33. A missing or zero rate falls
// back to the default, which also avoids dividing by zero.
int VideoFrameVLC::get_ms_per_frame() const
{
    double fps = DEFAULT_FPS;
    if (m_media)
        if (const VideoTrack *track = m_media->cur_video_track();
            track && track->fps && *track->fps > 0)
            fps = *track->fps;
    return int(1000.0 / fps);
}

// Stop means there is no picture to fit, after cleanup or for audio only. NotLoaded comes before
// any look at the media, which is still empty then.
VideoFrameVLC::ViewAnswer VideoFrameVLC::adjust_view()
{
    if (m_cleanup_requested)
        return ViewAnswer::Stop;
    if (!m_media)
        return ViewAnswer::NotLoaded;
    if (m_media->is_audio_only())
        return ViewAnswer::Stop;
    if (m_media->is_live())
        m_pause_snapshot->adjust_view(size(), m_aspect, m_scale);
    return ViewAnswer::GoOn;
}

void VideoFrameVLC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adjust_view();
}

// The flag goes up before the driver is torn down, so reports arriving meanwhile are already
// ignored. A second call leaves the driver alone.
bool VideoFrameVLC::cleanup()
{
    if (m_cleanup_requested)
        return false;
    m_cleanup_requested = true;
    m_media.reset();
    m_video_driver->cleanup();
    return true;
}

void VideoFrameVLC::on_load_finished(const Media &media)
{
    if (m_cleanup_requested)
        return;
    // Stored first, as adjust_view and the receivers of video_ready read it.
    m_media = media;
    if (media.is_audio_only()) {
        m_video_surface->hide();
        m_audio_only_placeholder->show();
    } else {
        adjust_view();
    }
    Q_EMIT video_ready();
}

void VideoFrameVLC::on_video_dimensions_changed(int track_id, const QSize &size)
{
    if (!m_media || m_cleanup_requested || size.isEmpty())
        return;
    // A track the description did not have (a stream's new variant) stands for the current one.
    int id = track_id;
    // If only track 0 is known and is current, a report of 1280x720 for track 3 updates track 0.
    if (!m_media->video_tracks.contains(id) && m_media->cur_video_track_id)
        id = *m_media->cur_video_track_id;
    const VideoTrack *known = m_media->video_tracks.find(id);
    if (!known || known->video_dimensions == size)
        return;
    VideoTrack track = *known;
    track.video_dimensions = size;
    m_media->video_tracks.insert(id, track);
    adjust_view();
}

// Zero means playing and any other status counts as paused. The flag is cleared before the signal,
// so a receiver may request the next change at once.
void VideoFrameVLC::on_playback_status(int status)
{
    if (!m_media)
        return;
    const bool is_paused = status != 0;
    if (is_live_video() && !is_paused) {
        m_pause_snapshot->hide();
        m_pause_snapshot->reset();
        set_surface_covered(false);
    }
    m_status_change_in_progress = false;
    Q_EMIT playback_status_changed(is_paused);
}

void VideoFrameVLC::on_snapshot_taken(const QString &path)
{
    // Without a file a single black pixel is scaled up instead, so the pause still goes ahead.
    if (path.isEmpty()) {
        QPixmap black(1, 1);
        black.fill(Qt::black);
        m_pause_snapshot->set_picture(black);
    } else {
        m_pause_snapshot->set_picture(QPixmap(path));
    }
    m_pause_snapshot->adjust_view(size(), m_aspect, m_scale);
    m_pause_snapshot->show();
    m_pause_snapshot->raise();
    set_surface_covered(true);
    if (!path.isEmpty()) {
        // Each snapshot has a temporary folder of its own.
        const QString folder = QFileInfo(path).absolutePath();
        // The pixmap has been read into memory by now, so the file can go; rmdir removes only an
        // empty folder, hence this order.
        QFile::remove(path);
        QDir().rmdir(folder);
    }
    if (m_status_change_in_progress)
        m_video_driver->send(PlayerMessages::set_pause, true);
}

void VideoFrameVLC::on_error(const QString &text)
{
    if (m_cleanup_requested)
        return; // one error per frame: the driver is already being torn down
    // Cleaned up before the signal, so receivers find the frame already torn down and later
    // reports cannot follow the error.
    cleanup();
    Q_EMIT error(text);
}

} // namespace tesselo
