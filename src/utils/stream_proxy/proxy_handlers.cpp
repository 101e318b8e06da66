#include "utils/stream_proxy/proxy_handlers.h"

#include "utils/logging.h"
#include "utils/stream_proxy/hls_playlist.h"
#include "utils/url_resolve/extractor_process.h"
#include "utils/url_resolve/log_mask.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QUrl>

#include <sys/mman.h>
#include <unistd.h>

namespace tesselo::proxy {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("ProxyRequestHandler"));
    return l;
}

constexpr qint64 MAX_PLAYLIST = 8 * 1024 * 1024;
constexpr qint64 MAX_ERROR_BODY = 4 * 1024 * 1024;

bool is_dropped_request_header(const std::string &name)
{
    static const char *dropped[] = {"accept-language", "host",       "accept",     "user-agent",
                                    "accept-encoding", "connection", "keep-alive", "remote_addr",
                                    "remote_port",     "local_addr", "local_port"};
    for (const char *d : dropped)
        if (QByteArray::fromStdString(name).compare(d, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Upstream headers the proxy does not pass on: its own Server and Date, and the framing, which
// the server writes for the body it sends.
bool is_dropped_response_header(const QByteArray &name)
{
    static const char *dropped[] = {
        "server",     "date",       "content-length", "transfer-encoding",
        "connection", "keep-alive", "content-type"};
    for (const char *d : dropped)
        if (name.compare(d, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::string content_type_of(const HttpReader &reader)
{
    return find_header(reader.headers(), "Content-Type")
        .value_or(QByteArray("application/octet-stream"))
        .toStdString();
}

void copy_headers(const HttpReader &reader, httplib::Response &res)
{
    for (const auto &[name, value] : reader.headers())
        if (!is_dropped_response_header(name))
            res.set_header(name.toStdString(), value.toStdString());
}

// An upstream error status reaches the player as it came: status, headers, body.
void relay_whole(HttpReader &reader, httplib::Response &res)
{
    res.status = reader.status();
    copy_headers(reader, res);
    QByteArray body;
    try {
        body = reader.read_all(MAX_ERROR_BODY);
    } catch (const HttpError &e) {
        logger().debug(QStringLiteral("Error body cut short: ") +
                       mask_urls_in(QString::fromUtf8(e.what())));
    }
    res.set_content(body.toStdString(), content_type_of(reader));
}

// Reads pieces of the upstream body for one relay: the first read must bring data, a failure
// later ends the body.
struct Relay
{
    std::shared_ptr<HttpReader> reader;
    StreamProxyServer *server = nullptr;
    bool first = true;
    std::vector<char> buffer = std::vector<char>(CHUNK_SIZE);

    // Bytes read (0 at the end); -1: the relay must stop and the connection close.
    qint64 next(bool *end_quietly)
    {
        *end_quietly = false;
        if (server->is_stopping())
            return -1;
        if (first)
            logger().debug(QStringLiteral("Pre-buffering %1 bytes").arg(CHUNK_SIZE));
        try {
            const qint64 n = reader->read(buffer.data(), CHUNK_SIZE);
            if (first && n == 0) {
                logger().error(QStringLiteral("No data returned from stream"));
                return -1;
            }
            first = false;
            return n;
        } catch (const HttpError &e) {
            if (first) {
                logger().error(QStringLiteral("Failed to read data from stream: ") +
                               mask_urls_in(QString::fromUtf8(e.what())));
                return -1;
            }
            logger().error(QStringLiteral("Error when reading from stream: ") +
                           mask_urls_in(QString::fromUtf8(e.what())) + QStringLiteral(", exiting"));
            *end_quietly = true;
            return 0;
        }
    }
};

bool write_or_log(httplib::DataSink &sink, const char *data, qint64 n)
{
    if (sink.write(data, size_t(n)))
        return true;
    logger().debug(QStringLiteral("Connection closed by client"));
    return false;
}

QString origin_of(const QString &url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    return scheme + QStringLiteral("://") + u.host().toLower() + QLatin1Char(':') +
           QString::number(u.port(scheme == QLatin1String("https") ? 443 : 80));
}

// What a browser sends to any site as well: the only session headers another origin gets.
bool is_public_header(const QString &header)
{
    const QString name = header.toLower();
    return name == QLatin1String("user-agent") || name == QLatin1String("referer") ||
           name == QLatin1String("origin") || name == QLatin1String("accept") ||
           name == QLatin1String("accept-language");
}

QString base_of(const QString &url)
{
    return url.left(url.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

HttpHeaders kept_request_headers(const httplib::Request &req)
{
    HttpHeaders out;
    for (const auto &[name, value] : req.headers)
        if (!is_dropped_request_header(name))
            out.emplace_back(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return out;
}

void own_headers(httplib::Response &res)
{
    if (!res.has_header("Server"))
        res.set_header("Server", "Tesselo-StreamProxy");
    if (!res.has_header("Date"))
        res.set_header("Date", QLocale::c()
                                   .toString(QDateTime::currentDateTimeUtc(),
                                             QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
                                   .toStdString());
}

void error_answer(httplib::Response &res, int status, const std::string &reason)
{
    res.status = status;
    own_headers(res);
    const std::string text = std::to_string(status) + (reason.empty() ? "" : " " + reason);
    res.set_content("<!DOCTYPE html>\n<html><head><title>" + text + "</title></head><body><h1>" +
                        text + "</h1></body></html>\n",
                    "text/html");
    res.set_header("Connection", "close");
}

void http_stream_proxy(StreamProxyServer &server, const StreamSession &session, const QString &url,
                       const HttpHeaders &kept, httplib::Response &res)
{
    HttpOptions options;
    options.stall_timeout_ms = session.stream_timeout_ms;
    options.cancel = server.stop_flag();
    auto reader = std::make_shared<HttpReader>(url, session.headers, kept, options);
    reader->open();
    if (reader->is_error_status()) {
        relay_whole(*reader, res);
        return;
    }
    res.status = reader->status();
    copy_headers(*reader, res);
    auto relay = std::make_shared<Relay>();
    relay->reader = reader;
    relay->server = &server;
    const auto length = find_header(reader->headers(), "Content-Length");
    const bool chunked = find_header(reader->headers(), "Transfer-Encoding")
                             .value_or(QByteArray())
                             .toLower()
                             .contains("chunked");
    if (length && !chunked) {
        // The length is known: the body goes as it is, and a body that breaks off closes the
        // connection (a shorter body would be taken for a whole one).
        res.set_content_provider(size_t(length->toLongLong()), content_type_of(*reader),
                                 [relay](size_t, size_t, httplib::DataSink &sink) {
                                     bool quietly = false;
                                     const qint64 n = relay->next(&quietly);
                                     if (n <= 0)
                                         return false;
                                     return write_or_log(sink, relay->buffer.data(), n);
                                 });
        return;
    }
    // Chunked upstream, or no framing at all: sent chunked, so a persistent connection always
    // knows where the body ends.
    res.set_chunked_content_provider(content_type_of(*reader),
                                     [relay](size_t, httplib::DataSink &sink) {
                                         bool quietly = false;
                                         const qint64 n = relay->next(&quietly);
                                         if (n < 0)
                                             return false;
                                         if (n == 0) {
                                             sink.done();
                                             return true;
                                         }
                                         return write_or_log(sink, relay->buffer.data(), n);
                                     });
}

void hls_proxy(StreamProxyServer &server, const StreamSession &session, const QString &url,
               const HttpHeaders &kept, httplib::Response &res)
{
    HttpOptions options;
    options.stall_timeout_ms = session.stream_timeout_ms;
    options.cancel = server.stop_flag();
    HttpReader reader(url, session.headers, kept, options);
    reader.open();
    if (reader.is_error_status()) {
        relay_whole(reader, res);
        return;
    }
    const QString text = QString::fromUtf8(reader.read_all(MAX_PLAYLIST));
    hls::MediaPlaylist playlist = hls::parse_media_playlist(text, base_of(reader.url()));
    // Segments, maps and keys share the playlist's session; one on another origin gets it
    // without the session's cookies, authorisation and other headers of its own, which belong
    // to the site the playlist was asked of, wherever that site redirected to.
    const QString home = origin_of(url);
    StreamSessionOpts foreign = session.opts;
    if (foreign.session_headers)
        for (auto it = foreign.session_headers->begin(); it != foreign.session_headers->end();)
            it = is_public_header(it.key()) ? std::next(it) : foreign.session_headers->erase(it);
    auto proxied = [&](const QString &uri) {
        const StreamSessionOpts &opts = origin_of(uri) == home ? session.opts : foreign;
        return server.add_stream(Stream{uri, stream_protocol::HTTP, false, opts, nullptr});
    };
    for (hls::Segment &s : playlist.segments) {
        s.uri = proxied(s.uri);
        if (s.map)
            s.map->uri = proxied(s.map->uri);
        if (s.key && s.key->uri)
            s.key->uri = proxied(*s.key->uri);
    }
    res.status = 200;
    res.set_content(hls::m3u8_to_str(playlist).toUtf8().toStdString(),
                    "application/vnd.apple.mpegurl");
}

QString muxed_master_playlist(StreamProxyServer &server, const Stream &stream)
{
    const auto track = stream.audio_tracks->best();
    QStringList lines{QStringLiteral("#EXTM3U"), QStringLiteral("#EXT-X-INDEPENDENT-SEGMENTS")};
    lines << QStringLiteral("#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"audio\",NAME=\"%1\",DEFAULT=YES,"
                            "URI=\"%2\"")
                 .arg(hls::quoted_value(track->first),
                      hls::quoted_value(server.add_stream(track->second)));
    lines << QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=0,AUDIO=\"audio\"");
    lines << server.add_stream(stream.without_audio_tracks());
    return lines.join(QLatin1Char('\n'));
}

void hls_muxed_stream(StreamProxyServer &server, const Stream &stream, httplib::Response &res)
{
    res.status = 200;
    res.set_content(muxed_master_playlist(server, stream).toUtf8().toStdString(),
                    "application/vnd.apple.mpegurl");
}

namespace {

// The live extractor's HLS client for one relay: streamlink writing the stream to its standard
// output, from the start of the available playlist. The stream's URL and the session's headers
// are in its configuration, read from its standard input, rather than on its command line
// (which other users can read). That configuration is a file without a name in any folder, so
// nothing of it is left behind however the program ends.
struct LiveClient
{
    QByteArray config;
    std::unique_ptr<QProcess> process;
    StreamProxyServer *server = nullptr;
    int stall_ms = 30000;
    bool started = false;
    QElapsedTimer idle;

    ~LiveClient()
    {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(2000);
        }
    }

    // Starts the client with the configuration as its standard input; false when it cannot.
    bool start(const QStringList &args)
    {
        const int fd = ::memfd_create("tesselo-live-client", MFD_CLOEXEC);
        if (fd < 0)
            return false;
        const bool written =
            ::write(fd, config.constData(), size_t(config.size())) == ssize_t(config.size());
        process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        // Opened anew by this process as the child's input, from its first byte.
        process->setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
        if (written)
            process->start(live_extractor_program(), args, QIODevice::ReadOnly);
        ::close(fd);
        return written && process->waitForStarted(10000);
    }
};

} // namespace

void hls_proxy_live(StreamProxyServer &server, const StreamSession &session, const QString &url,
                    bool at_live_edge, httplib::Response &res)
{
    if (url.contains(QLatin1Char('\n')) || url.contains(QLatin1Char('\r')))
        throw std::invalid_argument("a line break in the stream's URL");
    auto client = std::make_shared<LiveClient>();
    client->server = &server;
    client->stall_ms = session.stream_timeout_ms;
    for (auto it = session.headers.cbegin(); it != session.headers.cend(); ++it) {
        const QByteArray line = it.key().toUtf8() + '=' + it.value().toUtf8();
        if (!line.contains('\n') && !line.contains('\r'))
            client->config += "http-header=" + line + '\n';
    }
    client->config += "url=hls://" + url.toUtf8() + "\ndefault-stream=best\n";
    QStringList args{QStringLiteral("--config"), QStringLiteral("/dev/stdin"),
                     QStringLiteral("--stdout"), QStringLiteral("--loglevel"),
                     QStringLiteral("error")};
    // From the start of the playlist's window, unless asked for the live edge (the live client's
    // own default: a few segments before the newest).
    if (!at_live_edge)
        args << QStringLiteral("--hls-live-restart");
    res.status = 200;
    res.set_chunked_content_provider("video/unknown", [client, args](size_t,
                                                                     httplib::DataSink &sink) {
        // Started on the first pull, on the connection's own thread, which then owns it.
        if (!client->started) {
            client->started = true;
            if (!client->start(args)) {
                logger().error(QStringLiteral("Failed to read data from stream: ") +
                               (client->process ? client->process->errorString()
                                                : QStringLiteral("no configuration")));
                return false;
            }
        }
        QProcess &p = *client->process;
        for (;;) {
            if (client->server->is_stopping())
                return false;
            const QByteArray data = p.read(CHUNK_SIZE);
            if (!data.isEmpty())
                return write_or_log(sink, data.constData(), data.size());
            if (p.state() == QProcess::NotRunning) {
                const QByteArray err = p.readAllStandardError().trimmed();
                if (!err.isEmpty())
                    logger().error(QStringLiteral("Error when reading from stream: ") +
                                   QString::fromUtf8(err.right(2000)) +
                                   QStringLiteral(", exiting"));
                sink.done();
                return true;
            }
            // Short waits, so a shutdown of the proxy is seen soon.
            if (p.waitForReadyRead(200) || p.bytesAvailable() > 0) {
                client->idle.invalidate();
                continue;
            }
            if (!client->idle.isValid())
                client->idle.start();
            if (client->idle.elapsed() > client->stall_ms) {
                logger().error(QStringLiteral("Error when reading from stream: no data, exiting"));
                sink.done();
                return true;
            }
        }
    });
}

} // namespace tesselo::proxy
