/*
 * Turns an HLS media playlist into segment records and such records back into playlist text. The
 * parser goes line by line: tags fill a pending segment, and the next URI line completes it. Map
 * and key stay in force across segments, so each segment gets its own copy of both. That lets the
 * writer drop segments from the front of a live playlist and still put the right key and map
 * before the first one it keeps. Input the parser cannot accept ends in a PlaylistError, never in
 * a partial result.
 */
#include "utils/stream_proxy/hls_playlist.h"

#include "utils/json.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cmath>
#include <limits>

namespace tesselo::hls {

namespace {

std::vector<std::pair<QString, QString>> attribute_list(const QString &text)
{
    // A quoted value is matched first, so commas inside it do not split it:
    // METHOD=AES-128,URI="a,b" gives two pairs, the second with the value "a,b". The quotes stay
    // in the captured value because the writer later decides by them whether to quote again.
    static const QRegularExpression attr(
        QStringLiteral(R"(\s*([A-Za-z0-9-]+)=("[^"]*"|[^,]*)\s*(?:,|$))"));
    std::vector<std::pair<QString, QString>> out;
    auto it = attr.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.emplace_back(m.captured(1), m.captured(2));
    }
    return out;
}

QString unquote(const QString &v)
{
    // The size check matters for a lone quote, which both starts and ends with one: it comes back
    // unchanged, as does a bare value.
    return v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))
               ? v.mid(1, v.size() - 2)
               : v;
}

qint64 to_int(const QString &text, const char *what,
              qint64 max = std::numeric_limits<qint64>::max())
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    // Text that is no number, or one too large for 64 bits, clears ok. Callers pass a smaller max
    // where the result is narrowed or added to later, so that neither step can overflow.
    if (!ok || v < 0 || v > max)
        throw PlaylistError(std::string("bad ") + what + ": " + text.toStdString());
    return v;
}

// Longer than any recording (about 30 years), far inside what the target duration can count.
constexpr double MAX_SEGMENT_SECONDS = 1e9;

ByteRange to_range(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('@'));
    ByteRange r;
    // Splitting yields at least one part, so at(0) is valid even for empty text, which to_int then
    // rejects. "1000@200" gives length 1000 and offset 200; without the "@" the offset stays
    // absent, which is not the same as 0.
    r.length = to_int(parts.at(0), "byte range");
    if (parts.size() > 1)
        r.offset = to_int(parts.at(1), "byte range");
    return r;
}

QString range_text(const ByteRange &r)
{
    QString out = QString::number(r.length);
    if (r.offset && *r.offset != 0)
        out += QLatin1Char('@') + QString::number(*r.offset);
    return out;
}

QString date_text(const QDateTime &dt)
{
    // The format's own digits, whatever the user's locale writes.
    QString out = QLocale::c().toString(dt, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const int offset = dt.offsetFromUtc();
    if (offset == 0)
        return out + QLatin1Char('Z');
    // The sign is taken from the offset itself and the digits from its absolute value, since
    // division and remainder would each carry the minus: -12600 seconds become 210 minutes,
    // written "-03:30".
    const int minutes = std::abs(offset) / 60;
    return out + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString quoted_value(const QString &text)
{
    // A quote left inside would end the value early, and a line break would start a new playlist
    // line.
    QString out = text;
    out.remove(QLatin1Char('"'));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return out;
}

MediaPlaylist parse_media_playlist(const QString &text, const QString &base)
{
    const QUrl base_url(base);
    // A URI that does not resolve would be written as an empty line. Kept encoded: a decoded
    // "%20" at its end would be a space that the next reading trims off.
    auto absolute = [&](const QString &uri) {
        const QString resolved = base_url.resolved(QUrl(uri)).toString(QUrl::FullyEncoded);
        if (resolved.isEmpty())
            throw PlaylistError("bad URI: " + uri.toStdString());
        return resolved;
    };
    QStringList lines = text.split(QLatin1Char('\n'));
    // Trimming also takes the CR off lines that end in CRLF, so the tag comparisons below can be
    // exact.
    for (QString &l : lines)
        l = l.trimmed();
    if (lines.isEmpty() || lines.first() != QLatin1String("#EXTM3U"))
        throw PlaylistError("not an HLS playlist");
    MediaPlaylist p;
    // Collects the tags that belong to the next URI line only; map and key below outlive it.
    Segment next;
    std::optional<InitMap> map;
    std::optional<Key> key;
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        const QString tag = line.section(QLatin1Char(':'), 0, 0);
        // Everything after the first colon, so the colons within a date or a URI stay in the
        // value.
        const QString value = line.section(QLatin1Char(':'), 1);
        if (!line.startsWith(QLatin1Char('#'))) {
            next.uri = absolute(line);
            next.map = map;
            next.key = key;
            p.segments.push_back(next);
            // Without this reset a discontinuity, byte range or date would be repeated on the
            // segments that follow.
            next = Segment();
            // Checked at each segment rather than after the loop, so a too long list stops growing
            // at once: 50,000 segments pass, the next one throws.
            if (p.segments.size() > std::size_t(MAX_SEGMENTS))
                throw PlaylistError("more than " + std::to_string(MAX_SEGMENTS) + " segments");
        } else if (tag == QLatin1String("#EXT-X-STREAM-INF")) {
            throw PlaylistError("a multivariant playlist, not a media playlist");
        } else if (tag == QLatin1String("#EXT-X-VERSION")) {
            p.version = int(to_int(value, "version", std::numeric_limits<int>::max()));
        } else if (tag == QLatin1String("#EXT-X-PLAYLIST-TYPE")) {
            // Only the format's two types are written back, never the upstream's other text.
            const QString type = value.trimmed();
            if (type == QLatin1String("VOD") || type == QLatin1String("EVENT"))
                p.playlist_type = type;
        } else if (tag == QLatin1String("#EXT-X-MEDIA-SEQUENCE")) {
            // The writer adds the segments it leaves out of a live playlist.
            p.media_sequence =
                to_int(value, "media sequence", std::numeric_limits<qint64>::max() - MAX_SEGMENTS);
        } else if (tag == QLatin1String("#EXT-X-TARGETDURATION")) {
            p.target_duration = to_int(value, "target duration");
        } else if (tag == QLatin1String("#EXT-X-ENDLIST")) {
            p.endlist = true;
        } else if (tag == QLatin1String("#EXTINF")) {
            bool ok = false;
            next.duration = value.section(QLatin1Char(','), 0, 0).trimmed().toDouble(&ok);
            // NaN and infinity would be written as "null", which no reader takes.
            if (!ok || !std::isfinite(next.duration) || next.duration < 0 ||
                next.duration > MAX_SEGMENT_SECONDS)
                throw PlaylistError("bad segment duration: " + value.toStdString());
            // Only the first comma separates: "9.009,News, part 2" gives the duration 9.009 and
            // the title "News, part 2". With no comma the title is empty.
            next.title = value.section(QLatin1Char(','), 1);
        } else if (tag == QLatin1String("#EXT-X-DISCONTINUITY")) {
            next.discontinuity = true;
        } else if (tag == QLatin1String("#EXT-X-BYTERANGE")) {
            next.byterange = to_range(value);
        } else if (tag == QLatin1String("#EXT-X-PROGRAM-DATE-TIME")) {
            QDateTime dt = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            if (!dt.isValid())
                throw PlaylistError("bad date: " + value.toStdString());
            next.program_date_time = dt;
        } else if (tag == QLatin1String("#EXT-X-MAP")) {
            std::optional<QString> uri;
            InitMap m;
            for (const auto &[name, v] : attribute_list(value)) {
                if (name == QLatin1String("URI"))
                    uri = absolute(unquote(v));
                else if (name == QLatin1String("BYTERANGE"))
                    m.byterange = to_range(unquote(v));
            }
            // The URI is what a map is: without one the playlist's own folder would be fetched.
            if (!uri)
                throw PlaylistError("a map without URI: " + value.toStdString());
            m.uri = *uri;
            map = m;
        } else if (tag == QLatin1String("#EXT-X-KEY")) {
            Key k;
            k.attributes = attribute_list(value);
            // The resolved address is kept beside the attributes, whose own URI text stays as it
            // was read. The writer takes k.uri, so a caller that wants another address in the
            // output changes only that.
            for (const auto &[name, v] : k.attributes)
                if (name == QLatin1String("URI"))
                    k.uri = absolute(unquote(v));
            // A METHOD=NONE key replaces the former one like any other, so its line is written too
            // and a reader stops decrypting there.
            key = k;
        }
    }
    return p;
}

QString m3u8_to_str(const MediaPlaylist &p)
{
    QStringList out{QStringLiteral("#EXTM3U"),
                    QStringLiteral("#EXT-X-VERSION:%1").arg(p.version.value_or(3))};
    if (p.playlist_type)
        out << QStringLiteral("#EXT-X-PLAYLIST-TYPE:") + *p.playlist_type;
    // A recorded playlist (with its end marker) is never cut to the live edge.
    std::size_t first = 0;
    if (p.media_sequence && *p.media_sequence != 0 && !p.endlist) {
        // The sequence number moves on by the segments cut: 40 segments from number 100 leave out
        // 24, and the list starts at 124. With 16 or fewer, nothing is cut.
        if (p.segments.size() > std::size_t(LIVESTREAM_EDGE))
            first = p.segments.size() - LIVESTREAM_EDGE;
        out << QStringLiteral("#EXT-X-MEDIA-SEQUENCE:%1").arg(*p.media_sequence + qint64(first));
    }
    // Used only when the upstream gave no target duration. Rounding up keeps it from falling below
    // a segment's length: 9.009 becomes 10. The parser's limit on durations keeps the conversion
    // in range.
    qint64 target = 0;
    for (const Segment &s : p.segments)
        target = std::max(target, qint64(std::ceil(s.duration)));
    out << QStringLiteral("#EXT-X-TARGETDURATION:%1").arg(p.target_duration.value_or(target));
    // A key or map is written again only when its line differs: two records that write the same
    // line (a value quoted in one and bare in the other) are the same key to a reader.
    QString last_map_line;
    // Both start empty, which no written line equals, so the first kept segment gets its key and
    // map even if their tags stood before the cut.
    QString last_key_line;
    for (std::size_t i = first; i < p.segments.size(); ++i) {
        const Segment &s = p.segments[i];
        if (s.key) {
            QStringList attrs;
            for (const auto &[name, v] : s.key->attributes) {
                // The parser sets uri whenever it meets a URI attribute, so the dereference holds
                // as long as callers replace the address and do not clear it.
                if (name == QLatin1String("URI"))
                    attrs << QStringLiteral("URI=\"%1\"").arg(quoted_value(*s.key->uri));
                else if (v.startsWith(QLatin1Char('"')))
                    attrs << name + QStringLiteral("=\"") + quoted_value(unquote(v)) +
                                 QLatin1Char('"');
                else // spaces around a bare value mean nothing, and one at the line's end is lost
                    attrs << name + QLatin1Char('=') + quoted_value(v).trimmed();
            }
            const QString line = QStringLiteral("#EXT-X-KEY:") + attrs.join(QLatin1Char(','));
            if (line != last_key_line)
                out << line;
            last_key_line = line;
        }
        if (s.program_date_time)
            out << QStringLiteral("#EXT-X-PROGRAM-DATE-TIME:") + date_text(*s.program_date_time);
        if (s.discontinuity)
            out << QStringLiteral("#EXT-X-DISCONTINUITY");
        if (s.byterange)
            out << QStringLiteral("#EXT-X-BYTERANGE:") + range_text(*s.byterange);
        if (s.map) {
            QString line = QStringLiteral("#EXT-X-MAP:URI=\"%1\"").arg(quoted_value(s.map->uri));
            if (s.map->byterange)
                line += QStringLiteral(",BYTERANGE=\"%1\"").arg(range_text(*s.map->byterange));
            if (line != last_map_line)
                out << line;
            last_map_line = line;
        }
        // The title is free text up to the line's end, so quotes and commas may stay; only a line
        // break could pass for a new tag or URI.
        QString title = s.title;
        title.remove(QLatin1Char('\r'));
        title.remove(QLatin1Char('\n'));
        out << QStringLiteral("#EXTINF:") + json::format_double(s.duration) + QLatin1Char(',') +
                   title;
        QString uri = s.uri;
        uri.remove(QLatin1Char('\r'));
        uri.remove(QLatin1Char('\n'));
        // The URI comes last: a reader applies the tags above to the next URI line.
        out << uri;
    }
    if (p.endlist)
        out << QStringLiteral("#EXT-X-ENDLIST");
    return out.join(QLatin1Char('\n'));
}

} // namespace tesselo::hls
