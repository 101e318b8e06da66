#pragma once
// HLS media playlists (RFC 8216) as the stream proxy reads and rewrites them: the tags it keeps,
// a parser that tells a playlist from anything else, and the writer of the rewritten text.

#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tesselo::hls {

// Segments kept from a live playlist: the live edge.
inline constexpr int LIVESTREAM_EDGE = 16;
// The most segments a media playlist may list (a day of 2 s segments is 43,200): each costs a
// rewritten address, so a hostile playlist of tiny lines cannot make a rewrite take the
// process's memory and time.
inline constexpr int MAX_SEGMENTS = 50000;

class PlaylistError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct ByteRange
{
    qint64 length = 0;
    std::optional<qint64> offset;
    bool operator==(const ByteRange &o) const { return length == o.length && offset == o.offset; }
};

struct InitMap
{
    QString uri;
    std::optional<ByteRange> byterange;
    bool operator==(const InitMap &o) const { return uri == o.uri && byterange == o.byterange; }
    bool operator!=(const InitMap &o) const { return !(*this == o); }
};

// An EXT-X-KEY line: its attributes in their order, the URI among them (absent for METHOD=NONE).
struct Key
{
    std::vector<std::pair<QString, QString>> attributes; // values as written, quotes included
    std::optional<QString> uri;
    bool operator==(const Key &o) const { return attributes == o.attributes && uri == o.uri; }
    bool operator!=(const Key &o) const { return !(*this == o); }
};

struct Segment
{
    QString uri;
    double duration = 0;
    QString title;
    bool discontinuity = false;
    std::optional<ByteRange> byterange;
    std::optional<InitMap> map; // the map in force for this segment
    std::optional<Key> key;     // the key in force for this segment
    std::optional<QDateTime> program_date_time;
};

struct MediaPlaylist
{
    std::optional<int> version;
    std::optional<QString> playlist_type;
    std::optional<qint64> media_sequence;
    std::optional<qint64> target_duration;
    std::vector<Segment> segments;
    bool endlist = false;
};

// Relative URIs are resolved against `base` (the playlist's URL cut after its last slash).
// PlaylistError for a text that is no media playlist (no #EXTM3U, a multivariant playlist, bad
// numbers) or lists more than MAX_SEGMENTS segments.
MediaPlaylist parse_media_playlist(const QString &text, const QString &base);

// The rewritten text: lines joined by LF, none after the last. A live playlist (a media sequence
// other than 0 and no end marker) keeps its last LIVESTREAM_EDGE segments; keys and maps are
// written where they change; quoted values lose quotes and line breaks.
QString m3u8_to_str(const MediaPlaylist &playlist);

// A value fit to stand between double quotes in a playlist line.
QString quoted_value(const QString &text);

} // namespace tesselo::hls
