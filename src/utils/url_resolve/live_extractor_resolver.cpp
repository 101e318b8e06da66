/*
 * Asks streamlink for the streams of a URL and turns its JSON into the program's own stream list.
 * The work is lazy and cached in three steps: answer() runs the program and completes the muxed
 * streams, is_live() probes one of the streams, and streams() converts the answer with that
 * result. Later steps rely on answer() throwing rather than returning an empty list, and on each
 * remaining "hls-multi" entry having a "substreams" array with the video playlist first and the
 * audio playlists after it.
 */
#include "utils/logging.h"
#include "utils/settings.h"
#include "utils/url_resolve/extractor_process.h"
#include "utils/url_resolve/http_client.h"
#include "utils/url_resolve/log_mask.h"
#include "utils/url_resolve/ordered_json.h"
#include "utils/url_resolve/probes.h"
#include "utils/url_resolve/resolvers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("LiveExtractorResolver"));
    return l;
}

constexpr int HANDLE_TIMEOUT_MS = 20000;
constexpr int STREAMS_TIMEOUT_MS = 60000;
const QString TYPES_ALL = QStringLiteral("hls,http,hls-multi");
const QString TYPES_NO_MULTI = QStringLiteral("hls,http");

// Without a "headers" object the result is empty, and a value that is not a string becomes an
// empty one.
HashableDict headers_of(const QJsonObject &stream)
{
    HashableDict out;
    const QJsonObject h = stream.value(QLatin1String("headers")).toObject();
    for (auto it = h.begin(); it != h.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

QString error_tail(const QByteArray &err)
{
    return QString::fromUtf8(err.right(2000)).trimmed();
}

// The variant of a multivariant playlist that streamlink names `name`, and the audio renditions
// of its audio group: what the JSON of a muxed stream leaves out.
std::optional<QStringList> muxed_parts(const QString &name, const QString &master_url,
                                       const HashableDict &headers, const CancelFlag &cancel)
{
    HttpOptions options;
    options.cancel = cancel;
    HttpReader reader(master_url, headers, {}, options);
    reader.open();
    // An error page is no playlist; the caller then leaves the muxed stream out.
    if (reader.is_error_status())
        return std::nullopt;
    const QString text = QString::fromUtf8(reader.read_all(4 * 1024 * 1024));
    // Taken after redirects, since relative URIs in the playlist refer to where it was finally
    // found.
    const QUrl base(reader.url());
    // The quoted form is tried first, so commas inside quotes do not split a value:
    // CODECS="avc1,mp4a",BANDWIDTH=800000 gives two attributes, not three.
    static const QRegularExpression attr(QStringLiteral(R"(([A-Z0-9-]+)=("[^"]*"|[^,]*))"));
    auto attributes = [](const QString &line) {
        QMap<QString, QString> out;
        auto it = attr.globalMatch(line.mid(line.indexOf(QLatin1Char(':')) + 1));
        while (it.hasNext()) {
            const auto m = it.next();
            QString v = m.captured(2);
            if (v.startsWith(QLatin1Char('"')))
                v = v.mid(1, v.size() - 2);
            out.insert(m.captured(1), v);
        }
        return out;
    };
    QString wanted = name;
    // The suffix tells apart streams that would share a name, and the playlist knows nothing of
    // it: "720p_alt2" is looked up as "720p".
    wanted.remove(QRegularExpression(QStringLiteral("_alt[0-9]*$")));
    QMultiMap<QString, QString> audio_groups; // group id -> URI, in order of appearance
    QStringList audio_order;
    // Attributes of the last #EXT-X-STREAM-INF line, held until the URI line they describe turns
    // up.
    std::optional<QMap<QString, QString>> pending;
    std::optional<QStringList> found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("#EXT-X-MEDIA:"))) {
            const auto a = attributes(line);
            // A rendition without a URI has no playlist of its own to hand on.
            if (a.value(QStringLiteral("TYPE")) == QLatin1String("AUDIO") &&
                a.contains(QStringLiteral("URI"))) {
                const QString uri = base.resolved(QUrl(a.value(QStringLiteral("URI")))).toString();
                // Group and URI share one string, split again below at the line break. The text
                // was cut at line breaks, so the group id cannot contain one.
                audio_order << a.value(QStringLiteral("GROUP-ID")) + QLatin1Char('\n') + uri;
            }
        } else if (line.startsWith(QLatin1String("#EXT-X-STREAM-INF:"))) {
            pending = attributes(line);
        } else if (pending && !line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            const auto &a = *pending;
            // Collects the names this variant could go by. RESOLUTION=1920x1080 with FRAME-RATE=60
            // gives "1080p" and "1080p60"; at 30 or below only "1080p" is added.
            QStringList names;
            const QStringList res = a.value(QStringLiteral("RESOLUTION")).split(QLatin1Char('x'));
            if (res.size() == 2) {
                names << res.at(1) + QLatin1Char('p');
                const double fps = a.value(QStringLiteral("FRAME-RATE")).toDouble();
                if (fps > 30)
                    names << res.at(1) + QLatin1Char('p') + QString::number(int(fps));
            }
            const double kbps = a.value(QStringLiteral("BANDWIDTH")).toDouble() / 1000.0;
            // Both the truncated and the rounded rate are offered: BANDWIDTH=2499600 is 2499.6,
            // giving "2499k" and "2500k".
            if (kbps > 0)
                names << QString::number(int(kbps)) + QLatin1Char('k')
                      << QString::number(qRound(kbps)) + QLatin1Char('k');
            // The first variant that fits wins. Its own playlist becomes entry 0, and the
            // renditions of its audio group follow in playlist order.
            if (!found && names.contains(wanted)) {
                QStringList parts{base.resolved(QUrl(line)).toString()};
                const QString group = a.value(QStringLiteral("AUDIO"));
                for (const QString &entry : audio_order)
                    if (entry.section(QLatin1Char('\n'), 0, 0) == group)
                        parts << entry.section(QLatin1Char('\n'), 1);
                found = parts;
            }
            // Dropped after one URI, so that a stray later line is not taken for another variant
            // with the same attributes.
            pending.reset();
        }
    }
    return found;
}

} // namespace

// Only the exit code counts, with 0 meaning yes; the output is not looked at, so its limit is
// small. A program that cannot start or hangs throws instead of answering no.
bool LiveExtractorResolver::is_able_to_handle(const QString &url, const CancelFlag &cancel)
{
    ExtractorLimits limits;
    limits.timeout_ms = HANDLE_TIMEOUT_MS;
    limits.max_output = 64 * 1024;
    // The URL is the option's own value, so it can never be read as an option of its own.
    const ExtractorOutput out = run_extractor(
        live_extractor_program(), {QStringLiteral("--can-handle-url=") + url}, limits, cancel);
    return out.exit_code == 0;
}

// Turns the printed JSON into named streams in the order streamlink printed them. Output that is
// not a JSON object is an ExtractorError; a reported error or an answer without usable streams is
// NoResolverPlugin.
LiveExtractorResolver::Answer LiveExtractorResolver::parse_answer(const QByteArray &json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ExtractorError("streamlink did not answer with a JSON object");
    const QJsonObject root = doc.object();
    // Each kind of reported error ends in the same exception; they differ only in how loudly they
    // are logged.
    if (root.contains(QLatin1String("error"))) {
        const QString text = root.value(QLatin1String("error")).toString();
        if (text.startsWith(QLatin1String("No plugin can handle URL")))
            throw NoResolverPlugin(text.toStdString());
        if (text.startsWith(QLatin1String("No playable streams found"))) {
            logger().debug(QStringLiteral("No streams found: ") + mask_urls_in(text));
            throw NoResolverPlugin(text.toStdString());
        }
        logger().warning(mask_urls_in(text));
        throw NoResolverPlugin(text.toStdString());
    }
    const QJsonObject streams = root.value(QLatin1String("streams")).toObject();
    // QJsonObject sorts its keys, so the printed order is recovered from the raw bytes. It matters
    // later: live_probe_target() takes the last stream.
    const std::optional<QStringList> order = object_member_order(json, QStringLiteral("streams"));
    if (!order || streams.isEmpty()) {
        logger().debug(QStringLiteral("No streams found"));
        throw NoResolverPlugin("no streams");
    }
    Answer answer;
    answer.plugin = root.value(QLatin1String("plugin")).toString();
    answer.title =
        root.value(QLatin1String("metadata")).toObject().value(QLatin1String("title")).toString();
    logger().debug(QStringLiteral("Found %1 streams").arg(order->size()));
    for (const QString &name : *order) {
        // These two are streamlink's aliases for streams already listed under their own names, and
        // would show up as duplicates.
        if (name == QLatin1String("best") || name == QLatin1String("worst"))
            continue;
        answer.streams.emplace_back(name, streams.value(name).toObject());
    }
    if (answer.streams.empty())
        throw NoResolverPlugin("no streams");
    return answer;
}

// Runs the program on the first call and keeps the result. m_answer is set only at the very end,
// so after an exception the next call starts over.
const LiveExtractorResolver::Answer &LiveExtractorResolver::answer()
{
    if (m_answer)
        return *m_answer;
    ExtractorLimits limits;
    limits.timeout_ms = STREAMS_TIMEOUT_MS;
    auto fetch = [&](const QString &types) {
        const ExtractorOutput out =
            run_extractor(live_extractor_program(),
                          {QStringLiteral("--json"), QStringLiteral("--stream-types"), types,
                           QStringLiteral("--"), m_url},
                          limits, m_cancel);
        try {
            return parse_answer(out.out);
        } catch (const ExtractorError &e) {
            // Adds the exit code and the end of the error output, which parse_answer() does not
            // see.
            throw ExtractorError(std::string(e.what()) + " (exit code " +
                                 std::to_string(out.exit_code) +
                                 "): " + error_tail(out.err).toStdString());
        }
    };
    Answer a = fetch(TYPES_ALL);
    // The plugin is known only from the first answer, so this case costs a second run, this time
    // without muxed streams.
    if (a.plugin == QLatin1String("vimeo"))
        a = fetch(TYPES_NO_MULTI);
    // streamlink's JSON of a muxed stream carries no URL at all: its renditions are read from
    // the multivariant playlist, which another stream of the answer names, or which is the URL
    // itself for the generic HLS plugin.
    QString master;
    QJsonObject with_headers;
    // Picks up the first playlist URL and the first headers found in any stream, to lend them to
    // muxed streams that have none.
    for (const auto &[name, obj] : a.streams) {
        if (master.isEmpty())
            master = obj.value(QLatin1String("master")).toString();
        if (with_headers.isEmpty() && obj.contains(QLatin1String("headers")))
            with_headers = obj;
    }
    if (master.isEmpty() && a.plugin == QLatin1String("hls"))
        master = QString(m_url).remove(QRegularExpression(QStringLiteral("^hls(variant)?://")));
    // Entries may be erased on the way, so the iterator moves on either through erase() or at the
    // foot of the loop.
    for (auto it = a.streams.begin(); it != a.streams.end();) {
        QJsonObject &obj = it->second;
        if (obj.value(QLatin1String("type")).toString() == QLatin1String("hls-multi") &&
            !obj.contains(QLatin1String("substreams"))) {
            // Filled in before the playlist is fetched, because headers_of(obj) supplies that
            // request, and convert() later passes the same headers on.
            if (!obj.contains(QLatin1String("headers")))
                obj.insert(QStringLiteral("headers"), with_headers.value(QLatin1String("headers")));
            std::optional<QStringList> parts;
            try {
                const QString own = obj.value(QLatin1String("master")).toString();
                if (!own.isEmpty() || !master.isEmpty())
                    parts = muxed_parts(it->first, own.isEmpty() ? master : own, headers_of(obj),
                                        m_cancel);
            } catch (const HttpError &e) {
                // One unreadable playlist costs only its own muxed stream; the other streams of
                // the answer stay usable.
                logger().debug(QStringLiteral("Multivariant playlist unreadable: ") +
                               mask_urls_in(QString::fromUtf8(e.what())));
            }
            // One entry would be the video alone, so at least one audio rendition is required as
            // well.
            if (!parts || parts->size() < 2) {
                logger().debug(
                    QStringLiteral("Muxed stream %1 left out: renditions unknown").arg(it->first));
                it = a.streams.erase(it);
                continue;
            }
            obj.insert(QStringLiteral("substreams"), QJsonArray::fromStringList(*parts));
        }
        ++it;
    }
    if (a.streams.empty())
        throw NoResolverPlugin("no streams");
    m_answer = std::move(a);
    return *m_answer;
}

// Falls back to the URL when the answer has no title. The first call may run the program and throw
// as answer() does.
QString LiveExtractorResolver::title()
{
    const QString t = answer().title;
    return t.isEmpty() ? m_url : t;
}

// Chooses the URL to probe and tells whether it is an HLS playlist. The last stream stands for all
// of them; for a muxed one its video playlist, entry 0, is used.
std::optional<std::pair<QString, bool>>
LiveExtractorResolver::live_probe_target(const Answer &answer)
{
    if (answer.streams.empty())
        return std::nullopt;
    const QJsonObject &last = answer.streams.back().second;
    const QString type = last.value(QLatin1String("type")).toString();
    if (type == QLatin1String("hls-multi"))
        return std::make_pair(last.value(QLatin1String("substreams")).toArray().at(0).toString(),
                              true);
    return std::make_pair(last.value(QLatin1String("url")).toString(),
                          type == QLatin1String("hls"));
}

// Probes once and remembers the result. The target and back() are used unchecked because answer()
// never returns an empty list.
bool LiveExtractorResolver::is_live()
{
    if (!m_is_live) {
        const Answer &a = answer();
        const auto target = live_probe_target(a);
        const HashableDict headers = headers_of(a.streams.back().second);
        m_is_live = target->second ? is_hls_live_stream(target->first, headers, m_cancel)
                                   : is_http_live_stream(target->first, headers, m_cancel);
    }
    return *m_is_live;
}

// Builds the list in three passes: streams without "audio" in their name, then those with it, then
// the separate renditions of the muxed streams. It works from its arguments alone and fetches
// nothing.
Streams LiveExtractorResolver::convert(const Answer &answer, bool is_live,
                                       bool hls_via_live_extractor)
{
    const QString service = QLatin1String(TAG) + QLatin1Char('-') + answer.plugin;
    auto one = [&](const QJsonObject &obj, const QString &url, const QString &type, bool audio_only,
                   bool live) {
        Stream s;
        s.url = url;
        // Only plain HLS has a choice of protocol, made from liveness and the setting; another
        // type, such as "http", is used as the protocol name itself.
        s.protocol =
            type == QLatin1String("hls") ? hls_protocol(live, hls_via_live_extractor) : type;
        s.is_audio_only = audio_only;
        s.session = StreamSessionOpts{service, headers_of(obj)};
        return s;
    };
    auto convert_one = [&](const QJsonObject &obj, bool audio_only) {
        const QString type = obj.value(QLatin1String("type")).toString();
        if (type != QLatin1String("hls-multi"))
            return one(obj, obj.value(QLatin1String("url")).toString(), type, audio_only, is_live);
        const QJsonArray parts = obj.value(QLatin1String("substreams")).toArray();
        Stream s = one(obj, parts.at(0).toString(), QStringLiteral("hls"), false, false);
        // Replaces what one() chose, so liveness and the setting have no say for the video part of
        // a muxed stream.
        s.protocol = stream_protocol::HLS_PROXY;
        auto group = std::make_shared<Streams>();
        // Entry 0 is the video, so the audio starts at 1 while its labels start at 0: three parts
        // give "Audio 0" and "Audio 1".
        for (int i = 1; i < parts.size(); ++i)
            group->set(QStringLiteral("Audio %1").arg(i - 1),
                       one(obj, parts.at(i).toString(), QStringLiteral("hls"), true, false));
        s.audio_tracks = group;
        return s;
    };
    Streams out;
    // Pointers into the answer, which is const here and so cannot move its entries before they are
    // used.
    std::vector<const std::pair<QString, QJsonObject> *> audio;
    for (const auto &entry : answer.streams) {
        if (entry.first.toLower().contains(QLatin1String("audio")))
            audio.push_back(&entry);
        else
            out.set(entry.first, convert_one(entry.second, false));
    }
    for (const auto *entry : audio)
        out.set(entry->first, convert_one(entry->second, true));
    // Each audio rendition of the muxed streams once, where it first appears.
    QStringList seen;
    // Variants often share an audio group. If two variants both list renditions A and B, the
    // result has "Audio Only 0" for A and "Audio Only 1" for B, not four entries.
    for (const auto &entry : answer.streams) {
        const QJsonObject &obj = entry.second;
        if (obj.value(QLatin1String("type")).toString() != QLatin1String("hls-multi"))
            continue;
        const QJsonArray parts = obj.value(QLatin1String("substreams")).toArray();
        for (int i = 1; i < parts.size(); ++i) {
            const QString url = parts.at(i).toString();
            if (seen.contains(url))
                continue;
            // The label uses the number of URLs seen so far, so this has to come before the URL is
            // added.
            out.set(QStringLiteral("Audio Only %1").arg(seen.size()),
                    one(obj, url, QStringLiteral("hls"), true, is_live));
            seen << url;
        }
    }
    return out;
}

// Converts once and keeps the list, so a later change of the setting does not affect this
// resolver. The first call may run the program and probe a stream, and passes on their exceptions.
Streams LiveExtractorResolver::streams()
{
    if (!m_streams) {
        const bool live = is_live();
        m_streams = convert(answer(), live, Settings().get(keys::streaming_hls_via_live_extractor));
    }
    return *m_streams;
}

} // namespace tesselo
