#pragma once
// The plain records that travel between a video block and its player: what to load
// (MediaInput) and what was loaded (Media with its VideoTrack and AudioTrack records).
// Every record encodes to ordered JSON and back whole, so it can cross a process boundary.

#include "models/video.h"
#include "utils/json.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVector>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tesselo {

// The track id that means "track switched off".
inline constexpr int DISABLED_TRACK = -1;
// NO_TRACK = {absent, -1}: ids that mean no track is playing.
inline bool is_no_track(const std::optional<int> &track_id)
{
    return !track_id || *track_id == DISABLED_TRACK;
}

// Raised when a video that should start paused is not paused once playback is up.
class NotPausedError : public std::runtime_error
{
public:
    NotPausedError()
        : std::runtime_error("Video is not paused")
    {}
    using std::runtime_error::runtime_error;
};

// The English name of a track's language from its ISO 639 code ("eng", "ger", "fr"); empty for
// "und" and any code that names no language.
QString track_language_name(const QString &code);

struct MediaTrack
{
    QString codec;   // libVLC's human-readable codec description
    int bitrate = 0; // bits per second, 0 when missing
    std::optional<QString> language;
    std::optional<QString> description;

    virtual ~MediaTrack() = default;
    // "codec, 4096 kbps" (each part only when known)
    virtual QString codec_info() const;
    // codec_info, then "language (description)", or either of them alone; the language by its
    // name, left out when its code names none ("und")
    QString info() const;

protected:
    bool base_equal(const MediaTrack &o) const;
    void write_base(json::Object &o) const;
    bool read_base(const QJsonObject &obj);
};

struct VideoTrack final : MediaTrack
{
    QSize video_dimensions{0, 0}; // width and height in pixels
    std::optional<double> fps;    // to 3 decimal places; absent when unknown

    QString codec_info() const override;
    bool operator==(const VideoTrack &o) const;
    bool operator!=(const VideoTrack &o) const { return !(*this == o); }

    json::Value to_json() const;
    static std::optional<VideoTrack> from_json(const QJsonObject &obj);
};

struct AudioTrack final : MediaTrack
{
    int channels = 0;
    int rate = 0; // samples per second

    QString codec_info() const override;
    bool operator==(const AudioTrack &o) const;
    bool operator!=(const AudioTrack &o) const { return !(*this == o); }

    json::Value to_json() const;
    static std::optional<AudioTrack> from_json(const QJsonObject &obj);
};

// Tracks by program track id, kept in the order libVLC lists them (not sorted by id).
template <class T> class TrackMap
{
public:
    using Entry = std::pair<int, T>;

    // Replaces the track of an id already present, in place.
    void insert(int id, T track)
    {
        for (auto &e : m_entries)
            if (e.first == id) {
                e.second = std::move(track);
                return;
            }
        m_entries.push_back({id, std::move(track)});
    }
    const T *find(int id) const
    {
        for (const auto &e : m_entries)
            if (e.first == id)
                return &e.second;
        return nullptr;
    }
    bool contains(int id) const { return find(id) != nullptr; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return m_entries.size(); }
    QVector<int> keys() const
    {
        QVector<int> k;
        for (const auto &e : m_entries)
            k << e.first;
        return k;
    }
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }
    bool operator==(const TrackMap &o) const { return m_entries == o.m_entries; }
    bool operator!=(const TrackMap &o) const { return !(*this == o); }

private:
    QVector<Entry> m_entries;
};

struct Media
{
    qint64 length = 0; // milliseconds; -1 for a live stream
    TrackMap<VideoTrack> video_tracks;
    TrackMap<AudioTrack> audio_tracks;
    std::optional<int> cur_audio_track_id; // -1 when switched off
    std::optional<int> cur_video_track_id; // -1 when switched off

    bool is_live() const { return length == -1; }
    bool is_audio_only() const
    {
        return video_tracks.isEmpty() || cur_video_track_id == DISABLED_TRACK;
    }
    // nullptr when the current id is absent, -1 or unknown.
    const VideoTrack *cur_video_track() const;
    const AudioTrack *cur_audio_track() const;

    bool operator==(const Media &o) const;
    bool operator!=(const Media &o) const { return !(*this == o); }

    // {"length": .., "video_tracks": [[id, {..}], ..], "audio_tracks": [..],
    //  "cur_audio_track_id": .., "cur_video_track_id": ..}
    json::Value to_json() const;
    static std::optional<Media> from_json(const QJsonObject &obj);
    // UTF-8 JSON text of to_json(); decode() gives nullopt for anything it cannot read.
    QByteArray encode() const;
    static std::optional<Media> decode(const QByteArray &data);
};

struct MediaInput
{
    QString uri;                  // local path or URL (a stream or proxy URL for resolved videos)
    bool is_live = false;         // the player may set it once the length turns out missing
    bool is_audio_only = false;   // the chosen stream has no picture
    QSize size;                   // the cell size in pixels; updated on resizes while loading
    Video video;                  // the video's record with its initial state
    std::optional<qint64> length; // filled in by the player once known

    // The start time, computed on the first read and cached: a random point of the loop when
    // the source is not live, the position is 0 and random start is on; else the position.
    // Throws std::logic_error("Length is not set") when a random point is due without length.
    qint64 initial_time();
    // Replaces the cached value (the first time a live stream reports).
    void set_initial_time(qint64 ms) { m_initial_time = ms; }
    // The cached value, nullopt before the first read or write.
    std::optional<qint64> cached_initial_time() const { return m_initial_time; }

    bool operator==(const MediaInput &o) const;
    bool operator!=(const MediaInput &o) const { return !(*this == o); }

    // {"uri", "is_live", "is_audio_only", "size": [w, h], "video": {every member},
    //  "length", "initial_time"}; the video is read back as trusted (no file or range checks:
    //  the block keeps its record in range and the file may sit behind a proxy URL).
    json::Value to_json() const;
    static std::optional<MediaInput> from_json(const QJsonObject &obj);
    QByteArray encode() const;
    static std::optional<MediaInput> decode(const QByteArray &data);

private:
    std::optional<qint64> m_initial_time;
};

// A uniformly random whole millisecond of the loop [loop_start, loop_end], both ends included;
// an absent or 0 start means 0, an absent or 0 end means the length. Both ends are clamped to
// [0, length] first; an empty or inverted range (start at or after the end) gives the start.
qint64 random_loop_point(std::optional<qint64> loop_start, std::optional<qint64> loop_end,
                         qint64 length);

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::MediaInput)
Q_DECLARE_METATYPE(tesselo::Media)
