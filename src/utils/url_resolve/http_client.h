#pragma once
// Upstream HTTP for the probes and the stream proxy, over libcurl: one GET whose status and
// headers are known before its body, a body read in pieces with a bounded read-ahead, time-outs
// on connecting and on a stalled transfer. Only http and https are fetched, also after a
// redirect; the session headers (cookies, authorisation) go only to the origin of the URL asked
// for, never to a redirect target elsewhere.

#include "models/stream.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tesselo {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

// No answer could be had: no connection, a refused scheme, a time-out, a broken transfer.
class HttpError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct HttpOptions
{
    int connect_timeout_ms = 20000;
    int stall_timeout_ms = 30000; // no byte for this long while the reader waits: broken
    int max_redirects = 10;
    CancelFlag cancel;
};

// The value of a header, first of that name ignoring case.
std::optional<QByteArray> find_header(const HttpHeaders &headers, const QByteArray &name);
// Whether a URL may be fetched at all: http or https with a host.
bool is_fetchable_url(const QString &url);

class HttpReader
{
public:
    // session_headers: what every request of the stream carries (masked in logs); extra: the
    // player's own request headers (a byte range), laid over them.
    HttpReader(QString url, HashableDict session_headers, HttpHeaders extra = {},
               HttpOptions options = {});
    ~HttpReader();
    HttpReader(const HttpReader &) = delete;
    HttpReader &operator=(const HttpReader &) = delete;

    // Sends the request and follows redirects until a final answer's headers are in.
    void open();
    int status() const { return m_status; }
    const QByteArray &reason() const { return m_reason; }
    const HttpHeaders &headers() const { return m_headers; }
    const QString &url() const { return m_url; }
    bool is_error_status() const { return m_status >= 400; }

    // Up to max bytes of the body; 0 at its end. HttpError when the transfer breaks.
    qint64 read(char *buffer, qint64 max);
    // The whole rest of the body; HttpError when it is longer than the limit.
    QByteArray read_all(qint64 limit);
    // The next line with its line end, or absent at the end of the body.
    std::optional<QByteArray> read_line(qint64 limit = 64 * 1024);
    void close();

private:
    struct Transfer;
    void start(const QString &url, bool with_session_headers);
    bool pump(); // false once the transfer has ended
    static size_t on_header(char *data, size_t size, size_t n, void *self);
    static size_t on_body(char *data, size_t size, size_t n, void *self);

    QString m_origin_url;
    QString m_url;
    HashableDict m_session_headers;
    HttpHeaders m_extra;
    HttpOptions m_options;
    std::unique_ptr<Transfer> m_transfer;
    int m_status = 0;
    QByteArray m_reason;
    HttpHeaders m_headers;
    bool m_headers_done = false;
    QByteArray m_buffer;
    qint64 m_buffer_pos = 0;
};

} // namespace tesselo
