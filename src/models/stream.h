#pragma once
// The streams a web address resolves into: one video in several named qualities, each with the
// URL to play, how it reaches the engine and the HTTP session it needs; and the rule that turns
// a stored quality code ("best", "720p", a stream name) into one of them.

#include <QMap>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tesselo {

// How a stream reaches the engine.
namespace stream_protocol {
inline const QString DIRECT = QStringLiteral("direct");       // the URL itself
inline const QString HTTP = QStringLiteral("http");           // relayed with the session headers
inline const QString HLS_PROXY = QStringLiteral("hls_proxy"); // playlist rewritten by the proxy
inline const QString HLS = QStringLiteral("hls");             // live HLS read by the live extractor
} // namespace stream_protocol

// Header name to value. A map ordered by name, so equality and hash ignore insertion order.
using HashableDict = QMap<QString, QString>;

// A hash over the value that equal values share within one run (the proxy derives its ids from
// it); not stable across versions.
qint64 value_hash(const HashableDict &dict);

// The leading decimal digits of a text as a number ("720p60" gives 720, a stream's lines);
// absent when it does not begin with a digit.
std::optional<qint64> leading_number(const QString &text);

struct StreamSessionOpts
{
    QString service; // resolver tag, "-", the extractor's plugin or site module
    std::optional<HashableDict> session_headers;

    bool operator==(const StreamSessionOpts &o) const
    {
        return service == o.service && session_headers == o.session_headers;
    }
    bool operator!=(const StreamSessionOpts &o) const { return !(*this == o); }
    qint64 value_hash() const;
};

class Streams;

struct Stream
{
    QString url;
    QString protocol;
    bool is_audio_only = false;
    std::optional<StreamSessionOpts> session; // absent only on a URL played directly
    // Separate audio renditions of a video-only HLS stream; null when there are none.
    std::shared_ptr<const Streams> audio_tracks;
    // A live stream read by the live client starts at the live edge instead of the start of the
    // playlist's window (not part of what makes two streams the same).
    bool start_at_live_edge = false;

    bool has_audio_tracks() const;
    // The same stream without its audio group.
    Stream without_audio_tracks() const;
    bool operator==(const Stream &o) const;
    bool operator!=(const Stream &o) const { return !(*this == o); }
    qint64 value_hash() const;
};

// Named streams in quality order: among the video entries and among the audio-only entries the
// first is the worst and the last the best. Nothing re-sorts them.
class Streams
{
public:
    using Entry = std::pair<QString, Stream>;

    Streams() = default;
    explicit Streams(std::vector<Entry> entries);

    // Replaces the stream of a name already present in place; appends a new name.
    void set(const QString &name, const Stream &stream);
    bool contains(const QString &name) const;
    const Stream &at(const QString &name) const; // std::out_of_range for an unknown name
    int size() const { return int(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    const std::vector<Entry> &entries() const { return m_entries; }
    std::vector<QString> names() const;
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto rbegin() const { return m_entries.rbegin(); }
    auto rend() const { return m_entries.rend(); }

    std::vector<Entry> video_streams() const;
    std::vector<Entry> audio_only_streams() const;
    std::optional<Entry> best_audio_only() const;
    std::optional<Entry> worst_audio_only() const;
    std::optional<Entry> best() const;
    std::optional<Entry> worst() const;
    // The entry chosen for a quality code: a standard code, a stream name, or a resolution code.
    // Absent only for an empty set.
    std::optional<Entry> by_quality(const QString &quality) const;
    // The best video entry whose leading line count does not exceed the code's; else best().
    std::optional<Entry> guess_quality(const QString &quality) const;
    // The lowest video entry with at least that many lines, else the one with the most; absent
    // when no video entry names its line count.
    std::optional<Entry> for_height(int lines) const;

    // Over the set of entries, whatever their order.
    bool operator==(const Streams &o) const;
    bool operator!=(const Streams &o) const { return !(*this == o); }
    qint64 value_hash() const;

private:
    std::vector<Entry> m_entries;
};

// What a resolution yields.
struct ResolvedVideo
{
    QString title;
    bool is_live = false;
    Streams streams; // never empty
};

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::Stream)
Q_DECLARE_METATYPE(tesselo::ResolvedVideo)
