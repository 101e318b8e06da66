/*
 * Runs yt-dlp for a URL and turns its JSON record into named streams. info() runs the process,
 * formats() narrows the record through choose_formats, and streams() hands both to convert
 * together with is_live(). Each step calls the one it needs and keeps its result in an optional,
 * so the public methods may be called in any order. Failures leave as exceptions: NoResolverPlugin
 * lets another resolver try, and the other kinds end the resolution.
 */
#include "utils/logging.h"
#include "utils/settings.h"
#include "utils/url_resolve/extractor_process.h"
#include "utils/url_resolve/http_client.h"
#include "utils/url_resolve/log_mask.h"
#include "utils/url_resolve/probes.h"
#include "utils/url_resolve/resolvers.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("SiteExtractorResolver"));
    return l;
}

constexpr int INFO_TIMEOUT_MS = 90000;

// A member's text; absent when missing or null.
std::optional<QString> text(const QJsonObject &o, const char *key)
{
    // A number is turned into text as well, with up to six significant digits, so 1080 gives
    // "1080". Booleans, arrays and objects count as absent.
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return std::nullopt;
}

// An absent codec is unknown, not "none": callers rely on that difference to keep formats whose
// codecs were not reported.
bool is_none(const std::optional<QString> &v)
{
    return v && *v == QLatin1String("none");
}

bool missing_or_none(const std::optional<QString> &v)
{
    return !v || *v == QLatin1String("none");
}

// A substring test: "m3u8" also finds "m3u8_native", and "http" also finds "https" and
// "http_dash_segments".
bool protocol_has(const QJsonObject &f, const char *part)
{
    return text(f, "protocol").value_or(QString()).contains(QLatin1String(part));
}

HashableDict headers_of(const QJsonObject &format)
{
    HashableDict out;
    const QJsonObject h = format.value(QLatin1String("http_headers")).toObject();
    for (auto it = h.begin(); it != h.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

// The codec family and the bit rate: vcodec "avc1.64001f" with tbr 2500.7 gives "avc1 2500kbps".
// The audio codec is used only when there is no video codec, and trimming drops the leading space
// when neither is known.
QString codec_note(const QJsonObject &f)
{
    QString note;
    const auto vcodec = text(f, "vcodec");
    const auto acodec = text(f, "acodec");
    if (vcodec && !is_none(vcodec))
        note = vcodec->section(QLatin1Char('.'), 0, 0);
    else if (acodec && !is_none(acodec))
        note = acodec->section(QLatin1Char('.'), 0, 0);
    // Kilobits a second that no stream has (negative, huge, not finite) are left out.
    const double tbr = f.value(QLatin1String("tbr")).toDouble();
    if (tbr > 0 && tbr <= 1e9)
        note += QStringLiteral(" %1kbps").arg(qint64(tbr));
    return note.trimmed();
}

} // namespace

bool SiteExtractorResolver::is_able_to_handle(const QString &url)
{
    return is_fetchable_url(url);
}

void SiteExtractorResolver::raise_failure(const QByteArray &error_output)
{
    const QString err = QString::fromUtf8(error_output);
    // Starting at the last report keeps warnings and earlier output from matching the phrases
    // tested below.
    const int at = err.lastIndexOf(QLatin1String("ERROR:"));
    if (at < 0)
        throw ExtractorError("yt-dlp failed without an error report: " +
                             err.right(2000).trimmed().toStdString());
    const QString message = err.mid(at).trimmed();
    if (message.contains(QLatin1String("Unsupported URL")))
        throw NoResolverPlugin(message.toStdString());
    // Unlike the other reports, this one ends the resolution, as trying another resolver would not
    // bring the stream on air.
    if (message.contains(QLatin1String("offline")))
        throw StreamOfflineError(message.toStdString());
    logger().debug(QStringLiteral("Extractor error: ") + mask_urls_in(message));
    throw NoResolverPlugin(message.toStdString());
}

const QJsonObject &SiteExtractorResolver::info()
{
    if (m_info)
        return *m_info;
    // The "--" before the URL in the arguments ends the options, so a URL that starts with a dash
    // is not read as one.
    ExtractorLimits limits;
    limits.timeout_ms = INFO_TIMEOUT_MS;
    // --ignore-config: the user's yt-dlp configuration must not change what is printed here.
    const ExtractorOutput out =
        run_extractor(site_extractor_program(),
                      {QStringLiteral("--ignore-config"), QStringLiteral("--dump-single-json"),
                       QStringLiteral("--no-playlist"), QStringLiteral("--no-warnings"),
                       QStringLiteral("--no-progress"), QStringLiteral("--socket-timeout"),
                       QStringLiteral("20"), QStringLiteral("--"), m_url},
                      limits, m_cancel);
    // raise_failure does not return, so the parsing below sees only the output of a successful
    // run.
    if (out.exit_code != 0)
        raise_failure(out.err);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(out.out, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ExtractorError("yt-dlp did not print an information record: " +
                             err.errorString().toStdString());
    // Stored only after the record has parsed; after a failure the next call runs the process
    // again.
    m_info = doc.object();
    return *m_info;
}

SiteExtractorResolver::Formats SiteExtractorResolver::choose_formats(const QJsonObject &info)
{
    // yt-dlp sets this for a plain link to a media file, which needs no extraction.
    if (info.value(QLatin1String("direct")).toBool()) {
        logger().debug(QStringLiteral("Direct link, handed on to the direct resolver"));
        throw NoResolverPlugin("direct link");
    }
    QJsonArray http;
    // Formats whose URL does not start with "http" are dropped, as are entries without a URL.
    for (const QJsonValue &v : info.value(QLatin1String("formats")).toArray()) {
        const QJsonObject f = v.toObject();
        if (text(f, "url").value_or(QString()).startsWith(QLatin1String("http")))
            http.append(f);
    }
    QJsonArray audio;
    QJsonArray with_video;
    for (const QJsonValue &v : http) {
        const QJsonObject f = v.toObject();
        const auto vcodec = text(f, "vcodec");
        const auto acodec = text(f, "acodec");
        if (is_none(vcodec) && !is_none(acodec))
            audio.append(f);
        // A format without sound is kept only for HLS, because convert can attach separate audio
        // tracks to it. For example, avc1 with acodec "none" is kept over m3u8 but goes into
        // neither list over https.
        if (!is_none(vcodec) && (!is_none(acodec) || protocol_has(f, "m3u8")))
            with_video.append(f);
    }
    Formats out;
    if (!with_video.isEmpty()) {
        out.main = with_video;
        out.audio = audio;
    } else {
        // With no format fit for the main list, all http formats are taken, audio and silent ones
        // included. The audio list stays empty, or convert would add the audio formats twice.
        out.main = http;
    }
    if (out.main.isEmpty()) {
        logger().debug(QStringLiteral("No streams found"));
        throw BadURLException("no usable formats");
    }
    logger().debug(QStringLiteral("Found %1 formats").arg(out.main.size()));
    return out;
}

const SiteExtractorResolver::Formats &SiteExtractorResolver::formats()
{
    if (!m_formats)
        m_formats = choose_formats(info());
    return *m_formats;
}

QString SiteExtractorResolver::title()
{
    const QString t = text(info(), "title").value_or(QString());
    return t.isEmpty() ? m_url : t;
}

bool SiteExtractorResolver::is_live()
{
    if (m_is_live)
        return *m_is_live;
    // The flag can be missing or null; only a real boolean spares the probe.
    const QJsonValue flag = info().value(QLatin1String("is_live"));
    if (flag.isBool()) {
        m_is_live = flag.toBool();
        return *m_is_live;
    }
    // yt-dlp sorts formats from worst to best, so this is the best one. choose_formats throws
    // rather than return an empty main list, so there is a last element.
    const QJsonObject last = formats().main.last().toObject();
    const QString url = text(last, "url").value_or(QString());
    if (protocol_has(last, "m3u8"))
        m_is_live = is_hls_live_stream(url, headers_of(last), m_cancel);
    else if (protocol_has(last, "http"))
        m_is_live = is_http_live_stream(url, headers_of(last), m_cancel);
    else
        m_is_live = false;
    return *m_is_live;
}

Streams SiteExtractorResolver::convert(const QJsonObject &info, const Formats &formats,
                                       bool is_live, bool hls_via_live_extractor)
{
    // One group of HLS audio streams, shared by the silent HLS video formats. The nested call
    // passes an empty audio list, which ends the recursion after one level, and false for live, so
    // hls_protocol picks the proxy for the audio.
    std::shared_ptr<Streams> audio_group;
    if (!formats.audio.isEmpty()) {
        Formats hls_audio;
        for (const QJsonValue &v : formats.audio)
            if (protocol_has(v.toObject(), "m3u8"))
                hls_audio.main.append(v);
        audio_group =
            std::make_shared<Streams>(convert(info, hls_audio, false, hls_via_live_extractor));
    }
    // For the extractor "youtube" this gives "site-youtube".
    const QString service =
        QLatin1String(TAG) + QLatin1Char('-') + text(info, "extractor").value_or(QString());
    int unknown = 1;
    static const QRegularExpression resolution_name(QStringLiteral("^[0-9]+p"));
    Streams out;
    auto add = [&](const QJsonObject &f) {
        Stream s;
        s.url = text(f, "url").value_or(QString());
        bool live = is_live;
        const auto acodec = text(f, "acodec");
        // Video with separate audio is treated as not live here, so hls_protocol chooses the proxy
        // for it even when the setting allows the live extractor.
        if (protocol_has(f, "m3u8") && is_none(acodec) && audio_group && !audio_group->empty()) {
            s.audio_tracks = audio_group;
            live = false;
        }
        // Exact comparison, unlike protocol_has: "http_dash_segments" must not be taken for plain
        // HTTP and becomes DIRECT.
        const QString protocol = text(f, "protocol").value_or(QString());
        if (protocol == QLatin1String("m3u8_native") || protocol == QLatin1String("m3u8"))
            s.protocol = hls_protocol(live, hls_via_live_extractor);
        else if (protocol == QLatin1String("http") || protocol == QLatin1String("https"))
            s.protocol = stream_protocol::HTTP;
        else
            s.protocol = stream_protocol::DIRECT;
        // Audio only when the video codec is "none", or when extension, resolution and width all
        // give no sign of a picture.
        s.is_audio_only = is_none(text(f, "vcodec")) || (missing_or_none(text(f, "video_ext")) &&
                                                         missing_or_none(text(f, "resolution")) &&
                                                         missing_or_none(text(f, "width")));
        s.session = StreamSessionOpts{service, headers_of(f)};

        QString name = text(f, "format_note").value_or(QString());
        if (name.isEmpty())
            name = text(f, "format_id").value_or(QString());
        const QString note = codec_note(f);
        // A note such as "1080p60" is kept as the name. Otherwise the name is built from the
        // height: 720 with the note above gives "720p [avc1 2500kbps]", and without a note the
        // format id stands in the brackets.
        if (!resolution_name.match(name).hasMatch()) {
            // Only a count of lines that a picture can have names the format; any other number
            // (negative, huge, not finite) reads as no height.
            const double lines = f.value(QLatin1String("height")).toDouble();
            const qint64 height = lines >= 1 && lines <= 1e6 ? qint64(lines) : 0;
            if (height != 0) {
                name = QString::number(height) + QLatin1Char('p');
                const QString id = text(f, "format_id").value_or(QString());
                if (!note.isEmpty())
                    name += QStringLiteral(" [%1]").arg(note);
                else if (!id.isEmpty())
                    name += QStringLiteral(" [%1]").arg(id);
            } else {
                // The number advances even when the format has a text of its own, so the second
                // format to get here can be "Unknown 2" without there being an "Unknown 1".
                const int n = unknown++;
                name = text(f, "format").value_or(QStringLiteral("Unknown %1").arg(n));
                if (!note.isEmpty())
                    name += QStringLiteral(" [%1]").arg(note);
            }
        }
        // Streams that were given audio tracks above do have sound and keep their plain name.
        if (is_none(acodec) && !s.audio_tracks)
            name += QStringLiteral(" (video only)");
        out.set(name, s);
    };
    for (const QJsonValue &v : formats.main)
        add(v.toObject());
    for (const QJsonValue &v : formats.audio)
        add(v.toObject());
    return out;
}

Streams SiteExtractorResolver::streams()
{
    if (!m_streams) {
        // The reference points into m_formats, which is not assigned again once filled, so it
        // stays valid while is_live() calls formats() itself.
        const Formats &f = formats();
        m_streams =
            convert(info(), f, is_live(), Settings().get(keys::streaming_hls_via_live_extractor));
    }
    return *m_streams;
}

} // namespace tesselo
