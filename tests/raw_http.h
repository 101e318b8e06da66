/*
 * Sends one request at a time to a server on the loopback address and blocks until its answer is
 * parsed. get() writes the request; read_response() then reads the status line, the headers and
 * the body through take_line() and take(), which call fill() whenever m_in runs short. Bytes that
 * arrive beyond the current answer stay in m_in for the next, so an answer must be read to its end
 * before the connection is used again.
 */
#pragma once
// A plain HTTP/1.1 client over one TCP connection, so the suites see the framing of each answer
// and can send several requests on the same connection, or headers a library would not send.

#include <QByteArray>
#include <QMap>
#include <QUrl>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test_net {

struct RawResponse
{
    int status = 0;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    bool chunked = false;
    // Stays false when no status line came or a body of known length broke off; status and headers
    // may be filled even then.
    bool ok = false;
};

class RawConnection
{
public:
    explicit RawConnection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A recv that gets nothing for 20 seconds fails, so a silent server cannot hang the suite.
        timeval tv{20, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    }
    ~RawConnection() { ::close(m_fd); }
    bool connected() const { return m_connected; }
    int fd() const { return m_fd; }

    // GET of a path with query, with the proxy's own Host unless `extra` names another.
    RawResponse get(const QByteArray &target, const QByteArray &extra = {},
                    const QByteArray &method = "GET", qint64 max_body = -1)
    {
        QByteArray req = method + ' ' + target + " HTTP/1.1\r\n";
        if (!extra.contains("Host:"))
            req += "Host: 127.0.0.1:" + QByteArray::number(m_port_hint) + "\r\n";
        // `extra` must hold whole header lines, each ending in \r\n; the \r\n added here is the
        // blank line that ends the head.
        req += extra + "\r\n";
        ::send(m_fd, req.constData(), size_t(req.size()), MSG_NOSIGNAL);
        return read_response(max_body);
    }
    void set_host_port(int port) { m_port_hint = port; }

private:
    bool fill()
    {
        char buf[16384];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        m_in.append(buf, int(n));
        return true;
    }
    QByteArray take_line()
    {
        int at;
        while ((at = m_in.indexOf("\r\n")) < 0)
            if (!fill())
                return {};
        const QByteArray line = m_in.left(at);
        m_in.remove(0, at + 2);
        return line;
    }
    bool take(qint64 n, QByteArray &out)
    {
        while (m_in.size() < n)
            if (!fill())
                return false;
        out += m_in.left(int(n));
        m_in.remove(0, int(n));
        return true;
    }
    RawResponse read_response(qint64 max_body)
    {
        RawResponse r;
        const QByteArray status = take_line();
        if (status.isEmpty())
            return r;
        r.status = status.split(' ').value(1).toInt();
        for (QByteArray line = take_line(); !line.isEmpty(); line = take_line()) {
            const int colon = line.indexOf(':');
            r.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        r.chunked = r.headers.value("transfer-encoding").toLower() == "chunked";
        if (r.chunked) {
            for (;;) {
                // The size is hexadecimal: "1F4" means 500 bytes. Size 0 marks the last chunk, and
                // the line taken after it is the blank one that ends the answer.
                const qint64 size = take_line().toLongLong(nullptr, 16);
                if (size == 0) {
                    take_line();
                    break;
                }
                if (!take(size, r.body))
                    return r;
                take_line();
                // The limit is looked at between whole chunks: with max_body 1000 and chunks of
                // 600 bytes, the body ends at 1200. Later chunks stay unread, so the connection
                // cannot serve another request.
                if (max_body >= 0 && r.body.size() >= max_body) {
                    r.ok = true;
                    return r;
                }
            }
        } else if (r.headers.contains("content-length")) {
            if (!take(r.headers.value("content-length").toLongLong(), r.body))
                return r;
        } else {
            // With no length given, the body runs until the peer closes the connection.
            while (fill()) {
            }
            r.body = m_in;
            m_in.clear();
        }
        r.ok = true;
        return r;
    }

    int m_fd = -1;
    int m_port_hint = 0;
    bool m_connected = false;
    QByteArray m_in;
};

// The target ("/?...") of a proxy URL.
inline QByteArray target_of(const QString &url)
{
    const QUrl u(url);
    return u.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

} // namespace test_net
