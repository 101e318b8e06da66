// Lifecycle and the four loading stages of a player.
#include "vlc_player/player_base.h"

#include "params/env.h"
#include "utils/libvlc.h"
#include "utils/log_mask.h"
#include "utils/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tesselo {

namespace {
// An MP4, MOV or 3GP file (its first box is "ftyp") that ends inside a box or has no "moov",
// the index without which nothing in it can be played: what a copy or a recording cut short
// leaves behind.
bool is_damaged_iso_media(const QString &path)
{
    // Walks the top-level boxes by their sizes without reading their contents. A file that cannot
    // be opened, or whose first box is not "ftyp", gives false, as nothing can be said about it
    // here.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // Big-endian 32-bit read. The cast through quint8 keeps a byte of 0x80 or more from being
    // sign-extended, and the quint64 result can be shifted up by 32 below.
    const auto be32 = [](const QByteArray &b, int at) {
        return quint64(quint8(b[at])) << 24 | quint64(quint8(b[at + 1])) << 16 |
               quint64(quint8(b[at + 2])) << 8 | quint64(quint8(b[at + 3]));
    };
    bool has_index = false;
    qint64 at = 0;
    for (int boxes = 0; at < size && boxes < 100000; ++boxes) {
        if (!file.seek(at))
            return false;
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return true; // cut inside a box header
        // A box starts with a 4-byte size, header included, and a 4-byte type. Size 1 means that
        // the real size is in the 8 bytes after the type.
        quint64 box = be32(head, 0);
        const QByteArray type = head.mid(4, 4);
        if (boxes == 0 && type != "ftyp")
            return false;
        if (box == 1) {
            if (head.size() < 16)
                return true;
            box = be32(head, 8) << 32 | be32(head, 12);
        } else if (box == 0) {
            box = quint64(size - at); // up to the end of the file
        }
        // No box is smaller than its 8-byte header, and a 0 read from the 64-bit field would keep
        // the walk from advancing.
        if (box < 8)
            return true;
        if (type == "moov")
            has_index = true;
        // In a file of 1000 bytes, a 32-byte "ftyp" followed by an "mdat" that claims 5000 gives
        // 5000 > 968, so the file is cut short. The test also keeps the size within qint64 for the
        // addition below.
        if (box > quint64(size - at))
            return true; // the file ends inside this box
        at += qint64(box);
    }
    return !has_index;
}
} // namespace

// Relies on AudioChannelMode being declared in libVLC's own order; moving an enumerator would
// silently select another channel mode.
int VlcPlayerBase::audio_channel_number(AudioChannelMode mode)
{
    // UNSET 0, STEREO 1, RSTEREO 2, LEFT 3, RIGHT 4, DOLBYS 5, HEADPHONES 6, MONO 7
    return enum_index(mode);
}

bool VlcPlayerBase::is_url(const QString &location)
{
    static const QRegularExpression scheme(QStringLiteral("^[a-z]+://"));
    return scheme.match(location).hasMatch();
}

VlcPlayerBase::VlcPlayerBase(libvlc_instance_t *instance, const QString &class_name)
    : m_instance(instance)
    , m_logger(class_name)
{
    // The waiter first, so its flags are set before the player's own callbacks run.
    m_event_waiter.subscribe(m_event_manager);
    // A call through the member pointer still dispatches virtually, so a subclass's override of a
    // cb_ method is the one that runs. The lambdas hold a bare this, so events must be detached
    // before the player goes.
    const auto bind = [this](void (VlcPlayerBase::*cb)(const libvlc_event_t &)) {
        return [this, cb](const libvlc_event_t &e) { (this->*cb)(e); };
    };
    m_event_manager.subscribe(event_names::playing, bind(&VlcPlayerBase::cb_playing));
    m_event_manager.subscribe(event_names::paused, bind(&VlcPlayerBase::cb_paused));
    m_event_manager.subscribe(event_names::stopped, bind(&VlcPlayerBase::cb_stopped));
    m_event_manager.subscribe(event_names::end_reached, bind(&VlcPlayerBase::cb_end_reached));
    m_event_manager.subscribe(event_names::encountered_error, bind(&VlcPlayerBase::cb_error));
    m_event_manager.subscribe(event_names::time_changed, bind(&VlcPlayerBase::cb_time_changed));
    m_event_manager.subscribe(event_names::media_parsed_changed,
                              bind(&VlcPlayerBase::cb_parse_changed));
    m_event_manager.subscribe(event_names::buffering, bind(&VlcPlayerBase::cb_buffering));
}

VlcPlayerBase::~VlcPlayerBase()
{
    // The subclass part is already destroyed here, and with it the notify_ and loopback_ hooks. A
    // subclass whose callbacks may still arrive has to run cleanup() before its own destruction
    // ends; this call then finds nothing left to release.
    VlcPlayerBase::cleanup();
}

void VlcPlayerBase::unless_released(const std::function<void()> &fn)
{
    // The mutex is not recursive: fn, and with it the hooks it calls, must not come back into
    // unless_released() or error() on the same thread. A loopback hook therefore has to queue the
    // stage for the owner's loop instead of running it directly.
    std::lock_guard lock(m_report_mutex);
    if (!m_released)
        fn();
}

int VlcPlayerBase::init_time_left() const
{
    if (m_init_timeout == 0 || !m_init_start)
        return 0;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - *m_init_start).count();
    // Cut to whole seconds: with a time-out of 30 and 12.4 s gone, 17.6 becomes 17, and the last
    // fraction of a second already counts as 0.
    return std::max(0, int(double(m_init_timeout) - elapsed));
}

void VlcPlayerBase::error(const QString &message)
{
    // The search for a cause can block on a name lookup and connection attempts, so it runs before
    // the report lock is taken. Once loading has ended, the message goes out unchanged.
    const QString text = m_is_video_initialized.load() ? message : with_cause(message);
    unless_released([&] {
        // The log keeps the original message beside the cause, as in "Empty file (Buffering
        // timeout)"; the hook gets the cause alone.
        m_logger.error(text == message ? message : QStringLiteral("%1 (%2)").arg(text, message));
        notify_error(text);
    });
}

QString VlcPlayerBase::with_cause(const QString &message)
{
    // error() can run on a waiter's thread while the loop thread loads another input, so the
    // address is copied under its mutex and the slow checks use the copy.
    QString uri;
    {
        std::lock_guard lock(m_input_uri_mutex);
        uri = m_input_uri;
    }
    if (uri.isEmpty())
        return message;
    const QString cause = failure_cause(uri);
    if (!cause.isEmpty())
        return cause;
    // A readable file whose content is known to be something else, such as text.
    if (!is_url(uri)) {
        // MatchContent ignores the file name, so a text file named a.mp4 is still found out. Qt
        // answers application/octet-stream for content it cannot identify, which proves nothing
        // and is let through.
        const QString type =
            QMimeDatabase().mimeTypeForFile(uri, QMimeDatabase::MatchContent).name();
        const bool media_like = type.startsWith(QLatin1String("video/")) ||
                                type.startsWith(QLatin1String("audio/")) ||
                                type == QLatin1String("application/octet-stream");
        if (!media_like)
            return QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Not a media file"));
        // The input ended before any picture: the file itself is the cause.
        if (message == QLatin1String("Video stopped before initialization"))
            return is_damaged_iso_media(uri)
                       ? QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Damaged file"))
                       : QStringLiteral(
                             QT_TRANSLATE_NOOP("Video Error", "Unknown or unsupported format"));
    }
    return message;
}

QString VlcPlayerBase::failure_cause(const QString &location)
{
    // The order matters: a missing file is also unreadable and has size 0, so the broadest cause
    // is tested first.
    if (!is_url(location)) {
        const QFileInfo file(location);
        if (!file.exists())
            return QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "File not found"));
        if (!file.isReadable())
            return QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "File not readable"));
        if (file.isFile() && file.size() == 0)
            return QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Empty file"));
        return {};
    }
    const QUrl url(location);
    static const QHash<QString, int> default_ports{{QStringLiteral("http"), 80},
                                                   {QStringLiteral("https"), 443},
                                                   {QStringLiteral("rtsp"), 554},
                                                   {QStringLiteral("rtmp"), 1935}};
    const int port = url.port(default_ports.value(url.scheme(), -1));
    if (url.host().isEmpty() || port <= 0)
        return {};
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(url.host().toUtf8().constData(), QByteArray::number(port).constData(), &hints,
                      &found) != 0)
        return QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Host not found"));
    bool refused = found != nullptr;
    for (addrinfo *a = found; a && refused; a = a->ai_next) {
        // Non-blocking, so that connect() cannot hang for the system's own time-out; poll() below
        // limits the wait to 500 ms an address.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            // Only a quick, certain answer counts; a slow network says nothing here.
            if (::poll(&p, 1, 500) == 1) {
                // A failed attempt also makes the socket writable, and SO_ERROR tells it from a
                // success. The code goes into errno so that one test below serves both an
                // immediate and a delayed refusal.
                int err = 0;
                socklen_t len = sizeof(err);
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                rc = err == 0 ? 0 : -1;
                errno = err;
            } else {
                errno = ETIMEDOUT;
            }
        }
        refused = rc != 0 && errno == ECONNREFUSED;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return refused ? QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Connection refused"))
                   : QString();
}

void VlcPlayerBase::set_timer(std::unique_ptr<AsyncTimer> &slot, std::unique_ptr<AsyncTimer> timer)
{
    std::unique_ptr<AsyncTimer> old;
    {
        std::lock_guard lock(m_timer_mutex);
        old = std::exchange(slot, std::move(timer));
    }
    // Destroyed outside the lock: its callback may be waiting for it.
}

void VlcPlayerBase::init_player()
{
    // A second call does nothing while the list player exists. After a failed creation the pointer
    // is still null, so a later call tries again.
    if (m_list_player)
        return;
    m_list_player = vlc().libvlc_media_list_player_new(m_instance);
    if (!m_list_player)
        throw std::runtime_error("VLC failed to create a media list player");
    // Stage 2 gives the player a list of one media, so repeating the item loops the video.
    vlc().libvlc_media_list_player_set_playback_mode(m_list_player, libvlc_playback_mode_repeat);
    // This call hands out a reference of its own, so cleanup() has to release the media player as
    // well as the list player.
    m_media_player = vlc().libvlc_media_list_player_get_media_player(m_list_player);
    vlc().libvlc_audio_set_mute(m_media_player, true);
    vlc().libvlc_video_set_mouse_input(m_media_player, false);
    vlc().libvlc_video_set_key_input(m_media_player, false);
    m_event_manager.attach_to_media_player(m_media_player);
}

void VlcPlayerBase::release_input_media()
{
    // The exchange hides the media from the event threads before its reference goes, and leaves
    // nothing for a second release to find.
    if (libvlc_media_t *media = m_input_media.exchange(nullptr)) {
        m_event_manager.detach_from_media(media);
        vlc().libvlc_media_release(media);
    }
}

void VlcPlayerBase::load_video(const MediaInput &media_input)
{
    if (!m_media_player)
        return;
    // One time-out covers the whole load: the later stages wait for what init_time_left() counts
    // from this moment.
    m_init_timeout = Settings().sync_get(keys::player_video_init_timeout);
    m_init_start = std::chrono::steady_clock::now();
    m_time_retries = 0;
    m_media_input = media_input;
    {
        std::lock_guard lock(m_input_uri_mutex);
        m_input_uri = media_input.uri;
    }
    // Clears what the previous load left. Stages 2 to 4 return at once while
    // m_is_video_initialized is set, and build_media_description() does so while m_media is
    // filled, so a stale value would stall the new load.
    m_media.reset();
    m_tracks.reset();
    m_is_video_initialized = false;
    m_is_length_unknown = false;
    m_next_dimensions_check = 0;
    m_input_is_live = media_input.is_live;
    m_live_first_time = 0;
    m_logger.info(QStringLiteral("Loading %1").arg(mask_url(media_input.uri)));

    libvlc_media_parse_flag_t parse_mode;
    int parse_timeout;
    libvlc_media_t *media;
    if (is_url(media_input.uri)) {
        m_logger.debug(QStringLiteral("Loading URL"));
        parse_mode = libvlc_media_parse_network;
        parse_timeout = NETWORK_PARSE_TIMEOUT_MS;
        media = vlc().libvlc_media_new_location(m_instance, media_input.uri.toUtf8().constData());
    } else {
        m_logger.debug(QStringLiteral("Loading local file"));
        parse_mode = libvlc_media_parse_local;
        parse_timeout = -1;
        media =
            vlc().libvlc_media_new_path(m_instance, QFile::encodeName(media_input.uri).constData());
    }
    if (!media) {
        error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Failed to load media")));
        return;
    }
    release_input_media(); // a player that loads again lets go of its previous media
    // Attached before parsing starts, so that a parse which ends quickly is not missed.
    // m_input_media takes over the reference that came with the media's creation.
    m_event_manager.attach_to_media(media);
    m_input_media = media;

    // A live input gets no ":start-paused"; set_initial_state() takes a snapshot of it and stops
    // the player instead.
    QStringList options = m_media_options;
    if (!media_input.is_live && media_input.video.is_paused)
        options << QStringLiteral(":start-paused");
    if (media_input.is_audio_only)
        options << QStringLiteral(":no-video");
    for (const QString &option : options)
        vlc().libvlc_media_add_option(media, option.toUtf8().constData());

    // Parsing is asynchronous, so with it this method returns before the tracks are known. Without
    // it, stage 2 is asked for right away.
    if (is_preparse_required()) {
        vlc().libvlc_media_parse_with_options(media, parse_mode, parse_timeout);
        unless_released([&] {
            notify_update_status(QStringLiteral(QT_TRANSLATE_NOOP("Video Status", "Parsing media")),
                                 0);
        });
    } else {
        unless_released([&] { loopback_load_video_st2_set_media(); });
    }
}

void VlcPlayerBase::load_video_st2_set_media()
{
    libvlc_media_t *media = m_input_media.load();
    // A loopback arrives later on the loop, when the load may have ended or the player may be
    // gone; such a late call is dropped.
    if (!m_media_player || !media || m_is_video_initialized)
        return;
    m_logger.debug(QStringLiteral("Setting parsed media to player and waiting for buffering"));
    libvlc_media_list_t *list = vlc().libvlc_media_list_new(m_instance);
    vlc().libvlc_media_list_add_media(list, media);
    vlc().libvlc_media_list_player_set_media_list(m_list_player, list);
    vlc().libvlc_media_list_release(list); // the list player holds it now
    // Armed before playback starts, or the buffering event could pass unseen.
    m_event_waiter.async_wait_for(
        event_names::buffering,
        [this] { unless_released([this] { loopback_load_video_st3_extract_media_track(); }); },
        [this] { error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Buffering timeout"))); },
        init_time_left());
    before_play();
    vlc().libvlc_media_list_player_play_item_at_index(m_list_player, 0);
}

void VlcPlayerBase::load_video_st3_extract_media_track()
{
    if (!m_media_player || !m_media_input || m_is_video_initialized)
        return;
    unless_released([&] {
        notify_update_status(
            QStringLiteral(QT_TRANSLATE_NOOP("Video Status", "Preparing video output")), 0);
    });
    m_logger.debug(QStringLiteral("Extracting media track"));
    build_media_description();
    // Still empty when tracks, a required picture size or the length are missing; stage 3 then
    // runs again after 0.1 s until the load's time is used up.
    if (!m_media) {
        if (init_time_left() == 0) {
            error(QStringLiteral(
                QT_TRANSLATE_NOOP("Video Error", "Timed out to extract media track")));
            return;
        }
        m_logger.debug(QStringLiteral("No media track yet, waiting..."));
        // The timer fires off the loop thread, while m_media and m_tracks belong to the loop
        // thread, so it asks for the stage through the loopback instead of calling it.
        set_timer(m_media_track_timer, async_wait(MEDIA_EXTRACT_RETRY_TIME, [this] {
                      unless_released([this] { loopback_load_video_st3_extract_media_track(); });
                  }));
        return;
    }
    unless_released([&] { loopback_load_video_st4_loaded(); });
}

void VlcPlayerBase::build_media_description()
{
    libvlc_media_t *media = m_input_media.load();
    if (m_media || !media)
        return;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = vlc().libvlc_media_tracks_get(media, &tracks);
    if (count == 0) {
        if (tracks)
            vlc().libvlc_media_tracks_release(tracks, count);
        m_logger.debug(QStringLiteral("No media tracks found"));
        return;
    }
    MediaInput &input = *m_media_input;
    // Rebuilt at each attempt that finds tracks, since libVLC may know more by then. The array is
    // released right after, so the manager must not keep pointers into it.
    m_tracks = std::make_unique<TracksManager>(m_media_player, tracks, count, input.is_audio_only);
    vlc().libvlc_media_tracks_release(tracks, count);
    if (!m_tracks->is_video_size_initialized()) {
        m_logger.debug(QStringLiteral("Video size is not initialized yet"));
        if (is_video_size_required())
            return;
    }
    // From here -1 means no length, 0 a local file whose length is not known yet, and a positive
    // value milliseconds. libVLC's own 0 is turned into -1 so that one test covers both.
    qint64 length = -1;
    if (!input.is_live) {
        length = vlc().libvlc_media_get_duration(media);
        if (length == 0)
            length = -1;
    }
    if (!input.is_live && length == -1) {
        // Ten attempts return here, 0.1 s apart, so about a second passes before the eleventh goes
        // on without a duration.
        if (m_time_retries < TRACK_TIME_RETRIES) {
            ++m_time_retries;
            m_logger.debug(QStringLiteral("Video time not initialized yet, attempt %1...")
                               .arg(m_time_retries));
            return;
        }
        // A local file is never live: playback has started, so the demuxer may know by now;
        // otherwise the length stays unknown (0) until a time report finds it.
        if (!is_url(input.uri)) {
            length = vlc().libvlc_media_player_get_length(m_media_player);
            if (length <= 0) {
                m_logger.debug(QStringLiteral("Media length is not known yet"));
                length = 0;
                m_is_length_unknown = true;
            }
        } else {
            m_logger.debug(QStringLiteral("Failed to initialize video time, probably live"));
        }
    }
    m_tracks->set_video_track_id(input.video.video_track_id);
    m_tracks->set_audio_track_id(input.video.audio_track_id);
    Media description;
    description.length = length;
    description.video_tracks = m_tracks->video_tracks();
    description.audio_tracks = m_tracks->audio_tracks();
    description.cur_video_track_id = m_tracks->current_video_track_id();
    description.cur_audio_track_id = m_tracks->current_audio_track_id();
    // Reached by a URL that still has no length. The record and the atomic copy change together,
    // because the event threads read the copy.
    if (length == -1 && !input.is_live) {
        m_logger.debug(QStringLiteral("Media length is not known, probably live stream"));
        input.is_live = true;
        m_input_is_live = true;
    }
    input.length = length;
    // Filled last: a set m_media is what lets stage 3 go on and keeps this method from running
    // again.
    m_media = description;
}

void VlcPlayerBase::load_video_st4_loaded()
{
    if (!m_media_player || !m_media || m_is_video_initialized)
        return;
    m_logger.debug(QStringLiteral("Load finished"));
    // On false the error has already been reported, so nothing more is sent and the player stays
    // uninitialized.
    if (!set_initial_state())
        return;
    MediaInput &input = *m_media_input;
    // 0 means that no first time was recorded since load_video() reset it; the record's own
    // initial time then stands.
    if (input.is_live && m_live_first_time.load() > 0)
        input.set_initial_time(m_live_first_time.load());
    const qint64 initial_time = input.initial_time();
    unless_released([&] {
        // Under the report lock: a time report that sees the flag waits for these three.
        m_is_video_initialized = true;
        // The description goes first, so that the pause state and the time reach a receiver that
        // already knows the media.
        notify_load_video_done(*m_media);
        notify_playback_status_changed(m_paused.load());
        notify_time_changed(initial_time, 0);
    });
    // After the description went out: it names the video track the record asked for.
    apply_video_suspension();
}

bool VlcPlayerBase::set_initial_state()
{
    m_logger.debug(QStringLiteral("Ensuring initial state"));
    MediaInput &input = *m_media_input;
    const Video &video = input.video;
    const bool is_macos = env().IS_MACOS;
    // The waits below share the load's one time-out: with 30 s allowed and 12 s gone, the first
    // may last 18 s. Running out throws WaitTimeout, which ends here as an error report and false.
    try {
        if (!input.is_live && video.is_paused) {
            // ":start-paused" from load_video() should have taken effect by now. In another state
            // the load fails, rather than let a video recorded as paused play on.
            if (vlc().libvlc_media_player_get_state(m_media_player) != libvlc_Paused)
                throw NotPausedError();
        } else if (input.is_live && video.is_paused) {
            // The picture has to be taken first, as a stopped player has none to give.
            snapshot(QString());
            m_event_waiter.waiting_for(event_names::stopped, init_time_left(),
                                       [this] { vlc().libvlc_media_player_stop(m_media_player); });
        }
        m_paused = video.is_paused;

        if (!m_media->is_audio_only()) {
            if (!is_macos && !video.is_paused)
                m_event_waiter.wait_for(event_names::vout, init_time_left());
            adjust_view(input.size, video.aspect_mode, video.scale, video.crop);
        }

        if (!input.is_live) {
            const qint64 initial_time = input.initial_time();
            // A playing file that starts at 0 is already in place and skips the seek; a paused one
            // seeks even to 0.
            if (m_paused.load() || initial_time > 0) {
                if (is_macos) {
                    vlc().libvlc_media_player_set_time(m_media_player, initial_time);
                } else {
                    // Seeking makes libVLC buffer again, so this wait ends once data for the new
                    // position arrives. On macOS the seek is sent without waiting for its effect.
                    m_event_waiter.waiting_for(event_names::buffering, init_time_left(), [&] {
                        vlc().libvlc_media_player_set_time(m_media_player, initial_time);
                    });
                    if (!m_media->is_audio_only())
                        m_event_waiter.wait_for(event_names::vout, init_time_left());
                }
            }
        }
    } catch (const WaitTimeout &) {
        error(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Timed out setting initial state")));
        return false;
    } catch (const NotPausedError &) {
        error(
            QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Video failed to initialize paused")));
        return false;
    }
    return true;
}

void VlcPlayerBase::cleanup()
{
    m_is_video_initialized = false;
    {
        // Taking the lock waits for a report in progress; later ones see the flag and are dropped.
        // cleanup() must therefore not be called from inside a notify_ or loopback_ hook.
        std::lock_guard lock(m_report_mutex);
        m_released = true;
    }
    // Timers and pending waits are ended while the players still exist, since their callbacks
    // reach into this object.
    set_timer(m_media_track_timer, nullptr);
    set_timer(m_unpause_timer, nullptr);
    m_event_waiter.abort();
    // Detaching waits for any callback still running; after it none can start.
    m_event_manager.detach_all();
    // The exchange leaves null behind, so a second cleanup(), such as the destructor's, releases
    // nothing twice.
    if (libvlc_media_list_player_t *list_player = std::exchange(m_list_player, nullptr)) {
        m_logger.debug(QStringLiteral("Releasing playlist player"));
        vlc().libvlc_media_list_player_release(list_player);
        m_logger.debug(QStringLiteral("Playlist player released"));
    }
    if (libvlc_media_player_t *media_player = std::exchange(m_media_player, nullptr)) {
        m_logger.debug(QStringLiteral("Releasing player"));
        vlc().libvlc_media_player_release(media_player);
        m_logger.debug(QStringLiteral("Player released"));
    }
    // Unlike release_input_media(), this needs no detach_from_media() after detach_all(). Event
    // threads read the pointer, so the release has to come after the detaching.
    if (libvlc_media_t *media = m_input_media.exchange(nullptr))
        vlc().libvlc_media_release(media);
    m_tracks.reset();
}

} // namespace tesselo
