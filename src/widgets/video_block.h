#pragma once
// One video in the grid, from the arrival of its record until it is closed: owns the frame of
// the configured driver, the status display and the overlay, and every playback control.

#include "models/stream.h"
#include "models/video.h"
#include "models/video_block_mime.h"
#include "widgets/video_frame.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QStackedLayout;

namespace tesselo {

class OverlayBlock;
class VideoStatus;
class VideoURLResolver;

// Registers a stream that is not played directly with the stream proxy; the local URL to play.
using AddStream = std::function<QString(const Stream &)>;

class VideoBlock final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int IN_PROGRESS_THRESHOLD_MS = 500;
    static constexpr int LOOP_START_TOLERANCE_MS = 100;
    static constexpr int QUALITY_SETTLE_MS = 500;
    static constexpr int QUALITY_SWITCH_MIN_MS = 10000;
    // Up to this much beyond the live client's own lag still counts as at the edge.
    static constexpr int LIVE_EDGE_MARGIN_MS = 1000;

    // The factory is kept and called again on each reset, so whatever it captures must outlive the
    // block.
    explicit VideoBlock(VideoFrameFactory factory, QWidget *parent = nullptr);
    ~VideoBlock() override;

    const QString &id() const { return m_id; }
    // Empty until set_video. The reference follows later changes, so copy the record if it has to
    // stay as it was.
    const std::optional<Video> &video_params() const { return m_video; }
    // Do not keep this pointer: reset replaces the frame and schedules the old one for deletion.
    VideoFrameVLC *video_driver() const { return m_frame; }
    OverlayBlock *overlay() const { return m_overlay; }
    VideoStatus *video_status() const { return m_status; }
    QTimer *reload_timer() { return &m_reload_timer; }
    QTimer *overlay_hide_timer() { return &m_overlay_timer; }
    QTimer *in_progress_timer() { return &m_in_progress_timer; }

    bool is_video_initialized() const;
    bool is_local_file() const;
    bool is_live() const { return m_is_live; }
    bool is_pause_requested() const { return m_pause_requested; }
    bool is_failed() const { return m_failed; }
    // How far a live cell plays behind its live edge; none at the edge or when not known.
    std::optional<qint64> behind_live_ms() const { return m_behind_live; }
    TrackMap<VideoTrack> video_tracks() const;
    TrackMap<AudioTrack> audio_tracks() const;
    QSize size_tuple() const { return size(); }
    VideoBlockMime drag_data() const;
    bool is_under_cursor() const;

    bool is_active() const { return m_is_active; }
    void set_is_active(bool active);
    // An empty string if no title is set. A failed cell may show a label that this does not
    // return.
    QString title() const { return m_title.value_or(QString()); }
    void set_title(const QString &title);
    QString color() const { return m_color.value_or(QString()); }
    void set_color(const QString &color);
    // The name taken from the record's address when loading finishes; reload clears it.
    std::optional<QString> default_title() const { return m_default_title; }

    // Derived values of the record and the loaded media.
    qint64 length() const;
    qint64 time() const;
    double position() const;
    qint64 loop_start() const;
    qint64 loop_end() const;

    QString get_auto_reload_timer() const;

    // The playlist's switches for the mouse on the picture, handed in by the collection.
    void set_disable_click_pause(bool on) { m_disable_click_pause = on; }
    void set_disable_wheel_seek(bool on) { m_disable_wheel_seek = on; }
    // The stream proxy's add_stream, handed in by the collection.
    void set_add_stream(AddStream add_stream) { m_add_stream = std::move(add_stream); }

    // The transport lock (video_block_sync.cpp). While locked, a pause, seek, speed or loop
    // change made on this block is announced (sync_lead_*) for the others to follow.
    bool is_sync_locked() const { return m_sync_locked; }
    void set_sync_locked(bool locked);
    qint64 sync_offset() const { return m_video ? m_video->sync_offset : 0; }
    void set_sync_offset(qint64 ms);
    // Runs an operation the lock makes this block follow: it announces nothing.
    void follow(const std::function<void()> &operation);
    // The time the player plays at the steady clock's now_us, from its recent reports; none
    // while it is paused, has not reported since it started, seeked or changed speed.
    std::optional<qint64> clock_ms(qint64 now_us) const;
    // The time it plays now: the clock, else the record's time.
    qint64 time_now() const;
    // Whether the lock can move it: loaded, not failed, not live.
    bool is_lockable() const { return is_video_initialized() && !m_failed && !m_is_live; }
    // When the player last reported its time, and when it last started playing (steady µs).
    qint64 last_clock_us() const { return m_clock.empty() ? 0 : m_clock.back().sampled_us; }
    qint64 playing_since_us() const { return m_playing_since_us; }
    // The time at the report of the last pause, from the clock; none when unknown.
    std::optional<qint64> paused_clock_ms() const { return m_paused_clock; }
    // Drift control's nudge of the speed, on top of the record's; never recorded.
    double sync_rate_factor() const { return m_sync_rate_factor; }
    void set_sync_rate_factor(double factor);
    // The speed the player plays at.
    double effective_rate() const;
    // Solo audio's word on the cell: heard (true) or silent (false) whatever its record says;
    // none lets the record's own mute decide. The record's is_muted is never changed by it, so a
    // saved playlist and the end of solo audio find the cell's own state.
    void set_audio_override(std::optional<bool> audible);
    std::optional<bool> audio_override() const { return m_audio_override; }
    // What the player is told and the mute button shows: the override, else the record's mute.
    bool is_heard_muted() const;

    // Network videos (video_block_network.cpp).
    const Streams &streams() const { return m_streams; }
    VideoURLResolver *url_resolver() const { return m_url_resolver; }

public Q_SLOTS:
    // Lifecycle and loading
    void set_video(const tesselo::Video &video);
    void load_video_finish();
    void update_status(const QString &text, int percent = 0);
    void set_status(const QString &icon);
    void error();
    void network_error();
    void video_driver_error(const QString &text);
    void crash(const QString &text);
    void reset();
    void reload();
    void close(bool notify = true);
    void close_silently();
    void cleanup();
    void show_overlay();
    void hide_overlay();
    // Tells the frame whether anybody can see the cell: shown, in a window that is shown and
    // not minimised. Called on the block's own show and hide, and by the collection when the
    // window is minimised or restored or the setting for cells out of sight changes.
    void update_sight();
    void auto_reload_timer();
    void set_auto_reload_timer(int minutes);

    // Pause and play
    void set_pause(bool paused);
    void play_pause();
    // Seeking
    void seek(qint64 ms);
    void seek_percent(double fraction);
    void seek_random();
    void seek_shift_percent(double percent);
    void seek_shift_ms(qint64 ms);
    void manual_seek(const QString &operation, const QVariantList &args = {});
    void sync_others_percent();
    void sync_others_time();
    void seek_timecode();
    void next_frame();
    void previous_frame();
    void step_frame(int frames);
    // Loop
    void set_loop_start();
    void set_loop_end();
    void set_loop_start_time(std::optional<qint64> ms);
    void set_loop_end_time(std::optional<qint64> ms);
    void reset_loop();
    void toggle_loop_random();
    void set_repeat_mode(tesselo::VideoRepeat mode);
    // Files of the folder
    void next_video();
    void previous_video();
    void shuffle_video();
    void switch_video(const std::optional<QString> &path);
    // Speed, zoom, crop, aspect, transform
    void rate_increase();
    void rate_decrease();
    void rate_reset();
    void set_rate(double rate, bool silent = false);
    void scale_increase();
    void scale_decrease();
    void scale_reset();
    void set_scale(double scale, bool silent = false);
    void crop(int left, int top, int right, int bottom, bool silent = false);
    void set_crop(const tesselo::VideoCrop &crop, bool silent = false);
    void crop_reset(bool silent = false);
    void set_aspect(tesselo::VideoAspect mode);
    void set_transform(tesselo::VideoTransform transform);
    // Volume, mute, tracks
    void set_volume(double fraction);
    void volume_increase();
    void volume_decrease();
    void set_muted(bool muted);
    void mute_unmute();
    void set_audio_track(int id);
    void set_video_track(int id);
    void set_audio_channel_mode(tesselo::AudioChannelMode mode);
    // Title, colour, snapshots
    void rename();
    // The title the record keeps (none when it is the default one) and the cell shows.
    void rename_to(const QString &title);
    void apply_snapshot(const tesselo::Video &video);
    // Network videos
    void set_video_url(const tesselo::ResolvedVideo &resolved);
    void load_stream_quality(const QString &wanted);
    // A quality chosen by hand: the cell's size no longer picks one until the next reload.
    void switch_stream_quality(const QString &quality);
    // A live stream loads again at its live edge.
    void go_to_live();

Q_SIGNALS:
    void load_video(const tesselo::MediaInput &input);
    void about_to_close(const QString &id);
    void sync_percent_single(double fraction);
    void sync_time_single(qint64 ms);
    void sync_percent(double fraction);
    void sync_time(qint64 ms);
    void sync_paused(bool paused);
    void time_change(qint64 time, qint64 length);
    void volume_change(double volume);
    void label_change(const QString &text);
    void color_change(const QString &color);
    void loop_start_change(double fraction);
    void loop_end_change(double fraction);
    void is_paused_change(bool paused);
    void is_muted_change(bool muted);
    void info_change(const QString &text);
    void is_in_progress_change();
    void is_active_change(bool active);
    void is_audio_present_change(bool present);
    // Transport changes made on a locked block, for the others to follow.
    void sync_lead_pause(bool paused);
    void sync_lead_seek(qint64 ms);
    void sync_lead_rate(double rate);
    void sync_lead_loop();
    void sync_offset_change(qint64 ms);
    // A warning for the user (a message box over the window).
    void warning(const QString &text);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Shared by the files that make up the block.
    static const Logger &logger();
    // Guards: an operation whose guard fails does nothing and reports nothing.
    bool guard_initialized() const { return is_video_initialized(); }
    bool guard_seekable() const { return !m_is_live; }
    bool guard_with_video_tracks() const;
    bool guard_local_file() const { return is_local_file(); }
    bool guard_streamable() const { return !m_streams.empty(); }
    // Network videos (video_block_network.cpp).
    void change_stream_quality(const QString &quality);
    // The quality the cell's size asks for now; none when it keeps the one it has.
    std::optional<QString> quality_for_cell() const;
    void follow_cell_size();
    void read_live_window(const Stream &stream);
    void update_behind_live(qint64 ms);
    // The lock (video_block_sync.cpp).
    bool is_leading() const;
    void on_clock_sample(qint64 ms, qint64 sampled_us);
    void restart_clock();
    void note_playback_for_clock(bool is_paused);
    void show_sync_offset();

    VideoFrameVLC *make_frame();
    void wire_frame(VideoFrameVLC *frame);
    void unwire_frame(VideoFrameVLC *frame);
    void start_loading();
    void emit_load();
    void set_time_value(qint64 ms);
    void on_time_changed(int ms);
    void on_playback_status(bool is_paused);
    void end_of_loop_action();
    void clear_pause_request();
    void replace_url_resolver();
    void send_heard_mute();

    QString m_id;
    VideoFrameFactory m_factory;
    std::optional<Video> m_video;
    bool m_is_active = false;
    std::optional<QString> m_title;
    std::optional<QString> m_color;
    std::optional<QString> m_default_title;
    bool m_is_live = false;
    bool m_pause_requested = false;
    bool m_closed = false;
    bool m_disable_click_pause = false;
    bool m_disable_wheel_seek = false;
    bool m_failed = false;          // in Error or Network error until the next reset
    bool m_go_to_live_edge = false; // while go_to_live loads the stream again
    // Solo audio's override, kept through reloads and failures.
    std::optional<bool> m_audio_override;
    // Behind live: where the stream started behind its edge (once its playlist is read), the
    // edge's own lag, and the clocks that measure what has been lost since.
    std::optional<qint64> m_behind_at_start;
    qint64 m_live_edge_ms = 0;
    QElapsedTimer m_live_clock;
    qint64 m_live_time0 = 0;
    std::optional<qint64> m_behind_live;
    int m_live_epoch = 0;
    QTimer m_overlay_timer;
    QTimer m_in_progress_timer;
    QTimer m_reload_timer;
    // The stream quality following the cell's size: a change of size waits for the size to
    // settle, and switches come at most once per QUALITY_SWITCH_MIN_MS.
    QTimer m_quality_timer;
    QElapsedTimer m_quality_clock;
    bool m_manual_quality = false; // chosen in the menu: kept until the next reload
    QStackedLayout *m_layout = nullptr;
    VideoStatus *m_status = nullptr;
    VideoFrameVLC *m_frame = nullptr;
    OverlayBlock *m_overlay = nullptr;
    VideoURLResolver *m_url_resolver = nullptr;
    Streams m_streams;
    AddStream m_add_stream;
    // The lock: the player's recent time reports since it last started, seeked or changed
    // speed, the nudge drift control applies and whether an operation is being followed.
    struct ClockSample
    {
        qint64 ms;
        qint64 sampled_us;
    };
    std::vector<ClockSample> m_clock;
    qint64 m_playing_since_us = 0;
    qint64 m_clock_from_us = 0;
    std::optional<qint64> m_paused_clock;
    double m_sync_rate_factor = 1.0;
    bool m_sync_locked = false;
    int m_following = 0;
};

} // namespace tesselo
