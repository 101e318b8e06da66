#pragma once
// The engine side of one video: a libVLC media list player that loads a MediaInput in four
// stages, brings it into the record's initial state, carries out the playback operations and
// reports through notify_* hooks. How reports travel and how a stage re-enters the player
// (loopback_* hooks) is left to the subclass.
//
// Threads: operations and stages run on one thread (the owner's loop). libVLC's event threads,
// the waiter's threads and the timers only touch atomics, take the report lock, or call the
// loopback hooks. After cleanup() nothing is reported and no loopback is made.

#include "models/media.h"
#include "params/constants.h"
#include "utils/aspect.h"
#include "utils/logging.h"
#include "vlc_player/async_timer.h"
#include "vlc_player/events.h"
#include "vlc_player/tracks.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vlc/vlc.h>

namespace tesselo {

class VlcPlayerBase
{
public:
    static constexpr double SNAPSHOT_TIMEOUT = 15.0;
    static constexpr int SNAPSHOT_ATTEMPTS = 10; // refused snapshots, 0.1 s apart
    static constexpr double MEDIA_EXTRACT_RETRY_TIME = 0.1;
    static constexpr double LIVE_UNPAUSE_FAILSAFE = 5.0;
    static constexpr int NETWORK_PARSE_TIMEOUT_MS = 60000;
    static constexpr int TRACK_TIME_RETRIES = 10;
    // A paused video given back is drawn again after this (see resume_video).
    static constexpr std::chrono::milliseconds PAUSED_REDRAW_DELAY{150};

    // libVLC's audio channel number of each mode.
    static int audio_channel_number(AudioChannelMode mode);
    // A lower-case scheme followed by "://".
    static bool is_url(const QString &location);
    // What the file system or the network says about an input that failed to load: "File not
    // found", "File not readable", "Empty file", "Host not found", "Connection refused"; empty
    // when it has nothing to say.
    static QString failure_cause(const QString &location);

    VlcPlayerBase(libvlc_instance_t *instance, const QString &class_name);
    virtual ~VlcPlayerBase(); // releases what cleanup() did not
    VlcPlayerBase(const VlcPlayerBase &) = delete;
    VlcPlayerBase &operator=(const VlcPlayerBase &) = delete;

    virtual void init_player();
    virtual void load_video(const MediaInput &media_input);
    void load_video_st2_set_media();
    void load_video_st3_extract_media_track();
    void load_video_st4_loaded();
    // Compares the current video track's picture with the description sent at load, and keeps
    // a suspended video off when the loop starts a new round.
    void check_video_dimensions();
    virtual void cleanup();
    void error(const QString &message);

    // Takes a picture into `path`, a file in a folder of its own the driver made for it; with
    // no path, into a new folder.
    virtual void snapshot(const QString &path);
    virtual void stop();
    virtual void play();
    virtual void set_pause(bool is_paused);
    virtual void set_time(qint64 seek_ms);
    virtual void set_playback_rate(double rate);
    virtual void audio_set_mute(bool is_muted);
    virtual void audio_set_volume(double volume);
    virtual void set_audio_track(int track_id);
    virtual void set_video_track(int track_id);
    // For a cell nobody can see: the video track goes off while the audio and the clock go
    // on; back, the track the record asks for is selected again and the player seeks to where
    // it is, which brings a picture at once rather than at the next key frame. Asked before
    // loading ends, it applies from then on.
    virtual void set_video_suspended(bool suspended);
    virtual void set_audio_channel_mode(AudioChannelMode mode);
    virtual void adjust_view(const QSize &size, VideoAspect aspect, double scale,
                             const VideoCrop &crop);
    // The picture as the viewer sees it: sample aspect, the file's orientation and the user's
    // own rotation applied.
    QSize video_dimensions() const;
    PictureShape picture_shape() const;

    bool is_video_initialized() const { return m_is_video_initialized.load(); }
    bool is_paused() const { return m_paused.load(); }
    // Whole seconds left of the load's time-out, never below 0; 0 without a time-out.
    int init_time_left() const;
    const std::optional<Media> &media() const { return m_media; }
    const std::optional<MediaInput> &media_input() const { return m_media_input; }

protected:
    virtual bool is_preparse_required() const { return false; }
    // Called on the player's thread right before the media starts (decoders, video output).
    virtual void before_play() {}
    virtual bool is_video_size_required() const { return false; }

    virtual void notify_update_status(const QString &status, int percent) = 0;
    virtual void notify_error(const QString &error) = 0;
    // sampled_us: the steady clock when libVLC reported the time; 0 when it was not played.
    virtual void notify_time_changed(qint64 new_time, qint64 sampled_us) = 0;
    // A local file whose length libVLC learnt only while playing.
    virtual void notify_length_changed(qint64 length) = 0;
    // The decoder's picture differs from what the demuxer described at load (a Theora or MPEG-2
    // stream, a stream that changes its resolution).
    virtual void notify_video_dimensions_changed(int track_id, const QSize &size) = 0;
    virtual void notify_playback_status_changed(bool is_paused) = 0;
    virtual void notify_load_video_done(const Media &media) = 0;
    virtual void notify_snapshot_taken(const QString &path) = 0;
    virtual void loopback_load_video_st2_set_media() = 0;
    virtual void loopback_load_video_st3_extract_media_track() = 0;
    virtual void loopback_load_video_st4_loaded() = 0;
    virtual void loopback_check_video_dimensions() = 0;

    // libVLC event callbacks, on libVLC's threads.
    virtual void cb_playing(const libvlc_event_t &event);
    virtual void cb_paused(const libvlc_event_t &event);
    virtual void cb_stopped(const libvlc_event_t &event);
    virtual void cb_end_reached(const libvlc_event_t &event);
    virtual void cb_error(const libvlc_event_t &event);
    virtual void cb_time_changed(const libvlc_event_t &event);
    virtual void cb_parse_changed(const libvlc_event_t &event);
    virtual void cb_buffering(const libvlc_event_t &event);
    void unpause();

    // Runs fn under the report lock unless the player was cleaned up: every report and loopback
    // goes through here, so none escapes after cleanup().
    void unless_released(const std::function<void()> &fn);

    libvlc_media_player_t *media_player() const { return m_media_player; }
    libvlc_instance_t *instance() const { return m_instance; }
    const Logger &logger() const { return m_logger; }
    EventManager &event_manager() { return m_event_manager; }
    EventWaiter &event_waiter() { return m_event_waiter; }
    // Media options applied at every load; subclasses may add standing options.
    QStringList m_media_options;

private:
    void build_media_description();
    // Suspends or gives back the video as asked, where the tracks allow.
    void apply_video_suspension();
    void suspend_video();
    void resume_video();
    bool set_initial_state();
    void release_input_media();
    void set_timer(std::unique_ptr<AsyncTimer> &slot, std::unique_ptr<AsyncTimer> timer);
    // The audio state at debug level, one line a change ("Audio: muted=… volume=…").
    void log_audio();
    void log_audio_once_changed();

    libvlc_instance_t *m_instance;
    Logger m_logger;
    std::atomic<bool> m_is_video_initialized{false};
    std::atomic<bool> m_paused{false};
    // From the media's end until the next time report: the list player starts it again.
    std::atomic<bool> m_is_looping_back{false};
    // A local file that libVLC could not give a length for at load.
    std::atomic<bool> m_is_length_unknown{false};
    // When the next time report looks again at the picture's size (steady clock, ms).
    std::atomic<qint64> m_next_dimensions_check{0};

    int m_init_timeout = 0;
    std::optional<std::chrono::steady_clock::time_point> m_init_start;
    int m_time_retries = 0;

    std::mutex m_timer_mutex; // guards both timers
    std::unique_ptr<AsyncTimer> m_unpause_timer;
    std::unique_ptr<AsyncTimer> m_media_track_timer;

    // Loop thread only.
    std::optional<MediaInput> m_media_input;
    std::optional<Media> m_media;
    std::unique_ptr<TracksManager> m_tracks;
    bool m_video_suspension_asked = false;
    // The video track switched off for the suspension, to be given back; empty while none is.
    std::optional<int> m_suspended_video_track;
    libvlc_media_list_player_t *m_list_player = nullptr;
    libvlc_media_player_t *m_media_player = nullptr;
    // What the player last gave libVLC: a new media player starts muted at full volume.
    bool m_audio_muted = true;
    int m_audio_volume = 100;
    // What libVLC read back when the audio state was last written.
    std::pair<int, int> m_audio_reads{-1, -1};
    // Read by the event threads; released only after every callback is detached.
    std::atomic<libvlc_media_t *> m_input_media{nullptr};

    // Copies of input fields for the event threads.
    std::atomic<bool> m_input_is_live{false};
    std::mutex m_input_uri_mutex;
    QString m_input_uri;
    std::atomic<qint64> m_live_first_time{0};

    std::mutex m_report_mutex;
    bool m_released = false;

    EventManager m_event_manager;
    EventWaiter m_event_waiter;

private:
    // The error text for a failure before loading ended: the cause, where one is known.
    QString with_cause(const QString &message);
};

// A new, uniquely named folder for one snapshot ("tesselo-snapshot-XXXXXX" in the temporary
// folder); empty when none can be made.
QString make_snapshot_folder();
// Whether the path has the form of a snapshot file in such a folder.
bool is_snapshot_file_path(const QString &path);

} // namespace tesselo
