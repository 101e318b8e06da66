/*
 * Runs a loopback HTTP server that hands out local URLs for upstream streams and answers requests
 * for them. add_stream stores the session, and for streams with separate audio the stream itself,
 * under ids derived from content hashes; other streams get their upstream URL written into the
 * query with a keyed signature. A request passes the host and method checks, then the one route
 * decodes the query, looks up the session, checks the signature where an upstream is named and
 * picks a handler by protocol. Connection threads share the two maps, each behind its own mutex.
 * The constructor binds the port, serve_forever accepts on it, and shutdown sets a flag that
 * relays can watch before stopping the loop.
 */
#include "utils/stream_proxy/proxy_server.h"

#include "utils/logging.h"
#include "utils/stream_proxy/proxy_connections.h"
#include "utils/stream_proxy/proxy_handlers.h"
#include "utils/url_resolve/http_client.h"
#include "utils/url_resolve/log_mask.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QTextCodec>
#include <atomic>
#include <mutex>
#include <thread>

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("StreamProxyServer"));
    return l;
}

// Plain range tests also work for negative char values, which std::isxdigit does not accept.
bool is_hex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

struct StreamProxyServer::Impl
{
    explicit Impl(const ProxyLimits &limits)
        : server(limits, connections)
    {}
    // Declared before the server because members are built in this order and the server's
    // constructor takes this pointer.
    std::shared_ptr<ProxyConnections> connections = std::make_shared<ProxyConnections>();
    GuardedHttpServer server;
    CancelFlag stopping = make_cancel_flag();
    // The server's own stop() reaches only a loop already listening, and only once.
    std::mutex stop_mutex;
    // Guarded by stop_mutex; turns true only once stop() has been called on a running server.
    bool stop_sent = false;
};

QString form_encode(const QString &text)
{
    // The blank is exempted from percent encoding so that it can become "+" afterwards. A real
    // plus is already "%2B" by then, so the two stay apart: "a b+c" becomes "a b%2Bc", then
    // "a+b%2Bc".
    QByteArray out = text.toUtf8().toPercentEncoding(" ");
    out.replace(' ', '+');
    return QString::fromLatin1(out);
}

std::optional<std::map<QString, QString>> form_decode(const QByteArray &query)
{
    std::map<QString, QString> out;
    for (const QByteArray &part : query.split('&')) {
        if (part.isEmpty())
            continue;
        // Only the first "=" separates, so "a=b=c" gives the value "b=c". A part without one is a
        // name with an empty value and is dropped below.
        const int eq = part.indexOf('=');
        QByteArray name = eq < 0 ? part : part.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        for (QByteArray *b : {&name, &value}) {
            // fromPercentEncoding reports no errors, so bad escapes are looked for first. In "%4"
            // the index i is 0 and i + 2 equals the size 2, so the whole query is refused.
            for (int i = 0; i < b->size(); ++i)
                if (b->at(i) == '%' &&
                    (i + 2 >= b->size() || !is_hex(b->at(i + 1)) || !is_hex(b->at(i + 2))))
                    return std::nullopt;
            // Plus signs must turn into blanks before the percent decoding; the other way round, a
            // "+" that came from "%2B" would be lost as well.
            b->replace('+', ' ');
            *b = QByteArray::fromPercentEncoding(*b);
        }
        QTextCodec::ConverterState state;
        QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
        const QString n = utf8->toUnicode(name.constData(), name.size(), &state);
        const QString v = utf8->toUnicode(value.constData(), value.size(), &state);
        if (state.invalidChars > 0)
            return std::nullopt;
        // Skipped before the store, so an empty repeat does not erase an earlier value: "a=1&a="
        // still gives "1".
        if (v.isEmpty())
            continue;
        out[n] = v;
    }
    return out;
}

StreamProxyServer::StreamProxyServer(const ProxyLimits &limits)
    : m_impl(std::make_unique<Impl>(limits))
{
    // The namespace is the root of every id: drawn from the system's strong source, so no other
    // local program can guess a session or stream id.
    QByteArray bytes(16, '\0');
    // The 16 bytes are filled as four 32-bit words; the second argument is the end of the range,
    // not a count.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data()) + 4);
    // Sets the version and variant bits of a random (version 4) UUID and keeps the other bits:
    // 0xff becomes 0x4f here and 0xbf in byte 8.
    bytes[6] = char((bytes[6] & 0x0f) | 0x40);
    bytes[8] = char((bytes[8] & 0x3f) | 0x80);
    m_namespace = QUuid::fromRfc4122(bytes);
    // Drawn anew for each server object and kept only in memory, so a URL signed by one server
    // does not pass is_signed in another.
    m_signing_key = QByteArray(32, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(m_signing_key.data()),
                                         reinterpret_cast<quint32 *>(m_signing_key.data()) + 8);

    httplib::Server &s = m_impl->server;
    s.set_keep_alive_max_count(10000);
    // Idle connections are closed soon, so an orderly shutdown never waits long for them.
    s.set_keep_alive_timeout(5);
    // A paused player stops reading for a while; its relay waits rather than fail.
    s.set_write_timeout(300, 0);
    s.set_read_timeout(30, 0);
    // The target holds just a path and query; the placeholder host makes it a full URL for
    // mask_url.
    s.set_logger([](const httplib::Request &req, const httplib::Response &res) {
        logger().debug(
            QString::fromStdString(req.remote_addr) + QStringLiteral(" - ") +
            QString::fromStdString(req.method) + QLatin1Char(' ') +
            mask_url(QStringLiteral("http://proxy") + QString::fromStdString(req.target)) +
            QLatin1Char(' ') + QString::number(res.status));
    });
    s.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        // Only requests addressed to this very socket: a page that rebinds a name of its own to
        // the loopback address is turned away.
        const std::string expected = "127.0.0.1:" + std::to_string(m_port);
        if (req.get_header_value("Host") != expected) {
            // The value is the sender's to choose: not worth an error line per request.
            logger().error(QStringLiteral("Invalid request: addressed to another host"));
            logger().debug(QStringLiteral("Host: ") +
                           QString::fromStdString(req.get_header_value("Host")).left(200));
            proxy::error_answer(res, 403, "Forbidden");
            return httplib::Server::HandlerResponse::Handled;
        }
        // The library routes HEAD to GET handlers too, so without this test a HEAD request would
        // reach the relay code.
        if (req.method != "GET") {
            proxy::error_answer(res, 501, "Not Implemented");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Fills in a page for errors that have none yet, such as the 404 of an unknown path. An answer
    // fed by a content provider also has an empty body string, hence the second test on the
    // content type.
    s.set_error_handler([](const httplib::Request &, httplib::Response &res) {
        if (res.body.empty() && !res.has_header("Content-Type"))
            proxy::error_answer(res, res.status);
    });
    s.Get("/", [this](const httplib::Request &req, httplib::Response &res) {
        // The range, if any, is the upstream's to answer; the server must not cut the relayed
        // body a second time.
        const_cast<httplib::Request &>(req).ranges.clear();
        proxy::own_headers(res);
        const QString target = QString::fromStdString(req.target);
        // A target without "?" yields -1 and thus an empty query. That decodes to an empty map,
        // not to a failure, and the request ends as an unknown session with 404.
        const int q = int(req.target.find('?'));
        const auto params =
            form_decode(q < 0 ? QByteArray() : QByteArray::fromStdString(req.target.substr(q + 1)));
        if (!params) {
            logger().error(QStringLiteral("Invalid request: malformed query"));
            proxy::error_answer(res, 400, "Invalid request");
            return;
        }
        // Missing and empty parameters look the same to the code below, since form_decode drops
        // empty values.
        auto param = [&](const char *name) {
            const auto it = params->find(QString::fromLatin1(name));
            return it == params->end() ? QString() : it->second;
        };
        // The session first: a request without one costs nothing more. Ids are secrets of
        // their streams: never written to the log.
        const QString session_id = param("session_id");
        const auto session = get_session(session_id);
        if (!session) {
            logger().error(QStringLiteral("Invalid request: unknown session"));
            proxy::error_answer(res, 404, "Not Found");
            return;
        }
        const HttpHeaders kept = proxy::kept_request_headers(req);
        if (logger().enabled_for(LogLevel::DEBUG)) {
            QStringList shown;
            for (const auto &[k, v] : kept)
                shown << QString::fromLatin1(k + ": " + v);
            logger().debug(QStringLiteral("Received request: ") +
                           mask_url(QStringLiteral("http://proxy") + target) +
                           QStringLiteral(" {") + shown.join(QStringLiteral(", ")) +
                           QLatin1Char('}'));
        }
        try {
            // No signature is needed on this path: the id only finds a stream that add_stream
            // stored, so the request names no upstream itself. An absent or unknown id falls
            // through to the signed form.
            if (const auto muxed = get_stream(param("stream_id"))) {
                logger().debug(QStringLiteral("Serving a multivariant playlist"));
                proxy::hls_muxed_stream(*this, *muxed, res);
                return;
            }
            const QString protocol = param("protocol");
            const QString url = param("url");
            if (url.isEmpty() || protocol.isEmpty())
                throw std::invalid_argument("url or protocol missing");
            // The protocol is signed along with the URL, so a link issued for one protocol cannot
            // be replayed under another. This has to come before any handler is called, because
            // the handlers receive the session and its headers.
            if (!is_signed(session_id, protocol, url, param("sig"))) {
                logger().error(
                    QStringLiteral("Invalid request: a stream this proxy did not hand out"));
                proxy::error_answer(res, 403, "Forbidden");
                return;
            }
            if (protocol == stream_protocol::HTTP) {
                logger().debug(QStringLiteral("HTTPStreamProxy for ") + mask_url(url));
                proxy::http_stream_proxy(*this, *session, url, kept, res);
            } else if (protocol == stream_protocol::HLS_PROXY) {
                logger().debug(QStringLiteral("HLSProxy for ") + mask_url(url));
                proxy::hls_proxy(*this, *session, url, kept, res);
            } else if (protocol == stream_protocol::HLS) {
                logger().debug(QStringLiteral("HLSProxyLive for ") + mask_url(url));
                proxy::hls_proxy_live(*this, *session, url,
                                      param("live_start") == QLatin1String("edge"), res);
            } else {
                // Reached only with a valid signature, so the protocol is one that was signed but
                // has no handler here.
                throw std::invalid_argument("Cannot handle protocol " + protocol.toStdString());
            }
        } catch (const std::invalid_argument &e) {
            logger().error(QStringLiteral("Invalid request: ") +
                           mask_urls_in(QString::fromUtf8(e.what())));
            proxy::error_answer(res, 400, "Invalid request");
        } catch (const std::exception &e) {
            logger().error(QStringLiteral("Error when streaming: ") +
                           mask_urls_in(QString::fromUtf8(e.what())));
            // Drops whatever headers or body the handler had set before it threw. That includes
            // the proxy's own headers, which are therefore set again.
            res = httplib::Response();
            proxy::own_headers(res);
            proxy::error_answer(res, 500, "Internal Server Error");
        }
    });
    // Binding comes before the server loop runs, so base_url() and add_stream() already give final
    // URLs before serve_forever() is called.
    m_port = s.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the stream proxy cannot listen on 127.0.0.1");
}

StreamProxyServer::~StreamProxyServer()
{
    shutdown();
    // A connection thread that is still inside the server must not find it gone: rather than
    // free it under that thread, the server is left to the end of the process.
    if (!m_impl->connections->wait_idle(std::chrono::seconds(15))) {
        logger().warning(QStringLiteral("Stream proxy connections still open at shutdown"));
        m_impl.release();
    }
}

QString StreamProxyServer::base_url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString StreamProxyServer::generate_id(qint64 token_hash) const
{
    // A name-based UUID is a pure function of its inputs: the same hash gives the same id within
    // this server, and another server's random namespace gives a different one.
    return QUuid::createUuidV3(m_namespace, QString::number(token_hash))
        .toString(QUuid::WithoutBraces);
}

QString StreamProxyServer::add_stream(const Stream &stream)
{
    // Streams without session options get the default ones and so share a single session.
    const StreamSessionOpts opts = stream.session.value_or(StreamSessionOpts());
    const QString session_id = generate_id(opts.value_hash());
    {
        std::lock_guard lock(m_session_mutex);
        // The test and the insertion happen under one lock, so two threads adding streams with
        // equal options end up with one session. An existing entry is left as it is.
        if (!m_sessions.count(session_id)) {
            auto session = std::make_shared<StreamSession>();
            session->opts = opts;
            session->headers = opts.session_headers.value_or(HashableDict());
            m_sessions.emplace(session_id, std::move(session));
            logger().debug(QStringLiteral("New session %1 for %2 with headers %3")
                               .arg(session_id, opts.service,
                                    mask_headers(opts.session_headers.value_or(HashableDict()))));
        }
    }
    QString query;
    if (stream.has_audio_tracks()) {
        const QString stream_id = generate_id(stream.value_hash());
        {
            std::lock_guard lock(m_muxed_mutex);
            // emplace keeps the entry already stored under this id, so adding an equal stream
            // again changes nothing.
            m_muxed.emplace(stream_id, stream);
        }
        query = QStringLiteral("stream_id=") + form_encode(stream_id) +
                QStringLiteral("&session_id=") + form_encode(session_id);
    } else {
        // The signature covers the plain texts, not their encoded forms, because the route checks
        // it after form_decode has restored them.
        query = QStringLiteral("url=") + form_encode(stream.url) + QStringLiteral("&protocol=") +
                form_encode(stream.protocol) + QStringLiteral("&session_id=") +
                form_encode(session_id) + QStringLiteral("&sig=") +
                QString::fromLatin1(signature(session_id, stream.protocol, stream.url));
        // Where a live stream starts changes nothing a peer could abuse: it is not signed.
        if (stream.protocol == stream_protocol::HLS && stream.start_at_live_edge)
            query += QStringLiteral("&live_start=edge");
    }
    return base_url() + QStringLiteral("/?") + query;
}

QByteArray StreamProxyServer::signature(const QString &session_id, const QString &protocol,
                                        const QString &url) const
{
    // Each part ends at a byte none of them holds, so no two triples sign the same bytes.
    QByteArray message = session_id.toUtf8() + '\0' + protocol.toUtf8() + '\0' + url.toUtf8();
    return QMessageAuthenticationCode::hash(message, m_signing_key, QCryptographicHash::Sha256)
        .toHex();
}

bool StreamProxyServer::is_signed(const QString &session_id, const QString &protocol,
                                  const QString &url, const QString &signature_text) const
{
    const QByteArray want = signature(session_id, protocol, url);
    const QByteArray seen = signature_text.toLatin1();
    // The expected text is 64 lowercase hex digits (32 bytes of SHA-256), so a missing signature
    // fails here. Equal sizes also keep the index below in range for both arrays.
    if (seen.size() != want.size())
        return false;
    // Compared in constant time: how far a guess matches must not show in the answer's time.
    unsigned char differ = 0;
    // Each XOR is 0 only for equal bytes, and the OR keeps any difference: 'a' against 'b' leaves
    // 0x03, which later matches cannot clear. An early exit would defeat the constant time.
    for (int i = 0; i < want.size(); ++i)
        differ |= static_cast<unsigned char>(want.at(i) ^ seen.at(i));
    return differ == 0;
}

std::shared_ptr<const StreamSession> StreamProxyServer::get_session(const QString &id) const
{
    std::lock_guard lock(m_session_mutex);
    const auto it = m_sessions.find(id);
    // The shared pointer keeps the session alive for the caller after the lock is released.
    return it == m_sessions.end() ? nullptr : it->second;
}

std::optional<Stream> StreamProxyServer::get_stream(const QString &id) const
{
    std::lock_guard lock(m_muxed_mutex);
    const auto it = m_muxed.find(id);
    // Returns a copy, so the caller can work on the stream without holding the mutex.
    return it == m_muxed.end() ? std::nullopt : std::optional<Stream>(it->second);
}

int StreamProxyServer::active_connections() const
{
    std::lock_guard lock(m_impl->connections->mutex);
    return m_impl->connections->active;
}

void StreamProxyServer::serve_forever()
{
    // A shutdown() made before the loop starts is honoured here. One that falls between this test
    // and the start of listening only sets the flag; a later call then stops the loop.
    if (m_impl->stopping->load())
        return;
    logger().info(QStringLiteral("Starting stream proxy server"));
    m_impl->server.listen_after_bind();
}

void StreamProxyServer::shutdown()
{
    // exchange returns the previous value, so the message is logged once even when several threads
    // call this. The flag is set before the loop is stopped, so relays under way can see it first.
    if (!m_impl->stopping->exchange(true))
        logger().info(QStringLiteral("Shutting down stream proxy server"));
    std::lock_guard lock(m_impl->stop_mutex);
    // stop_sent is set only if the server was running, which leaves a call that came too early
    // free to be repeated.
    if (!m_impl->stop_sent && m_impl->server.is_running()) {
        m_impl->server.stop();
        m_impl->stop_sent = true;
    }
}

bool StreamProxyServer::is_stopping() const
{
    return m_impl->stopping->load();
}

const CancelFlag &StreamProxyServer::stop_flag() const
{
    // The reference points into m_impl, so it must not be used after the server object is gone.
    return m_impl->stopping;
}

} // namespace tesselo
