/*
 * Asks a server just enough to tell a live stream from a finished one. Both probes open an
 * HttpReader that carries the caller's cancel flag and turn an error status into HttpError. The
 * HLS probe then passes the first playlist lines to is_hls_text_live, while the HTTP probe judges
 * by the response headers and reads no body.
 */
#include "utils/url_resolve/probes.h"

#include "utils/url_resolve/http_client.h"
#include "utils/url_resolve/log_mask.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace tesselo {

namespace {

constexpr int HLS_PROBE_LINES = 20;

void open_or_throw(HttpReader &reader)
{
    reader.open();
    if (reader.is_error_status())
        throw HttpError("HTTP " + std::to_string(reader.status()) + " from " +
                        mask_url(reader.url()).toStdString());
}

} // namespace

bool is_hls_text_live(const QString &head)
{
    // The order of the tests matters: this tag settles the answer even when a later test would say
    // no.
    if (head.contains(QLatin1String("#EXT-X-TWITCH-LIVE-SEQUENCE")))
        return true;
    if (head.contains(QLatin1String("#EXT-X-PLAYLIST-TYPE:VOD")))
        return false;
    // A sequence of 0 means no segment has dropped out of the playlist yet, so it counts as not
    // live, while 1042 reaches the last test and counts as live. Text without the tag is not live.
    static const QRegularExpression zero(QStringLiteral("#EXT-X-MEDIA-SEQUENCE:0$"),
                                         QRegularExpression::MultilineOption);
    if (zero.match(head).hasMatch())
        return false;
    static const QRegularExpression sequence(QStringLiteral("#EXT-X-MEDIA-SEQUENCE:[0-9.]+$"),
                                             QRegularExpression::MultilineOption);
    return sequence.match(head).hasMatch();
}

bool is_hls_live_stream(const QString &url, const HashableDict &headers, const CancelFlag &cancel)
{
    HttpOptions options;
    options.cancel = cancel;
    HttpReader reader(url, headers, {}, options);
    open_or_throw(reader);
    QByteArray head;
    for (int i = 0; i < HLS_PROBE_LINES; ++i) {
        const std::optional<QByteArray> line = reader.read_line();
        if (!line)
            break;
        head += *line;
    }
    reader.close();
    // The state counts undecodable bytes, which would otherwise just become replacement
    // characters.
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(head.constData(), head.size(), &state);
    if (state.invalidChars > 0)
        throw BadURLException("playlist of " + mask_url(url).toStdString() + " is not UTF-8");
    // Line ends kept as they came; "$" in the patterns needs LF ends.
    QString normalised = text;
    normalised.remove(QLatin1Char('\r'));
    return is_hls_text_live(normalised);
}

bool is_http_live_stream(const QString &url, const HashableDict &headers, const CancelFlag &cancel)
{
    HttpOptions options;
    options.cancel = cancel;
    HttpReader reader(url, headers, {}, options);
    open_or_throw(reader);
    const QByteArray type = find_header(reader.headers(), "Content-Type").value_or(QByteArray());
    if (type.contains("text/html"))
        throw BadURLException("URL returned html page " + mask_url(url).toStdString());
    // A missing header and one that is not a number both read as 0, which gives true.
    const qint64 length =
        find_header(reader.headers(), "Content-Length").value_or(QByteArray("0")).toLongLong();
    reader.close();
    return length == 0;
}

} // namespace tesselo
