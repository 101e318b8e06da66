#pragma once
// The tracks of one loaded media as the program's records, and the translation between the
// media's track ids (the program's) and the media player's own track ids, for switching.

#include "models/media.h"
#include "utils/logging.h"

#include <QMap>
#include <optional>
#include <vlc/vlc.h>

namespace tesselo {

// The longest track text (codec, language, description) that travels to the main process.
inline constexpr int MAX_TRACK_TEXT = 200;
// `media` with every longer track text cut to MAX_TRACK_TEXT characters, ending in an ellipsis:
// a file's titles must not make its description too large for the channel.
Media trim_track_texts(const Media &media);

// Whether a picture of this orientation stands on its side.
bool turns_by_a_quarter(libvlc_video_orient_t orientation);

// The first video track of the media player's media as its demuxer describes it; absent
// without one.
struct VideoTrackFormat
{
    QSize size; // the picture's visible part, in its stored orientation
    unsigned sar_num = 1;
    unsigned sar_den = 1;
    bool is_turned = false; // its file says it stands on its side
};
std::optional<VideoTrackFormat> first_video_track(libvlc_media_player_t *media_player);

class TracksManager final
{
public:
    // Converts the media's track list at once; the list itself is not kept.
    TracksManager(libvlc_media_player_t *media_player, libvlc_media_track_t **tracks,
                  unsigned count, bool is_audio_only);

    // Empty for an audio-only input.
    const TrackMap<VideoTrack> &video_tracks() const { return m_video_tracks; }
    const TrackMap<AudioTrack> &audio_tracks() const { return m_audio_tracks; }
    // Player id to program id, paired by position; built afresh on each call.
    QMap<int, int> tracks_map() const;
    // Absent when no track, or a switched-off one, is playing.
    std::optional<int> current_video_track_id() const;
    std::optional<int> current_audio_track_id() const;
    bool is_video_size_initialized() const;
    // An absent id changes nothing; -1 switches the track off unless the other one is off.
    void set_video_track_id(std::optional<int> track_id);
    void set_audio_track_id(std::optional<int> track_id);

    static VideoTrack to_video_track(const libvlc_media_track_t &track);
    static AudioTrack to_audio_track(const libvlc_media_track_t &track);

private:
    enum class Kind { Video, Audio };
    QList<int> player_ids(Kind kind) const;
    std::optional<int> current_id(Kind kind) const;
    void set_track_id(Kind kind, std::optional<int> track_id);

    libvlc_media_player_t *m_media_player;
    TrackMap<VideoTrack> m_video_tracks;
    TrackMap<AudioTrack> m_audio_tracks;
    Logger m_logger{QStringLiteral("TracksManager")};
};

} // namespace tesselo
