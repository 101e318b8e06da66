#pragma once
// The stream proxy's server: HTTP/1.1 on 127.0.0.1 with a port the system picks, one thread per
// connection up to a cap, persistent connections, GET only. It relays the streams that the
// engine cannot fetch by itself (own headers, rewritten playlists, a separate audio group) under
// local URLs whose ids no other local program can guess.

#include "models/stream.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QString>
#include <QUuid>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace tesselo {

// Unit of every upstream read and relayed piece.
inline constexpr int CHUNK_SIZE = 8192;

// What the server allows a client; any local program can connect to it.
struct ProxyLimits
{
    // Connections served at once (each holds a thread and, upstream, a second descriptor); one
    // beyond them is answered 503 and closed at once.
    int max_connections = 128;
    // A request's line and headers together; a longer head is refused (400) and the connection
    // closed, before any of it is looked at.
    int max_header_bytes = 32 * 1024;
    // From a request's first byte to the end of its head, however slowly it trickles in.
    int header_timeout_ms = 10000;
};

// One per distinct session options: the headers every request of its streams carries.
struct StreamSession
{
    StreamSessionOpts opts;
    HashableDict headers;
    int stream_timeout_ms = 30000; // a stalled upstream read fails after this long
};

class StreamProxyServer
{
public:
    // Binds the listening socket at once (port 0: the system's choice).
    explicit StreamProxyServer(const ProxyLimits &limits = ProxyLimits());
    ~StreamProxyServer();
    StreamProxyServer(const StreamProxyServer &) = delete;
    StreamProxyServer &operator=(const StreamProxyServer &) = delete;

    // "http://127.0.0.1:<port>", no trailing slash.
    QString base_url() const;
    int port() const { return m_port; }
    // A version-3 UUID over the server's random namespace and the decimal text of the hash.
    QString generate_id(qint64 token_hash) const;
    // The local URL under which the stream is served; equal streams give equal URLs. A URL that
    // names its upstream carries the server's signature of the session, protocol and upstream:
    // knowing a session id does not let another program have that session's headers sent to an
    // upstream of its own choosing.
    QString add_stream(const Stream &stream);
    // Whether `signature` is the one add_stream gave these three.
    bool is_signed(const QString &session_id, const QString &protocol, const QString &url,
                   const QString &signature) const;
    std::shared_ptr<const StreamSession> get_session(const QString &session_id) const;
    std::optional<Stream> get_stream(const QString &stream_id) const;

    // Connections being served now.
    int active_connections() const;

    // Runs the server loop until shutdown(); returns then.
    void serve_forever();
    // Stops the loop and ends the relays under way; waits for their threads. A loop that had
    // not begun to listen is stopped by a later call; calling again costs nothing.
    void shutdown();
    bool is_stopping() const;
    // Set by shutdown(); upstream requests of the relays stop on it.
    const CancelFlag &stop_flag() const;

    struct Impl;

private:
    QByteArray signature(const QString &session_id, const QString &protocol,
                         const QString &url) const;

    std::unique_ptr<Impl> m_impl;
    int m_port = 0;
    QUuid m_namespace;
    QByteArray m_signing_key;
    mutable std::mutex m_session_mutex;
    std::map<QString, std::shared_ptr<StreamSession>> m_sessions;
    mutable std::mutex m_muxed_mutex;
    std::map<QString, Stream> m_muxed;
};

// The query encoding of HTML forms: letters, digits and "_.-~" stay, a blank becomes "+",
// every other byte of the UTF-8 text "%XX".
QString form_encode(const QString &text);
// Name/value pairs of a query; empty values dropped, the last of a repeated name kept. Absent
// when the query is malformed (a "%" without two hexadecimal digits, text that is not UTF-8).
std::optional<std::map<QString, QString>> form_decode(const QByteArray &query);

} // namespace tesselo
