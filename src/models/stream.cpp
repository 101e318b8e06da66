/*
 * Stores a video's streams under unique names in quality order and picks one for a requested
 * quality. Selection first splits the entries into video and audio-only, then takes the front as
 * worst or the back as best, so callers must add names from worst to best. Equality and hashing
 * work over the same fields and ignore the order of entries, and both descend into a stream's
 * audio group, which is itself such a set.
 */
#include "models/stream.h"

#include <QByteArray>
#include <algorithm>
#include <stdexcept>

namespace tesselo {

namespace {

// FNV-1a over the bytes of each part, with a separator byte between parts, so ("ab", "c") and
// ("a", "bc") differ.
class Hasher
{
public:
    Hasher &add(const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        for (char c : bytes)
            mix(quint8(c));
        // Neither 0xff nor 0xfe occurs in UTF-8, so the end mark of a part cannot be mistaken for
        // a byte of its text.
        mix(0xff);
        return *this;
    }
    Hasher &add(qint64 value)
    {
        // Takes the lowest byte first by shifting, so the result does not depend on the machine's
        // byte order. All eight bytes go in, even for small values.
        for (int i = 0; i < 8; ++i)
            mix(quint8(quint64(value) >> (8 * i)));
        mix(0xfe);
        return *this;
    }
    qint64 value() const { return qint64(m_h); }

private:
    void mix(quint8 byte)
    {
        // FNV-1a requires the xor before the multiplication. The product is unsigned, so overflow
        // simply wraps modulo 2^64.
        m_h ^= byte;
        m_h *= 0x100000001b3ULL;
    }
    quint64 m_h = 0xcbf29ce484222325ULL;
};

} // namespace

// The leading decimal digits of a text as a number; absent when it does not begin with a digit.
std::optional<qint64> leading_number(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n) >= QLatin1Char('0') && text.at(n) <= QLatin1Char('9'))
        ++n;
    if (n == 0)
        return std::nullopt;
    bool ok = false;
    // Eighteen digits fit in a qint64 whatever they are, so a longer run is cut to its first
    // eighteen instead of failing to convert.
    const qint64 value = text.left(std::min(n, 18)).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 value_hash(const HashableDict &dict)
{
    Hasher h;
    h.add(qint64(dict.size()));
    for (auto it = dict.cbegin(); it != dict.cend(); ++it)
        h.add(it.key()).add(it.value());
    return h.value();
}

qint64 StreamSessionOpts::value_hash() const
{
    Hasher h;
    // The presence flag keeps absent headers apart from an empty map: the first adds 0 and nothing
    // more, the second adds 1 and the hash of the empty map.
    h.add(service).add(qint64(session_headers.has_value()));
    if (session_headers)
        h.add(tesselo::value_hash(*session_headers));
    return h.value();
}

bool Stream::has_audio_tracks() const
{
    return audio_tracks && !audio_tracks->empty();
}

Stream Stream::without_audio_tracks() const
{
    Stream s = *this;
    // Drops only the copy's reference; the original stream still holds the shared group.
    s.audio_tracks.reset();
    return s;
}

bool Stream::operator==(const Stream &o) const
{
    if (url != o.url || protocol != o.protocol || is_audio_only != o.is_audio_only ||
        session != o.session)
        return false;
    // Past this point both groups are set or both are null, so the comparison below never
    // dereferences a null one. It compares contents, so separately built but equal groups match.
    if (bool(audio_tracks) != bool(o.audio_tracks))
        return false;
    return !audio_tracks || *audio_tracks == *o.audio_tracks;
}

// Covers the same fields as operator==, so equal streams hash alike. A field added to one has to
// be added to the other, or equal streams could get different hashes.
qint64 Stream::value_hash() const
{
    Hasher h;
    h.add(url).add(protocol).add(qint64(is_audio_only)).add(qint64(session.has_value()));
    if (session)
        h.add(session->value_hash());
    h.add(qint64(bool(audio_tracks)));
    if (audio_tracks)
        h.add(audio_tracks->value_hash());
    return h.value();
}

Streams::Streams(std::vector<Entry> entries)
{
    // Going through set() keeps names unique: 720p (A), 1080p (B), 720p (C) ends as 720p (C),
    // 1080p (B), with the first position and the last stream.
    for (auto &[name, stream] : entries)
        set(name, stream);
}

void Streams::set(const QString &name, const Stream &stream)
{
    for (Entry &e : m_entries) {
        if (e.first == name) {
            // Overwriting in place keeps the entry's rank, since position is what expresses
            // quality.
            e.second = stream;
            return;
        }
    }
    m_entries.emplace_back(name, stream);
}

bool Streams::contains(const QString &name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry &e) { return e.first == name; });
}

// The reference points into the entry list, so a later set() may change what it shows or, by
// appending, leave it dangling.
const Stream &Streams::at(const QString &name) const
{
    for (const Entry &e : m_entries)
        if (e.first == name)
            return e.second;
    throw std::out_of_range("no stream named " + name.toStdString());
}

std::vector<QString> Streams::names() const
{
    std::vector<QString> out;
    for (const Entry &e : m_entries)
        out.push_back(e.first);
    return out;
}

std::vector<Streams::Entry> Streams::video_streams() const
{
    std::vector<Entry> out;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(out),
                 [](const Entry &e) { return !e.second.is_audio_only; });
    return out;
}

std::vector<Streams::Entry> Streams::audio_only_streams() const
{
    std::vector<Entry> out;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(out),
                 [](const Entry &e) { return e.second.is_audio_only; });
    return out;
}

std::optional<Streams::Entry> Streams::best_audio_only() const
{
    const auto audio = audio_only_streams();
    return audio.empty() ? std::nullopt : std::optional<Entry>(audio.back());
}

std::optional<Streams::Entry> Streams::worst_audio_only() const
{
    const auto audio = audio_only_streams();
    return audio.empty() ? std::nullopt : std::optional<Entry>(audio.front());
}

std::optional<Streams::Entry> Streams::best() const
{
    const auto video = video_streams();
    // A set holding only audio still answers with its best audio entry, so the result is absent
    // only when the set is empty.
    return video.empty() ? best_audio_only() : std::optional<Entry>(video.back());
}

std::optional<Streams::Entry> Streams::worst() const
{
    const auto video = video_streams();
    return video.empty() ? worst_audio_only() : std::optional<Entry>(video.front());
}

std::optional<Streams::Entry> Streams::by_quality(const QString &quality) const
{
    std::optional<Entry> standard;
    if (quality == QLatin1String("best"))
        standard = best();
    else if (quality == QLatin1String("worst"))
        standard = worst();
    else if (quality == QLatin1String("best_audio_only"))
        standard = best_audio_only();
    else if (quality == QLatin1String("worst_audio_only"))
        standard = worst_audio_only();
    // A standard code can come up empty, as "best_audio_only" does when every entry has video. It
    // then falls through to the name search and, having no leading digit, ends in guess_quality()
    // as best().
    if (standard)
        return standard;
    // An exact name goes before the numeric guess, and this search also finds audio-only entries,
    // which the guess passes over for video ones.
    for (const Entry &e : m_entries)
        if (e.first == quality)
            return e;
    return guess_quality(quality);
}

std::optional<Streams::Entry> Streams::guess_quality(const QString &quality) const
{
    const std::optional<qint64> wanted = leading_number(quality);
    if (!wanted)
        return best();
    const auto video = video_streams();
    // Walks from best to worst, so the first fit is the best one. With 480p, 720p and 1080p,
    // "900p" gives 720p; "360p" fits none and gives 1080p through best().
    for (auto it = video.rbegin(); it != video.rend(); ++it) {
        const std::optional<qint64> lines = leading_number(it->first);
        if (lines && *lines <= *wanted)
            return *it;
    }
    return best();
}

std::optional<Streams::Entry> Streams::for_height(int lines) const
{
    std::optional<Entry> tallest;
    qint64 tallest_lines = -1;
    for (const Entry &e : video_streams()) {
        const std::optional<qint64> n = leading_number(e.first);
        if (!n)
            continue;
        if (*n >= lines)
            return e; // quality order: the first that is tall enough is the lowest
        // Remembers the tallest entry below the request as the fallback. With 480p, 720p and
        // 1080p, 600 returns 720p at once, while 2000 runs through the list and yields 1080p. On a
        // tie the earlier entry stays.
        if (*n > tallest_lines) {
            tallest_lines = *n;
            tallest = e;
        }
    }
    return tallest;
}

bool Streams::operator==(const Streams &o) const
{
    if (m_entries.size() != o.m_entries.size())
        return false;
    // Names are unique, so set equality is: every entry has its equal in the other.
    for (const Entry &e : m_entries) {
        // The contains() test must come first, because at() throws for an unknown name.
        if (!o.contains(e.first) || o.at(e.first) != e.second)
            return false;
    }
    return true;
}

qint64 Streams::value_hash() const
{
    std::vector<std::pair<QString, qint64>> parts;
    for (const Entry &e : m_entries)
        parts.emplace_back(e.first, e.second.value_hash());
    // Sorting by name makes the hash independent of entry order, as operator== is. Names are
    // unique, so the hashes never decide the order.
    std::sort(parts.begin(), parts.end());
    Hasher h;
    h.add(qint64(parts.size()));
    for (const auto &[name, hash] : parts)
        h.add(name).add(hash);
    return h.value();
}

} // namespace tesselo
