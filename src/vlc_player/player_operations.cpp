// Playback operations, snapshots, view adjustment and the libVLC event callbacks of a player.
#include "vlc_player/player_base.h"

#include "params/env.h"
#include "utils/aspect.h"
#include "utils/libvlc.h"
#include "utils/steady_clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <thread>
#include <utility>

namespace tesselo {

namespace {

// How often a playing video's picture size is compared with its description.
constexpr qint64 DIMENSIONS_CHECK_INTERVAL_MS = 1000;

// Thrown from inside the snapshot wait to leave it at once. It carries no data: its type alone
// separates a refusal, which is tried again, from a WaitTimeout, which ends the attempts.
struct SnapshotRefused
{
};

// Folder creation and the path check both start from this root, so a path made by one is
// recognised by the other. The Flatpak folder counts only when the Flatpak flag is set and the
// folder is known.
QString snapshot_root()
{
    const std::optional<QString> &flatpak_dir = env().FLATPAK_RUNTIME_DIR;
    return env().IS_FLATPAK && flatpak_dir ? *flatpak_dir : QDir::tempPath();
}

const QString SNAPSHOT_FOLDER_PREFIX = QStringLiteral("tesselo-snapshot-");
const QString SNAPSHOT_FILE = QStringLiteral("snapshot.png");

} // namespace

// Returns an empty text when the folder cannot be created; snapshot() then makes no attempt and
// reports failure.
QString make_snapshot_folder()
{
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable byte
    // array in the file system's encoding.
    QByteArray pattern = QFile::encodeName(
        QDir(snapshot_root()).filePath(SNAPSHOT_FOLDER_PREFIX + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return {};
    return QFile::decodeName(pattern);
}

// Checks the shape of a path, not that the file exists. With the root /tmp,
// /tmp/tesselo-snapshot-a1B2c3/snapshot.png passes, while another file name, a deeper folder or a
// symbolic link in either of the last two places fails. The 6 matches the characters mkdtemp fills
// in.
bool is_snapshot_file_path(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.path());
    return file.isAbsolute() && file.fileName() == SNAPSHOT_FILE && !file.isSymLink() &&
           folder.fileName().startsWith(SNAPSHOT_FOLDER_PREFIX) &&
           folder.fileName().size() == SNAPSHOT_FOLDER_PREFIX.size() + 6 && !folder.isSymLink() &&
           QDir::cleanPath(folder.path()) == QDir::cleanPath(snapshot_root());
}

void VlcPlayerBase::stop()
{
    if (m_media_player)
        vlc().libvlc_media_player_stop(m_media_player);
}

void VlcPlayerBase::play()
{
    if (!m_media_player)
        return;
    vlc().libvlc_media_player_play(m_media_player);
    if (m_video_suspension_asked)
        suspend_video();
}

void VlcPlayerBase::set_pause(bool is_paused)
{
    if (!m_media_player)
        return;
    m_logger.debug(QStringLiteral("Set pause %1").arg(QLatin1String(is_paused ? "True" : "False")));
    if (m_input_is_live.load()) {
        if (is_paused)
            stop();
        else
            play();
        return;
    }
    vlc().libvlc_media_player_set_pause(m_media_player, is_paused ? 1 : 0);
    // Behind the unpause in libVLC's queue: the video goes off while it plays.
    if (!is_paused && m_video_suspension_asked)
        suspend_video();
}

void VlcPlayerBase::set_time(qint64 seek_ms)
{
    // A seek before loading finished would fight the initial state.
    if (!m_media_player || !m_is_video_initialized || !m_media || m_input_is_live.load())
        return;
    // A seek into the margin before the end is dropped, not moved back: for a length of 60000 the
    // last accepted time is 60000 minus the margin.
    if (seek_ms > m_media->length - VIDEO_END_LOOP_MARGIN_MS)
        return;
    vlc().libvlc_media_player_set_time(m_media_player, seek_ms);
}

void VlcPlayerBase::set_playback_rate(double rate)
{
    if (!m_media_player || m_input_is_live.load())
        return;
    vlc().libvlc_media_player_set_rate(m_media_player, float(rate));
}

void VlcPlayerBase::audio_set_mute(bool is_muted)
{
    if (!m_media_player)
        return;
    vlc().libvlc_audio_set_mute(m_media_player, is_muted ? 1 : 0);
    m_audio_muted = is_muted;
    log_audio();
}

void VlcPlayerBase::audio_set_volume(double volume)
{
    if (!m_media_player)
        return;
    m_audio_volume = int(volume * 100);
    vlc().libvlc_audio_set_volume(m_media_player, m_audio_volume);
    log_audio();
}

// What the player gave libVLC, then what libVLC reads back: an output that keeps no mixer
// state of its own (the dummy output) reads 0 and 0, one without an output yet -1 and -1.
void VlcPlayerBase::log_audio()
{
    if (!m_logger.enabled_for(LogLevel::DEBUG))
        return;
    m_audio_reads = {vlc().libvlc_audio_get_mute(m_media_player),
                     vlc().libvlc_audio_get_volume(m_media_player)};
    m_logger.debug(QStringLiteral("Audio: muted=%1 volume=%2 (libVLC reads muted=%3 volume=%4)")
                       .arg(QLatin1String(m_audio_muted ? "true" : "false"))
                       .arg(m_audio_volume)
                       .arg(m_audio_reads.first)
                       .arg(m_audio_reads.second));
}

// An audio output made after the last change (the media started, or started again) takes the
// player's state then: the line is written again once libVLC reads otherwise.
void VlcPlayerBase::log_audio_once_changed()
{
    if (!m_logger.enabled_for(LogLevel::DEBUG) || !m_media_player)
        return;
    const std::pair<int, int> reads{vlc().libvlc_audio_get_mute(m_media_player),
                                    vlc().libvlc_audio_get_volume(m_media_player)};
    if (reads != m_audio_reads)
        log_audio();
}

void VlcPlayerBase::set_audio_track(int track_id)
{
    if (!m_media_player || !m_tracks)
        return;
    if (track_id == DISABLED_TRACK && m_suspended_video_track) {
        // Both tracks cannot be off: the picture comes back, and stays while there is no sound.
        resume_video();
    }
    m_tracks->set_audio_track_id(track_id);
    apply_video_suspension();
}

void VlcPlayerBase::set_video_track(int track_id)
{
    if (!m_media_player || !m_tracks)
        return;
    if (m_suspended_video_track) {
        // The user's choice is the one given back; a track switched off stays off.
        if (track_id == DISABLED_TRACK)
            m_suspended_video_track.reset();
        else if (m_tracks->video_tracks().contains(track_id))
            m_suspended_video_track = track_id;
        return;
    }
    m_tracks->set_video_track_id(track_id);
    apply_video_suspension();
}

void VlcPlayerBase::set_video_suspended(bool suspended)
{
    m_video_suspension_asked = suspended;
    apply_video_suspension();
}

void VlcPlayerBase::apply_video_suspension()
{
    if (!m_video_suspension_asked)
        resume_video();
    // A paused video costs nothing: it is suspended once it plays (set_pause, play).
    else if (!m_paused.load())
        suspend_video();
}

void VlcPlayerBase::suspend_video()
{
    if (!m_media_player || !m_tracks || !m_is_video_initialized || m_suspended_video_track)
        return;
    const std::optional<int> track = m_tracks->current_video_track_id();
    // Without a sound the input would run as fast as it can once the picture is gone.
    if (!track || !m_tracks->current_audio_track_id())
        return;
    m_logger.debug(QStringLiteral("Video suspended"));
    m_suspended_video_track = track;
    m_tracks->set_video_track_id(DISABLED_TRACK);
}

void VlcPlayerBase::resume_video()
{
    if (!m_media_player || !m_tracks || !m_suspended_video_track)
        return;
    const int track = *std::exchange(m_suspended_video_track, std::nullopt);
    m_logger.debug(QStringLiteral("Video resumed"));
    m_tracks->set_video_track_id(track);
    // A track selected again waits for the next key frame; a seek to where the player is
    // decodes from the key frame before it.
    if (m_input_is_live.load())
        return;
    const qint64 now = vlc().libvlc_media_player_get_time(m_media_player);
    if (now < 0)
        return;
    vlc().libvlc_media_player_set_time(m_media_player, now);
    // Paused, the new video output draws its first picture unscaled (its converter comes a
    // moment later): a second seek draws it again once the output is there.
    if (m_paused.load()) {
        std::this_thread::sleep_for(PAUSED_REDRAW_DELAY);
        vlc().libvlc_media_player_set_time(m_media_player, now);
    }
}

void VlcPlayerBase::set_audio_channel_mode(AudioChannelMode mode)
{
    if (m_media_player)
        vlc().libvlc_audio_set_channel(m_media_player, audio_channel_number(mode));
}

namespace {

// True for the transforms that exchange width and height, such as 1920x1080 becoming 1080x1920.
// Mirroring or a half turn keeps the sides and falls to the default.
bool swaps_sides(VideoTransform transform)
{
    switch (transform) {
    case VideoTransform::ROTATE_90:
    case VideoTransform::ROTATE_270:
    case VideoTransform::TRANSPOSE:
    case VideoTransform::ANTITRANSPOSE:
        return true;
    default:
        return false;
    }
}

} // namespace

PictureShape VlcPlayerBase::picture_shape() const
{
    PictureShape shape;
    if (!m_media_player || !m_media)
        return shape;
    // The first video track as the demuxer and decoder describe it, before any video filter.
    unsigned width = 0;
    unsigned height = 0;
    if (vlc().libvlc_video_get_size(m_media_player, 0, &width, &height) != 0)
        return shape;
    shape.coded = QSize(int(width), int(height));
    if (const auto track = first_video_track(m_media_player)) {
        shape.sar_num = track->sar_num;
        shape.sar_den = track->sar_den;
        shape.is_turned = track->is_turned;
    }
    shape.is_user_turned = m_media_input && swaps_sides(m_media_input->video.transform);
    return shape;
}

QSize VlcPlayerBase::video_dimensions() const
{
    return picture_shape().displayed();
}

void VlcPlayerBase::adjust_view(const QSize &size, VideoAspect aspect, double scale,
                                const VideoCrop &crop)
{
    if (!m_media_player)
        return;
    // Until the media is described there is no picture to calculate with. Only the size is kept;
    // the aspect, scale and crop of this call are dropped.
    if (!m_media) {
        // Early resizes reach the initial view adjustment.
        if (m_media_input)
            m_media_input->size = size;
        return;
    }
    // The last argument tells the calculation that an explicit crop is given. That crop then takes
    // the place of the calculated crop geometry below.
    const EngineView view =
        calc_engine_view(picture_shape(), size, aspect, scale, !crop.is_empty());
    // Edges of 10, 20, 30 and 40 for left, top, right and bottom give "+10+20+30+40", libVLC's
    // form for cutting borders.
    const QByteArray crop_geometry = crop.is_empty() ? view.crop_geometry
                                                     : QStringLiteral("+%1+%2+%3+%4")
                                                           .arg(crop.left)
                                                           .arg(crop.top)
                                                           .arg(crop.right)
                                                           .arg(crop.bottom)
                                                           .toLatin1();
    const QString crop_text = QString::fromLatin1(crop_geometry);
    m_logger.debug(QStringLiteral("size: %1x%2, aspect: %3, scale: %4, crop: %5,%6,%7,%8, "
                                  "crop_aspect: %9, crop_geo: %10, crop_geo_fmt: %11")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(enum_text(aspect))
                       .arg(scale)
                       .arg(crop.left)
                       .arg(crop.top)
                       .arg(crop.right)
                       .arg(crop.bottom)
                       .arg(QString::fromLatin1(view.crop_geometry), crop_text, crop_text));
    // An empty text gives libVLC back its own value: the picture's true proportions.
    vlc().libvlc_video_set_aspect_ratio(
        m_media_player, view.aspect_ratio.isEmpty() ? nullptr : view.aspect_ratio.constData());
    vlc().libvlc_video_set_crop_geometry(
        m_media_player, crop_geometry.isEmpty() ? nullptr : crop_geometry.constData());
    vlc().libvlc_video_set_scale(m_media_player, float(view.scale));
}

void VlcPlayerBase::snapshot(const QString &given_path)
{
    if (!m_media_player)
        return;
    // Only the folder of a given path is used: /a/b/picture.png leads to /a/b/snapshot.png. An
    // empty path asks for a new folder.
    const QString folder =
        given_path.isEmpty() ? make_snapshot_folder() : QFileInfo(given_path).path();
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(SNAPSHOT_FILE);
    m_logger.debug(QStringLiteral("Taking snapshot to %1").arg(path));
    // Starts as a failure, so that an empty folder name or an abort before the first request ends
    // in the failure branch.
    int result = -1;
    // libVLC refuses at once while the video output is being replaced (it is, briefly, after
    // loading and after seeks): such a refusal is retried for a moment instead of waiting 15 s
    // for an event that cannot come.
    for (int attempt = 0; !folder.isEmpty() && attempt < SNAPSHOT_ATTEMPTS; ++attempt) {
        // The pause comes before a repeated attempt only: the first request goes out at once, and
        // five attempts would sleep 400 ms at most.
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Checked after the sleep too, so a player being shut down does not start another wait.
        if (m_event_waiter.is_aborted())
            break;
        try {
            // The request is made as part of the wait for its event. Zero for both width and
            // height keeps the picture's own size.
            m_event_waiter.waiting_for(event_names::snapshot_taken, SNAPSHOT_TIMEOUT, [&] {
                result = vlc().libvlc_video_take_snapshot(
                    m_media_player, 0, QFile::encodeName(path).constData(), 0, 0);
                if (result != 0)
                    throw SnapshotRefused{};
            });
            // Reached only when the wait ended without an exception, so no further attempt is
            // needed.
            break;
        } catch (const WaitTimeout &) {
            // The request itself had returned 0, so the result must be set back to a failure. A
            // timeout is not retried, since each further attempt could last the full timeout
            // again.
            m_logger.error(QStringLiteral("Timed out to take snapshot"));
            result = -1;
            break;
        } catch (const SnapshotRefused &) {
            result = -1;
        }
    }
    // An accepted request alone proves no picture: the wait may have been aborted, or the file may
    // not have been written.
    if (result != 0 || m_event_waiter.is_aborted() || !QFile::exists(path)) {
        m_logger.error(QStringLiteral("Failed to take snapshot"));
        if (!folder.isEmpty()) {
            // The file goes first because rmdir removes only an empty folder; a given folder with
            // other files in it therefore stays.
            QFile::remove(path);
            QDir().rmdir(folder);
        }
        // An empty path is how the receiver learns that the snapshot failed.
        unless_released([&] { notify_snapshot_taken(QString()); });
        return;
    }
    unless_released([&] { notify_snapshot_taken(path); });
}

// Reached from the first time change after a pause and from the live failsafe timer. Whichever
// comes later finds the flag cleared and reports nothing.
void VlcPlayerBase::unpause()
{
    if (!m_paused.load())
        return;
    // Drops the failsafe timer, as playback is already known to run.
    set_timer(m_unpause_timer, nullptr);
    m_paused = false;
    unless_released([&] { notify_playback_status_changed(false); });
}

void VlcPlayerBase::cb_buffering(const libvlc_event_t &event)
{
    const int percent = int(event.u.media_player_buffering.new_cache);
    unless_released([&] {
        notify_update_status(QStringLiteral(QT_TRANSLATE_NOOP("Video Status", "Buffering")),
                             percent);
    });
}

void VlcPlayerBase::cb_playing(const libvlc_event_t &)
{
    m_logger.debug(QStringLiteral("Media playing"));
    if (!m_is_video_initialized.load() || !m_input_is_live.load())
        return;
    set_timer(m_unpause_timer, async_timer(LIVE_UNPAUSE_FAILSAFE, [this] { unpause(); }));
    m_event_waiter.async_wait_for(
        event_names::buffering,
        [this] {
            std::lock_guard lock(m_timer_mutex);
            if (m_unpause_timer)
                m_unpause_timer->start();
        },
        [this] { error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Buffering timeout"))); },
        m_init_timeout);
}

void VlcPlayerBase::cb_paused(const libvlc_event_t &)
{
    m_logger.debug(QStringLiteral("Media paused"));
    if (!m_is_video_initialized.load()) {
        qint64 duration = -1;
        if (libvlc_media_t *media = m_input_media.load())
            duration = vlc().libvlc_media_get_duration(media);
        if (m_input_is_live.load() || duration == 0 || duration == -1)
            error(QStringLiteral(
                QT_TRANSLATE_NOOP("Video Error", "Video stopped before initialization")));
        return;
    }
    if (m_input_is_live.load()) {
        error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Live stream ended")));
        return;
    }
    m_paused = true;
    unless_released([&] { notify_playback_status_changed(true); });
}

void VlcPlayerBase::cb_stopped(const libvlc_event_t &)
{
    m_logger.debug(QStringLiteral("Media stopped"));
    if (!m_is_video_initialized.load())
        return;
    // The list player may stop the media on its way back to the start of a loop (seen with
    // short audio files); only a stop that no end of the media explains is unexpected.
    if (m_is_looping_back.load())
        return;
    if (!m_input_is_live.load()) {
        error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Video stopped unexpectedly")));
        return;
    }
    m_paused = true;
    unless_released([&] { notify_playback_status_changed(true); });
}

void VlcPlayerBase::cb_end_reached(const libvlc_event_t &)
{
    m_logger.debug(QStringLiteral("Media end reached"));
    if (!m_is_video_initialized.load()) {
        error(QStringLiteral(
            QT_TRANSLATE_NOOP("Video Error", "Video stopped before initialization")));
        return;
    }
    m_is_looping_back = true;
}

void VlcPlayerBase::cb_error(const libvlc_event_t &)
{
    error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Player error")));
}

void VlcPlayerBase::cb_time_changed(const libvlc_event_t &event)
{
    // libVLC reports the time as it reaches it, so the moment of the report is what makes the
    // time comparable between players: taken first.
    const qint64 sampled_us = steady_now_us();
    const qint64 new_time = event.u.media_player_time_changed.new_time;
    if (new_time == 0)
        return;
    if (!m_is_video_initialized.load()) {
        if (m_input_is_live.load() && m_live_first_time.load() == 0)
            m_live_first_time = new_time;
        return;
    }
    // The first report of a new round of the loop: its tracks were selected afresh.
    if (m_is_looping_back.exchange(false))
        m_next_dimensions_check = 0;
    if (m_paused.load())
        unpause();
    if (m_is_length_unknown.load()) {
        const qint64 length =
            m_media_player ? vlc().libvlc_media_player_get_length(m_media_player) : 0;
        if (length > 0) {
            m_is_length_unknown = false;
            m_logger.debug(QStringLiteral("Media length known: %1").arg(length));
            unless_released([&] { notify_length_changed(length); });
        }
    }
    // The demuxer may not know the picture's size at load, or know it wrong (coded sizes,
    // variants of a stream): the decoder's own format reaches the track list while it plays.
    const qint64 now = sampled_us / 1000;
    if (now >= m_next_dimensions_check.load()) {
        m_next_dimensions_check = now + DIMENSIONS_CHECK_INTERVAL_MS;
        unless_released([&] { loopback_check_video_dimensions(); });
    }
    unless_released([&] { notify_time_changed(new_time, sampled_us); });
}

void VlcPlayerBase::check_video_dimensions()
{
    log_audio_once_changed();
    if (!m_media_player || !m_media || !m_tracks || !m_is_video_initialized.load())
        return;
    // A new round of the loop selects the video track again.
    if (m_suspended_video_track && m_tracks->current_video_track_id()) {
        m_logger.debug(QStringLiteral("Video suspended again"));
        m_tracks->set_video_track_id(DISABLED_TRACK);
    }
    const std::optional<int> track_id = m_tracks->current_video_track_id();
    libvlc_media_t *media = m_input_media.load();
    if (!track_id || !media)
        return;
    QSize now;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = vlc().libvlc_media_tracks_get(media, &tracks);
    // A stream that switches variants may replace its video track by one of a new id.
    for (unsigned i = 0; i < count; ++i)
        if (tracks[i]->i_type == libvlc_track_video &&
            (tracks[i]->i_id == *track_id || now.isEmpty()))
            now = TracksManager::to_video_track(*tracks[i]).video_dimensions;
    if (tracks)
        vlc().libvlc_media_tracks_release(tracks, count);
    const VideoTrack *described = m_media->video_tracks.find(*track_id);
    if (now.isEmpty() || (described && described->video_dimensions == now))
        return;
    m_logger.debug(QStringLiteral("Picture of track %1 is %2x%3")
                       .arg(*track_id)
                       .arg(now.width())
                       .arg(now.height()));
    VideoTrack track = described ? *described : VideoTrack();
    track.video_dimensions = now;
    m_media->video_tracks.insert(*track_id, track);
    unless_released([&] { notify_video_dimensions_changed(*track_id, now); });
}

void VlcPlayerBase::cb_parse_changed(const libvlc_event_t &event)
{
    m_logger.debug(QStringLiteral("Media parse changed"));
    switch (event.u.media_parsed_changed.new_status) {
    case libvlc_media_parsed_status_skipped:
        m_logger.debug(QStringLiteral("Media parsing skipped"));
        break;
    case libvlc_media_parsed_status_done:
        // The description is built on the player's own thread, by stage 3.
        break;
    case libvlc_media_parsed_status_timeout:
        error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Media parse timeout")));
        return;
    default:
        error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Media parse failed")));
        return;
    }
    if (is_preparse_required())
        unless_released([this] { loopback_load_video_st2_set_media(); });
}

} // namespace tesselo
