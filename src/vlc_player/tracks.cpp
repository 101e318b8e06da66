/*
 * Turns libVLC's track lists into the program's records and switches tracks by the program's ids.
 * The media and the media player number their tracks separately, so TracksManager keeps the
 * media's ids as keys and pairs them by position with the player's ids whenever it reads or sets
 * the current track. Lists obtained from libVLC here are released here, while the list given to
 * the constructor stays the caller's. The trimming functions work on copies of finished records
 * before they are sent.
 */
#include "vlc_player/tracks.h"

#include "utils/aspect.h"
#include "utils/libvlc.h"

#include <cmath>

namespace tesselo {

namespace {
QString trimmed_text(const QString &text)
{
    // Lengths are in QString's UTF-16 units. With the limit at 200, a text of 200 stays whole, and
    // one of 201 becomes its first 199 units plus the ellipsis, 200 again.
    if (text.size() <= MAX_TRACK_TEXT)
        return text;
    return text.left(MAX_TRACK_TEXT - 1) + QChar(0x2026);
}

void trim_track(MediaTrack &track)
{
    track.codec = trimmed_text(track.codec);
    if (track.language)
        track.language = trimmed_text(*track.language);
    if (track.description)
        track.description = trimmed_text(*track.description);
}
} // namespace

Media trim_track_texts(const Media &media)
{
    Media out = media;
    // The tracks are put back trimmed under their old ids; the loops take the entries by value, so
    // the caller's media keeps its full texts.
    out.video_tracks = {};
    out.audio_tracks = {};
    for (auto [id, track] : media.video_tracks) {
        trim_track(track);
        out.video_tracks.insert(id, std::move(track));
    }
    for (auto [id, track] : media.audio_tracks) {
        trim_track(track);
        out.audio_tracks.insert(id, std::move(track));
    }
    return out;
}

namespace {

std::optional<QString> optional_text(const char *text)
{
    // A null pointer means the file gives no such text and stays absent; an empty string is kept
    // as a present, empty text.
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

void fill_base(MediaTrack &out, const libvlc_media_track_t &track)
{
    out.codec =
        QString::fromUtf8(vlc().libvlc_media_get_codec_description(track.i_type, track.i_codec));
    out.bitrate = int(track.i_bitrate);
    out.language = optional_text(track.psz_language);
    out.description = optional_text(track.psz_description);
}

} // namespace

std::optional<VideoTrackFormat> first_video_track(libvlc_media_player_t *media_player)
{
    std::optional<VideoTrackFormat> found;
    // libVLC hands out a reference of its own here, so the paths past the null check must reach
    // the release at the end. That is why the loop stops through its condition instead of
    // returning from inside.
    libvlc_media_t *media = vlc().libvlc_media_player_get_media(media_player);
    if (!media)
        return found;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = vlc().libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count && !found; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        if (track->i_type != libvlc_track_video || !track->video)
            continue;
        // Copies plain values, so the result outlives the track list released below.
        found = VideoTrackFormat{QSize(int(track->video->i_width), int(track->video->i_height)),
                                 track->video->i_sar_num, track->video->i_sar_den,
                                 turns_by_a_quarter(track->video->i_orientation)};
    }
    if (tracks)
        vlc().libvlc_media_tracks_release(tracks, count);
    vlc().libvlc_media_release(media);
    return found;
}

bool turns_by_a_quarter(libvlc_video_orient_t orientation)
{
    // These four orientations swap rows and columns: a picture stored as 1920x1080 is seen as
    // 1080x1920. The others only mirror it or turn it by 180 degrees, which leaves width and
    // height in place.
    switch (orientation) {
    case libvlc_video_orient_left_top:
    case libvlc_video_orient_left_bottom:
    case libvlc_video_orient_right_top:
    case libvlc_video_orient_right_bottom:
        return true;
    default:
        return false;
    }
}

TracksManager::TracksManager(libvlc_media_player_t *media_player, libvlc_media_track_t **tracks,
                             unsigned count, bool is_audio_only)
    : m_media_player(media_player)
{
    // Tracks of other types, such as subtitles, are dropped. The media player is kept as a bare
    // pointer without a reference of its own, so it must outlive this object.
    for (unsigned i = 0; i < count; ++i) {
        const libvlc_media_track_t &track = *tracks[i];
        if (track.i_type == libvlc_track_video && !is_audio_only)
            m_video_tracks.insert(track.i_id, to_video_track(track));
        else if (track.i_type == libvlc_track_audio)
            m_audio_tracks.insert(track.i_id, to_audio_track(track));
    }
}

VideoTrack TracksManager::to_video_track(const libvlc_media_track_t &track)
{
    VideoTrack out;
    fill_base(out, track);
    if (track.video) {
        // As the viewer sees the track: pixels that are not square, and a file that says the
        // picture stands on its side, change its proportions.
        PictureShape shape;
        shape.coded = QSize(int(track.video->i_width), int(track.video->i_height));
        shape.sar_num = track.video->i_sar_num;
        shape.sar_den = track.video->i_sar_den;
        shape.is_turned = turns_by_a_quarter(track.video->i_orientation);
        out.video_dimensions = shape.displayed();
        const unsigned num = track.video->i_frame_rate_num;
        const unsigned den = track.video->i_frame_rate_den;
        // Rounded to three decimals: 30000/1001 gives 29.97 and 24000/1001 gives 23.976. A zero in
        // either number means the rate is unknown, and fps keeps its default.
        if (num != 0 && den != 0)
            out.fps = std::round(double(num) / double(den) * 1000.0) / 1000.0;
    }
    return out;
}

AudioTrack TracksManager::to_audio_track(const libvlc_media_track_t &track)
{
    AudioTrack out;
    fill_base(out, track);
    if (track.audio) {
        out.channels = int(track.audio->i_channels);
        out.rate = int(track.audio->i_rate);
    }
    return out;
}

QList<int> TracksManager::player_ids(Kind kind) const
{
    QList<int> ids;
    libvlc_track_description_t *list =
        kind == Kind::Video ? vlc().libvlc_video_get_track_description(m_media_player)
                            : vlc().libvlc_audio_get_track_description(m_media_player);
    // The first entry is libVLC's "Disable".
    for (libvlc_track_description_t *d = list ? list->p_next : nullptr; d; d = d->p_next)
        ids << d->i_id;
    // Released from its head, the skipped first entry included; a null list leaves the result
    // empty.
    if (list)
        vlc().libvlc_track_description_list_release(list);
    return ids;
}

QMap<int, int> TracksManager::tracks_map() const
{
    // Player ids 5 and 7 against program ids 1 and 2 give 5 to 1 and 7 to 2. This holds only while
    // both lists name the tracks in the same order; entries beyond the shorter list get no pair.
    // Video and audio share the one map, so it relies on player ids that differ between the two
    // kinds.
    QMap<int, int> map;
    const auto pair = [&](const QList<int> &player, const QVector<int> &program) {
        for (int i = 0; i < player.size() && i < program.size(); ++i)
            map.insert(player.at(i), program.at(i));
    };
    pair(player_ids(Kind::Video), m_video_tracks.keys());
    pair(player_ids(Kind::Audio), m_audio_tracks.keys());
    return map;
}

std::optional<int> TracksManager::current_id(Kind kind) const
{
    const int player_id = kind == Kind::Video ? vlc().libvlc_video_get_track(m_media_player)
                                              : vlc().libvlc_audio_get_track(m_media_player);
    // A switched-off track reports -1, which never enters the map because player_ids skips the
    // "Disable" entry, so the lookup fails and the id is absent.
    const QMap<int, int> map = tracks_map();
    const auto it = map.constFind(player_id);
    if (it == map.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<int> TracksManager::current_video_track_id() const
{
    return current_id(Kind::Video);
}

std::optional<int> TracksManager::current_audio_track_id() const
{
    return current_id(Kind::Audio);
}

bool TracksManager::is_video_size_initialized() const
{
    if (m_video_tracks.isEmpty())
        return false;
    // The call returns 0 on success. A size that is still zero counts as not initialized.
    unsigned width = 0;
    unsigned height = 0;
    if (vlc().libvlc_video_get_size(m_media_player, 0, &width, &height) != 0)
        return false;
    return width != 0 && height != 0;
}

void TracksManager::set_video_track_id(std::optional<int> track_id)
{
    set_track_id(Kind::Video, track_id);
}

void TracksManager::set_audio_track_id(std::optional<int> track_id)
{
    set_track_id(Kind::Audio, track_id);
}

void TracksManager::set_track_id(Kind kind, std::optional<int> track_id)
{
    if (!track_id)
        return;
    int real_id = DISABLED_TRACK;
    if (*track_id != DISABLED_TRACK) {
        const QMap<int, int> map = tracks_map();
        // Looks the map up backwards, from program id to player id: with 5 to 1 and 7 to 2, asking
        // for 2 selects 7. An id without a partner changes nothing.
        const QList<int> player = map.keys(*track_id);
        if (player.isEmpty())
            return;
        real_id = player.first();
    }
    const Kind other = kind == Kind::Video ? Kind::Audio : Kind::Video;
    // The other kind's id is also absent when the media has no such track, so the only track of a
    // media cannot be switched off.
    if (real_id == DISABLED_TRACK && is_no_track(current_id(other))) {
        m_logger.warning(QStringLiteral("Cannot disable both audio & video tracks"));
        return;
    }
    const QString name = kind == Kind::Video ? QStringLiteral("video") : QStringLiteral("audio");
    // Logs the program's id first, then the player's id in brackets.
    m_logger.debug(QStringLiteral("Set %1 track %2 [%3]").arg(name).arg(*track_id).arg(real_id));
    if (kind == Kind::Video)
        vlc().libvlc_video_set_track(m_media_player, real_id);
    else
        vlc().libvlc_audio_set_track(m_media_player, real_id);
}

} // namespace tesselo
