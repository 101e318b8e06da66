/*
 * Performs a GET through a libcurl multi handle that advances only while the caller waits in
 * open() or read(). start() sets up one hop, pump() drives it, and the two callbacks fill the
 * status, headers and body buffer that the reading methods consume. Redirects are followed by hand
 * rather than by curl, so that each hop's scheme is checked and its headers are chosen anew. When
 * enough unread body has piled up the transfer is paused, and read() resumes it once the buffer is
 * drained. open() has to come before any reading; without a transfer the body simply reads as
 * empty.
 */
#include "utils/url_resolve/http_client.h"

#include "utils/url_resolve/log_mask.h"

#include <QElapsedTimer>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace tesselo {

namespace {

// Compared before a chunk is added, so the buffer can exceed this by up to one curl chunk.
constexpr qint64 READ_AHEAD = 512 * 1024;
constexpr int POLL_MS = 100;

void global_init()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString origin_of(const QString &url)
{
    const QUrl u(url);
    return u.scheme().toLower() + QStringLiteral("://") + u.host().toLower() + QLatin1Char(':') +
           QString::number(u.port(u.scheme().toLower() == QLatin1String("https") ? 443 : 80));
}

// Negotiated by the client itself or tied to one connection: a session never sets them. A
// compressed body in particular would reach a player that never asked for one.
bool is_client_managed(const QString &name)
{
    static const QStringList names{QStringLiteral("accept-encoding"),
                                   QStringLiteral("connection"),
                                   QStringLiteral("host"),
                                   QStringLiteral("content-length"),
                                   QStringLiteral("transfer-encoding"),
                                   QStringLiteral("te"),
                                   QStringLiteral("keep-alive"),
                                   QStringLiteral("upgrade")};
    return names.contains(name.toLower());
}

// A line break inside a name or value would start another header line in the request, and a NUL
// would cut the line short, since curl takes it as a C string.
bool is_header_safe(const QByteArray &text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

} // namespace

// Owns the curl handles of one hop. The order of release matters: the easy handle leaves the multi
// handle before either is destroyed, and the header list, which curl uses without copying, is
// freed after the easy handle.
struct HttpReader::Transfer
{
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *header_list = nullptr;
    bool done = false;
    bool paused = false;
    CURLcode result = CURLE_OK;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        if (header_list)
            curl_slist_free_all(header_list);
    }
};

std::optional<QByteArray> find_header(const HttpHeaders &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

bool is_fetchable_url(const QString &url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

HttpReader::HttpReader(QString url, HashableDict session_headers, HttpHeaders extra,
                       HttpOptions options)
    : m_origin_url(std::move(url))
    , m_url(m_origin_url)
    , m_session_headers(std::move(session_headers))
    , m_extra(std::move(extra))
    , m_options(std::move(options))
{
    global_init();
}

HttpReader::~HttpReader()
{
    close();
}

void HttpReader::close()
{
    m_transfer.reset();
}

// Prepares one hop and resets everything known from the hop before, including any body bytes of a
// redirect answer. Replacing m_transfer also ends the previous connection.
void HttpReader::start(const QString &url, bool with_session_headers)
{
    if (!is_fetchable_url(url))
        throw HttpError("refused to fetch " + mask_url(url).toStdString() +
                        ": only http and https URLs are fetched");
    m_transfer = std::make_unique<Transfer>();
    m_status = 0;
    m_reason.clear();
    m_headers.clear();
    m_headers_done = false;
    m_buffer.clear();
    m_buffer_pos = 0;
    Transfer &t = *m_transfer;
    t.multi = curl_multi_init();
    t.easy = curl_easy_init();
    if (!t.multi || !t.easy)
        throw HttpError("cannot create an HTTP transfer");
    const QByteArray url_bytes = QUrl(url).toEncoded();
    curl_easy_setopt(t.easy, CURLOPT_URL, url_bytes.constData());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_options.connect_timeout_ms));
    // curl writes into this buffer for as long as the handle lives, so it is a member of Transfer
    // and not a local.
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, &HttpReader::on_header);
    curl_easy_setopt(t.easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &HttpReader::on_body);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, this);
    // The player's headers win over the session's; both only towards the stream's own origin.
    HttpHeaders sent;
    if (with_session_headers) {
        for (auto it = m_session_headers.cbegin(); it != m_session_headers.cend(); ++it)
            if (!is_client_managed(it.key()))
                sent.emplace_back(it.key().toUtf8(), it.value().toUtf8());
        for (const auto &[name, value] : m_extra) {
            if (is_client_managed(QString::fromLatin1(name)))
                continue;
            sent.erase(std::remove_if(sent.begin(), sent.end(),
                                      // clang before 16 captures no structured binding.
                                      [&extra_name = name](const auto &h) {
                                          return h.first.compare(extra_name, Qt::CaseInsensitive) ==
                                                 0;
                                      }),
                       sent.end());
            sent.emplace_back(name, value);
        }
    }
    // Without a User-Agent of its own a request goes out with none rather than curl's.
    for (const auto &[name, value] : sent) {
        if (!is_header_safe(name) || !is_header_safe(value))
            continue;
        // curl reads "Name:" with nothing after it as an order to drop that header; "Name;" is its
        // notation for sending the header with an empty value.
        const QByteArray line = name + (value.isEmpty() ? QByteArray(";") : ": " + value);
        t.header_list = curl_slist_append(t.header_list, line.constData());
    }
    if (t.header_list)
        curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.header_list);
    // Nothing goes out yet: the first pump() starts the connection.
    curl_multi_add_handle(t.multi, t.easy);
}

// Runs one hop per round until an answer is no redirect or has no Location. An error status such
// as 404 is a final answer too and does not throw; callers ask is_error_status(). m_url changes
// only on success.
void HttpReader::open()
{
    QString url = m_origin_url;
    const QString origin = origin_of(m_origin_url);
    for (int redirects = 0;; ++redirects) {
        // Compared with the first URL and not the previous hop, so the session headers are left
        // out on a foreign host and return if the chain comes back to the origin.
        start(url, origin_of(url) == origin);
        while (!m_headers_done && pump()) {
        }
        if (!m_headers_done) {
            const Transfer &t = *m_transfer;
            throw HttpError(
                "cannot open " + mask_url(url).toStdString() + ": " +
                (t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(t.result))));
        }
        const bool redirect = m_status == 301 || m_status == 302 || m_status == 303 ||
                              m_status == 307 || m_status == 308;
        const auto location = find_header(m_headers, "Location");
        if (!redirect || !location)
            break;
        // With the default of 10, ten redirects are followed and the eleventh throws.
        if (redirects >= m_options.max_redirects)
            throw HttpError("too many redirects from " + mask_url(m_origin_url).toStdString());
        url = QUrl(url).resolved(QUrl::fromEncoded(location->trimmed())).toString();
        if (!is_fetchable_url(url))
            throw HttpError("refused redirect to " + mask_url(url).toStdString() +
                            ": only http and https URLs are fetched");
    }
    m_url = url;
}

// Drives the transfer until something changes: body bytes arrive, the headers are complete, curl
// is paused or the transfer ends. It throws on cancellation or when nothing happens for too long.
// The stall clock starts afresh in each call, so time the reader spends elsewhere does not count.
bool HttpReader::pump()
{
    Transfer &t = *m_transfer;
    if (t.done)
        return false;
    QElapsedTimer stall;
    stall.start();
    const qint64 before = m_buffer.size();
    const bool headers_before = m_headers_done;
    for (;;) {
        if (is_cancelled(m_options.cancel))
            throw HttpError("request abandoned");
        int running = 0;
        curl_multi_perform(t.multi, &running);
        int queued = 0;
        while (CURLMsg *msg = curl_multi_info_read(t.multi, &queued)) {
            if (msg->msg == CURLMSG_DONE) {
                t.done = true;
                t.result = msg->data.result;
            }
        }
        // When the last bytes arrive together with the end, this still returns true so that they
        // are read; the next call returns false. Headers that complete along with an empty body
        // return false, which is why open() looks at m_headers_done again after its loop.
        if (t.done || m_buffer.size() != before || m_headers_done != headers_before || t.paused)
            return !t.done || m_buffer.size() != before;
        if (stall.elapsed() > m_options.stall_timeout_ms + m_options.connect_timeout_ms)
            throw HttpError("no data from " + mask_url(m_url).toStdString() + " within " +
                            std::to_string(m_options.stall_timeout_ms / 1000) + " s");
        // Sleeps until a socket is ready, but no longer than POLL_MS, so a cancellation is noticed
        // soon even on a silent connection.
        curl_multi_poll(t.multi, nullptr, 0, POLL_MS, nullptr);
    }
}

// curl calls this once per header line, the status line and the closing blank line included. Any
// return value other than the size received would abort the transfer.
size_t HttpReader::on_header(char *data, size_t size, size_t n, void *self)
{
    auto *r = static_cast<HttpReader *>(self);
    const QByteArray line = QByteArray(data, int(size * n)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new answer (an interim 1xx comes before the final one).
        r->m_headers.clear();
        const QList<QByteArray> parts = line.split(' ');
        r->m_status = parts.size() > 1 ? parts.at(1).toInt() : 0;
        // For "HTTP/1.1 404 Not Found" the reason starts at 8 + 3 + 2 = 13, which keeps the spaces
        // inside "Not Found".
        r->m_reason =
            parts.size() > 2 ? line.mid(parts.at(0).size() + parts.at(1).size() + 2) : QByteArray();
    } else if (line.isEmpty()) {
        if (r->m_status >= 200)
            r->m_headers_done = true;
    } else {
        const int colon = line.indexOf(':');
        if (colon > 0)
            r->m_headers.emplace_back(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return size * n;
}

size_t HttpReader::on_body(char *data, size_t size, size_t n, void *self)
{
    auto *r = static_cast<HttpReader *>(self);
    // Pausing takes nothing from this chunk: curl keeps it and delivers it again after read()
    // lifts the pause.
    if (r->m_buffer.size() - r->m_buffer_pos >= READ_AHEAD) {
        r->m_transfer->paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (r->m_buffer_pos > 0 && r->m_buffer_pos == r->m_buffer.size()) {
        r->m_buffer.clear();
        r->m_buffer_pos = 0;
    }
    r->m_buffer.append(data, int(size * n));
    return size * n;
}

// Returns what is buffered, up to max, and waits only when the buffer is empty, so a short count
// does not mean the end of the body.
qint64 HttpReader::read(char *buffer, qint64 max)
{
    if (!m_transfer)
        return 0;
    while (m_buffer.size() - m_buffer_pos == 0) {
        Transfer &t = *m_transfer;
        m_buffer.clear();
        m_buffer_pos = 0;
        if (t.paused) {
            t.paused = false;
            // curl may call on_body() from within this call, so the loop checks the buffer again
            // before it pumps. The flag is cleared first because that callback may set it anew.
            curl_easy_pause(t.easy, CURLPAUSE_CONT);
            continue;
        }
        // Bytes received before a break are handed out first; the error is thrown by the read that
        // finds the buffer empty.
        if (!pump() && m_buffer.isEmpty()) {
            if (t.result != CURLE_OK)
                throw HttpError("transfer from " + mask_url(m_url).toStdString() + " broke: " +
                                (t.error[0] ? std::string(t.error)
                                            : std::string(curl_easy_strerror(t.result))));
            return 0;
        }
    }
    const qint64 n = std::min(max, qint64(m_buffer.size()) - m_buffer_pos);
    memcpy(buffer, m_buffer.constData() + m_buffer_pos, size_t(n));
    m_buffer_pos += n;
    return n;
}

QByteArray HttpReader::read_all(qint64 limit)
{
    QByteArray out;
    char chunk[16384];
    for (;;) {
        const qint64 n = read(chunk, sizeof chunk);
        if (n == 0)
            return out;
        out.append(chunk, int(n));
        // Checked after each chunk, so at most 16384 bytes beyond the limit are ever held.
        if (out.size() > limit)
            throw HttpError("answer of " + mask_url(m_url).toStdString() + " is longer than " +
                            std::to_string(limit) + " bytes");
    }
}

// A line longer than the limit comes back in pieces, the earlier ones without a line end. The last
// line is returned even if no line end follows it.
std::optional<QByteArray> HttpReader::read_line(qint64 limit)
{
    QByteArray line;
    char c = 0;
    while (line.size() < limit) {
        if (read(&c, 1) == 0)
            return line.isEmpty() ? std::nullopt : std::optional<QByteArray>(line);
        line.append(c);
        if (c == '\n')
            return line;
    }
    return line;
}

} // namespace tesselo
