#pragma once
// The frame widget of a video block: shows the picture and hands every playback operation to
// its driver. Subclasses choose the surface and the driver.

#include "models/media.h"
#include "models/shared_records.h"
#include "vlc_player/video_driver_base.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

class QStackedLayout;

namespace tesselo {

// Shows the last picture of a stopped live stream so the cell does not go black.
class PauseSnapshot final : public QLabel
{
    Q_OBJECT
public:
    explicit PauseSnapshot(QWidget *parent = nullptr);
    void set_picture(const QPixmap &picture);
    bool has_picture() const { return m_source.has_value(); }
    void adjust_view(QSize size, VideoAspect aspect, double scale);
    void reset();

private:
    std::optional<QPixmap> m_source;
};

class VideoFrameVLC : public QWidget
{
    Q_OBJECT
public:
    static constexpr double DEFAULT_FPS = 25.0;
    enum class ViewAnswer { Stop, NotLoaded, GoOn };

    ~VideoFrameVLC() override;

    // True when the engine draws into a native child window that widgets cannot paint over.
    virtual bool is_opengl() const { return false; }

    virtual void load_video(const MediaInput &input);
    virtual void play();
    virtual void set_pause(bool is_paused);
    virtual void take_snapshot();
    virtual void set_time(int seek_ms);
    // A player operation the frame has no part in goes straight to the driver.
    template <class... A>
    void send(const MessageName<A...> &message, const typename MessageArgument<A>::type &...args)
    {
        m_video_driver->send(message, args...);
    }
    void set_audio_track(int track_id);
    void set_video_track(int track_id);
    void set_aspect_ratio(VideoAspect aspect);
    void set_scale(double scale);
    void set_crop(const VideoCrop &crop);
    virtual int get_ms_per_frame() const;
    // Whether anybody can see the cell (shown, its window not minimised). Out of sight the
    // frame stops drawing pictures and, with `stop_decoding`, the player stops decoding them
    // (sound and clock go on); back in sight the picture returns at once.
    void set_out_of_sight(bool out_of_sight, bool stop_decoding);
    bool is_out_of_sight() const { return m_out_of_sight; }
    bool is_video_suspended() const { return m_video_suspended; }
    // Returns false when cleanup had already been done.
    virtual bool cleanup();
    // Fits the picture to the frame; subclasses act on NotLoaded and GoOn.
    virtual ViewAnswer adjust_view();

    bool is_video_initialized() const { return m_media.has_value(); }
    qint64 length() const { return m_media ? m_media->length : 0; }
    bool is_live() const { return m_media && m_media->is_live(); }
    bool is_live_video() const { return is_live() && !m_media->is_audio_only(); }
    const std::optional<Media> &media() const { return m_media; }
    TrackMap<VideoTrack> video_tracks() const
    {
        return m_media ? m_media->video_tracks : TrackMap<VideoTrack>();
    }
    TrackMap<AudioTrack> audio_tracks() const
    {
        return m_media ? m_media->audio_tracks : TrackMap<AudioTrack>();
    }
    std::optional<int> cur_video_track_id() const
    {
        return m_media ? m_media->cur_video_track_id : std::nullopt;
    }
    std::optional<int> cur_audio_track_id() const
    {
        return m_media ? m_media->cur_audio_track_id : std::nullopt;
    }

    VideoAspect aspect_mode() const { return m_aspect; }
    double zoom() const { return m_scale; }
    const VideoCrop &crop() const { return m_crop; }
    // The current video track as the viewer sees it (the user's rotation included); empty
    // while unknown.
    QSize displayed_size() const;
    bool is_cleanup_requested() const { return m_cleanup_requested; }
    QWidget *video_surface() const { return m_video_surface; }
    QWidget *audio_only_placeholder() const { return m_audio_only_placeholder; }
    PauseSnapshot *pause_snapshot() const { return m_pause_snapshot; }
    VLCVideoDriver *video_driver() const { return m_video_driver; }

Q_SIGNALS:
    void time_changed(int ms);
    // A played time and the steady clock's microseconds when the player reached it.
    void clock_sample(qint64 ms, qint64 sampled_us);
    void playback_status_changed(bool is_paused);
    void video_ready();
    void error(const QString &text);
    void crash(const QString &text);
    void update_status(const QString &status, int percent);

protected:
    explicit VideoFrameVLC(QWidget *parent = nullptr);
    // Second half of construction, called by the subclass constructor once it can answer
    // ui_video_surface() and driver_setup(): the surface must exist before the driver.
    void setup(const QStringList &vlc_options);
    virtual VLCVideoDriver *driver_setup(const QStringList &vlc_options) = 0;
    virtual QWidget *ui_video_surface() = 0;

    void resizeEvent(QResizeEvent *event) override;

    // Whether the pause snapshot covers the picture. A surface that is a native window is
    // drawn over every sibling, so such a frame hides it meanwhile; others need nothing.
    virtual void set_surface_covered(bool covered) { Q_UNUSED(covered) }
    // Drawing follows the cell's sight; by default the view is fitted again.
    virtual void out_of_sight_changed() { adjust_view(); }

    void on_load_finished(const Media &media);
    void on_video_dimensions_changed(int track_id, const QSize &size);
    void on_playback_status(int status);
    void on_snapshot_taken(const QString &path);
    void on_error(const QString &text);

    bool m_status_change_in_progress = false;

private:
    VideoAspect m_aspect = VideoAspect::FIT;
    double m_scale = 1.0;
    VideoCrop m_crop;
    VideoTransform m_transform = VideoTransform::NONE;
    bool m_cleanup_requested = false;
    bool m_out_of_sight = false;
    bool m_video_suspended = false;
    std::optional<Media> m_media;
    QStackedLayout *m_layout = nullptr;
    QWidget *m_audio_only_placeholder = nullptr;
    PauseSnapshot *m_pause_snapshot = nullptr;
    QWidget *m_video_surface = nullptr;
    VLCVideoDriver *m_video_driver = nullptr;
};

// Creates a frame of the driver configured when the factory was made.
using VideoFrameFactory =
    std::function<VideoFrameVLC *(const QStringList &vlc_options, QWidget *parent)>;

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::VideoFrameFactory)
