// The stream proxy against a local upstream server: relays with ranges and filtered headers,
// upstream errors, chunked re-framing, persistent connections, rewritten and generated
// playlists, the live extractor's relay, the playlist writer as golden texts, and the refusals
// that keep other programs and other origins out.
#include "utils/logging.h"
#include "utils/stream_proxy/hls_playlist.h"
#include "utils/stream_proxy/proxy_handlers.h"
#include "utils/stream_proxy/stream_proxy.h"
#include "utils/url_resolve/extractor_process.h"
#include "utils/url_resolve/log_mask.h"

#include "local_http_server.h"
#include "raw_http.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <thread>

#include <future>
#include <poll.h>

using namespace tesselo;

namespace {

// An upstream that answers with neither a length nor chunked framing: the body ends when it
// closes the connection.
class UnframedServer
{
public:
    explicit UnframedServer(QByteArray body)
        : m_body(std::move(body))
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
        ::listen(m_fd, 8);
        m_thread = std::thread([this] {
            for (;;) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0)
                    return;
                char buf[4096];
                QByteArray req;
                while (!req.contains("\r\n\r\n")) {
                    const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                    if (n <= 0)
                        break;
                    req.append(buf, int(n));
                }
                const QByteArray answer =
                    "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n" +
                    m_body;
                ::send(c, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
                ::close(c);
            }
        });
    }
    ~UnframedServer()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/unframed").arg(m_port); }

private:
    QByteArray m_body;
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
};

// A server of its own with small limits, serving on a thread, its log captured.
struct Guarded
{
    struct Log final : LogOutput
    {
        std::mutex mutex;
        QStringList lines;
        void write(const LogRecord &r) override
        {
            std::lock_guard lock(mutex);
            lines << r.message;
        }
        bool contains(const QString &text)
        {
            std::lock_guard lock(mutex);
            return !lines.filter(text).isEmpty();
        }
    };

    explicit Guarded(const ProxyLimits &limits)
        : server(limits)
        , log(std::make_shared<Log>())
    {
        set_root_outputs({log}, LogLevel::DEBUG);
        thread = std::thread([this] { server.serve_forever(); });
    }
    ~Guarded()
    {
        server.shutdown();
        thread.join();
        set_root_outputs({}, LogLevel::WARNING);
    }
    int active() const { return server.active_connections(); }

    StreamProxyServer server;
    std::shared_ptr<Log> log;
    std::thread thread;
};

Stream http_stream(const QString &url, HashableDict headers = {})
{
    return Stream{url, stream_protocol::HTTP, false,
                  StreamSessionOpts{QStringLiteral("test-x"), headers}, nullptr};
}

QMap<QString, QString> query_of(const QString &url)
{
    QMap<QString, QString> out;
    const QByteArray q = QUrl(url).query(QUrl::FullyEncoded).toUtf8();
    for (const auto &[k, v] : form_decode(q).value_or(std::map<QString, QString>()))
        out.insert(k, v);
    return out;
}

} // namespace

class tst_StreamProxy : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test_net::LocalHttpServer> m_upstream;
    std::unique_ptr<StreamProxy> m_proxy;

    QString up(const QString &path) const { return m_upstream->url(path); }
    test_net::RawResponse fetch(const QString &proxy_url, const QByteArray &extra = {},
                                qint64 max_body = -1)
    {
        test_net::RawConnection c(m_proxy->server().port());
        c.set_host_port(m_proxy->server().port());
        return c.get(test_net::target_of(proxy_url), extra, "GET", max_body);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QDir(m_dir.path()).mkpath(QStringLiteral("www"));
        if (!test_net::make_media(m_dir.filePath(QStringLiteral("www"))))
            QSKIP("ffmpeg cannot make the media");
        m_upstream = std::make_unique<test_net::LocalHttpServer>(m_dir.filePath("www"));
        m_proxy = std::make_unique<StreamProxy>();
        m_proxy->start();
    }
    void cleanupTestCase()
    {
        if (m_proxy)
            m_proxy->cleanup();
    }

    void playlist_writer_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        auto segments = [](int n, int first = 0) {
            QString out;
            for (int i = first; i < first + n; ++i)
                out += QStringLiteral("#EXTINF:2.0,\nhttp://u/s%1.ts\n").arg(i);
            return out;
        };
        auto written = [](int n, int first = 0) {
            QString out;
            for (int i = first; i < first + n; ++i)
                out += QStringLiteral("\n#EXTINF:2.0,\nhttp://u/s%1.ts").arg(i);
            return out;
        };
        QTest::newRow("sequence 0, all segments, no sequence tag")
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-MEDIA-SEQUENCE:0\n#EXT-X-TARGETDURATION:2\n" +
                   segments(100)
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2" + written(100);
        QTest::newRow("sequence 500, live edge")
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-MEDIA-SEQUENCE:500\n#EXT-X-TARGETDURATION:2\n" +
                   segments(40)
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-MEDIA-SEQUENCE:524\n#EXT-X-TARGETDURATION:2" +
                   written(16, 24);
        QTest::newRow("sequence 500 with end marker: never cut")
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-MEDIA-SEQUENCE:500\n#EXT-X-TARGETDURATION:2\n" +
                   segments(40) + "#EXT-X-ENDLIST\n"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2" + written(40) +
                   "\n#EXT-X-ENDLIST";
        QTest::newRow("type, map once, map change")
            << "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-TARGETDURATION:4\n"
               "#EXT-X-MAP:URI=\"init.mp4\"\n#EXTINF:4,\na.m4s\n#EXTINF:4,\nb.m4s\n"
               "#EXT-X-MAP:URI=\"init2.mp4\",BYTERANGE=\"720@0\"\n#EXTINF:3.5,x\nc.m4s\n"
               "#EXT-X-ENDLIST"
            << "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-TARGETDURATION:4\n"
               "#EXT-X-MAP:URI=\"http://u/p/init.mp4\"\n#EXTINF:4.0,\nhttp://u/p/a.m4s\n"
               "#EXTINF:4.0,\nhttp://u/p/b.m4s\n"
               "#EXT-X-MAP:URI=\"http://u/p/init2.mp4\",BYTERANGE=\"720\"\n"
               "#EXTINF:3.5,x\nhttp://u/p/c.m4s\n#EXT-X-ENDLIST";
        QTest::newRow("byte ranges")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-BYTERANGE:1000@0\n#EXTINF:2,\nall.ts\n"
               "#EXT-X-BYTERANGE:1000@1000\n#EXTINF:2,\nall.ts\n#EXT-X-BYTERANGE:500\n"
               "#EXTINF:1.25,\nall.ts\n#EXT-X-ENDLIST"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-BYTERANGE:1000\n"
               "#EXTINF:2.0,\nhttp://u/p/all.ts\n#EXT-X-BYTERANGE:1000@1000\n#EXTINF:2.0,\n"
               "http://u/p/all.ts\n#EXT-X-BYTERANGE:500\n#EXTINF:1.25,\nhttp://u/p/all.ts\n"
               "#EXT-X-ENDLIST";
        QTest::newRow("dates and discontinuity")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:6\n"
               "#EXT-X-PROGRAM-DATE-TIME:2024-03-01T10:00:00.750Z\n#EXTINF:6,\na.ts\n"
               "#EXT-X-DISCONTINUITY\n#EXT-X-PROGRAM-DATE-TIME:2024-03-01T12:00:06+02:00\n"
               "#EXTINF:6.006,\nb.ts"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n"
               "#EXT-X-PROGRAM-DATE-TIME:2024-03-01T10:00:00Z\n#EXTINF:6.0,\nhttp://u/p/a.ts\n"
               "#EXT-X-PROGRAM-DATE-TIME:2024-03-01T12:00:06+02:00\n#EXT-X-DISCONTINUITY\n"
               "#EXTINF:6.006,\nhttp://u/p/b.ts";
        QTest::newRow("key carried, quotes and breaks removed")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"k1.bin\",IV=0x0001\n#EXTINF:2,\na.ts\n"
               "#EXTINF:2,\nb.ts\n#EXT-X-KEY:METHOD=NONE\n#EXTINF:2,\nc.ts\n#EXT-X-ENDLIST"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"http://u/p/k1.bin\",IV=0x0001\n"
               "#EXTINF:2.0,\nhttp://u/p/a.ts\n#EXTINF:2.0,\nhttp://u/p/b.ts\n"
               "#EXT-X-KEY:METHOD=NONE\n#EXTINF:2.0,\nhttp://u/p/c.ts\n#EXT-X-ENDLIST";

        // Found by fuzzing: keys that differ only in a quote the writer drops are one key line.
        QTest::newRow("keys written alike, written once")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\",KEYFORMAT=\"a\"b\"\n#EXTINF:2,\na.ts\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\",KEYFORMAT=\"ab\"\n#EXTINF:2,\nb.ts"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"http://u/p/k.bin\",KEYFORMAT=\"ab\"\n"
               "#EXTINF:2.0,\nhttp://u/p/a.ts\n#EXTINF:2.0,\nhttp://u/p/b.ts";
        QTest::newRow("escaped spaces stay escaped")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na%20b.ts?t=1%20\n"
               "#EXTINF:2,\nhttp://v/%C3%A9t%C3%A9.ts"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n"
               "http://u/p/a%20b.ts?t=1%20\n#EXTINF:2.0,\nhttp://v/%C3%A9t%C3%A9.ts";
        QTest::newRow("a bare value of spaces written as empty")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\",KEYFORMAT= ,\n#EXTINF:2,\na.ts"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
               "#EXT-X-KEY:METHOD=AES-128,URI=\"http://u/p/k.bin\",KEYFORMAT=\n"
               "#EXTINF:2.0,\nhttp://u/p/a.ts";

        // A break inside a value would start a line of the upstream's making in what the engine
        // reads; a playlist type is one of the two the format knows, or none.
        QTest::newRow("bare CR in the playlist type")
            << "#EXTM3U\n#EXT-X-PLAYLIST-TYPE:VOD\r#EXT-X-KEY:METHOD=AES-128,URI=\"http://evil/"
               "k\"\n"
               "#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na.ts\n#EXT-X-ENDLIST"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nhttp://u/p/a.ts\n"
               "#EXT-X-ENDLIST";
        QTest::newRow("unknown playlist type dropped")
            << "#EXTM3U\n#EXT-X-PLAYLIST-TYPE:LIVE\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na.ts"
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nhttp://u/p/a.ts";
    }
    void playlist_writer()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const auto p = hls::parse_media_playlist(source, QStringLiteral("http://u/p/"));
        QCOMPARE(hls::m3u8_to_str(p), expected);
    }

    void playlist_parser_refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("HTML") << "<html><body>no</body></html>";
        QTest::newRow("multivariant") << "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n";
        QTest::newRow("bad duration") << "#EXTM3U\n#EXTINF:abc,\na.ts\n";
        // Numbers the rewritten playlist could not carry (NaN and infinity would be written as
        // "null"), or that no count of seconds or segments reaches.
        QTest::newRow("NaN duration") << "#EXTM3U\n#EXTINF:nan,\na.ts\n";
        QTest::newRow("infinite duration") << "#EXTM3U\n#EXTINF:inf,\na.ts\n";
        QTest::newRow("negative duration") << "#EXTM3U\n#EXTINF:-2,\na.ts\n";
        QTest::newRow("endless duration") << "#EXTM3U\n#EXTINF:1e300,\na.ts\n";
        QTest::newRow("version beyond the integers")
            << "#EXTM3U\n#EXT-X-VERSION:4294967295\n#EXTINF:2,\na.ts\n";
        QTest::newRow("media sequence at the end of the range")
            << QStringLiteral("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:9223372036854775807\n") +
                   QStringLiteral("#EXTINF:2,\na.ts\n").repeated(hls::LIVESTREAM_EDGE + 1);
        // What would be written as an empty line or as the playlist's own folder.
        QTest::newRow("segment URI that is no URI") << "#EXTM3U\n#EXTINF:2,\nhttp://[::1\n";
        QTest::newRow("map without URI")
            << "#EXTM3U\n#EXT-X-MAP:BYTERANGE=\"720@0\"\n#EXTINF:2,\na.ts\n";
        // Two bytes a segment: what a hostile server sends to exhaust the rewrite.
        QTest::newRow("too many segments")
            << QStringLiteral("#EXTM3U\n") + QStringLiteral("a\n").repeated(hls::MAX_SEGMENTS + 1);
    }
    void playlist_parser_refuses()
    {
        QFETCH(QString, text);
        QVERIFY_EXCEPTION_THROWN(hls::parse_media_playlist(text, QStringLiteral("http://u/")),
                                 hls::PlaylistError);
    }

    void quoted_values_cannot_inject_lines()
    {
        Stream video = http_stream(QStringLiteral("http://u/v.m3u8"));
        video.protocol = stream_protocol::HLS_PROXY;
        auto group = std::make_shared<Streams>();
        Stream track = http_stream(QStringLiteral("http://u/a.m3u8"));
        track.is_audio_only = true;
        group->set(QStringLiteral("Evil\",URI=\"x\n#EXT-X-ENDLIST"), track);
        video.audio_tracks = group;
        const QString text = proxy::muxed_master_playlist(m_proxy->server(), video);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(2).startsWith(
            QLatin1String("#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"audio\",NAME=\"Evil,URI=x#EXT")));
    }

    void ids_and_urls()
    {
        StreamProxyServer &s = m_proxy->server();
        const HashableDict h{{QStringLiteral("Cookie"), QStringLiteral("a=1")}};
        const Stream a = http_stream(QStringLiteral("http://u/a b?x=1&y=/2"), h);
        const QString url = s.add_stream(a);
        QCOMPARE(s.add_stream(a), url);
        QVERIFY(url.startsWith(s.base_url() + QStringLiteral("/?url=")));
        QVERIFY(url.contains(QLatin1String("a+b%3Fx%3D1%26y%3D%2F2")));
        const auto q = query_of(url);
        QCOMPARE(q.value(QStringLiteral("url")), a.url);
        QCOMPARE(q.value(QStringLiteral("protocol")), QStringLiteral("http"));
        // Another stream of the same session options shares the session.
        const auto q2 = query_of(s.add_stream(http_stream(QStringLiteral("http://u/b"), h)));
        QCOMPARE(q2.value(QStringLiteral("session_id")), q.value(QStringLiteral("session_id")));
        // Ids are name-based UUIDs under a namespace no other program can know: another server
        // gives other ids for the same stream.
        const QUuid id(q.value(QStringLiteral("session_id")));
        QCOMPARE(id.version(), QUuid::Md5);
        StreamProxyServer other;
        QVERIFY(query_of(other.add_stream(a)).value(QStringLiteral("session_id")) !=
                q.value(QStringLiteral("session_id")));
    }

    void requests_data()
    {
        QTest::addColumn<QString>("target"); // path below the upstream, or a raw proxy target
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("check");
        QTest::newRow("whole file") << "clip.mp4" << QByteArray() << 200 << "length";
        QTest::newRow("byte range relayed as 206")
            << "clip.mp4" << QByteArray("Range: bytes=100-199\r\n") << 206 << "range";
        QTest::newRow("upstream 403 relayed") << "secret.mp4" << QByteArray() << 403 << "forbidden";
        QTest::newRow("upstream 404 relayed") << "nothing-here" << QByteArray() << 404 << "";
        QTest::newRow("unknown session")
            << "raw:/?url=x&protocol=http&session_id=nope" << QByteArray() << 404 << "html";
        QTest::newRow("no query") << "raw:/" << QByteArray() << 404 << "html";
        QTest::newRow("bad escape")
            << "raw:/?url=%zz&session_id=a" << QByteArray() << 400 << "html";
        QTest::newRow("other Host refused")
            << "clip.mp4" << QByteArray("Host: attacker.example:80\r\n") << 403 << "html";
        QTest::newRow("POST refused") << "post:clip.mp4" << QByteArray() << 501 << "html";
        QTest::newRow("file URL refused") << "file:///etc/passwd" << QByteArray() << 500 << "html";
        QTest::newRow("redirect to a file refused")
            << "redirect?to=file:///etc/passwd" << QByteArray() << 500 << "html";
        QTest::newRow("unknown protocol") << "proto:clip.mp4" << QByteArray() << 400 << "html";
    }
    void requests()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, extra);
        QFETCH(int, status);
        QFETCH(QString, check);
        StreamProxyServer &s = m_proxy->server();
        QByteArray method = "GET";
        QByteArray raw;
        if (target.startsWith(QLatin1String("raw:"))) {
            raw = target.mid(4).toUtf8();
        } else {
            QString path = target;
            Stream stream;
            if (path.startsWith(QLatin1String("post:"))) {
                method = "POST";
                path = path.mid(5);
            }
            const bool proto = path.startsWith(QLatin1String("proto:"));
            if (proto)
                path = path.mid(6);
            stream = http_stream(path.contains(QLatin1String("://")) ? path : up(path));
            if (proto)
                stream.protocol = QStringLiteral("gopher");
            raw = test_net::target_of(s.add_stream(stream));
        }
        test_net::RawConnection c(s.port());
        c.set_host_port(s.port());
        const auto r = c.get(raw, extra, method);
        QVERIFY(r.ok);
        QCOMPARE(r.status, status);
        QVERIFY(r.headers.contains("server"));
        QVERIFY(r.headers.contains("date"));
        QFile clip(m_dir.filePath(QStringLiteral("www/clip.mp4")));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        const QByteArray bytes = clip.readAll();
        if (check == QLatin1String("length")) {
            QVERIFY(!r.chunked);
            QCOMPARE(r.headers.value("content-length").toLongLong(), qint64(bytes.size()));
            QCOMPARE(r.body, bytes);
        } else if (check == QLatin1String("range")) {
            QCOMPARE(r.headers.value("content-range"),
                     "bytes 100-199/" + QByteArray::number(bytes.size()));
            QCOMPARE(r.body, bytes.mid(100, 100));
        } else if (check == QLatin1String("forbidden")) {
            QCOMPARE(r.body, QByteArray("forbidden here"));
        } else if (check == QLatin1String("html")) {
            QVERIFY(r.headers.value("content-type").startsWith("text/html"));
            QCOMPARE(r.headers.value("connection"), QByteArray("close"));
        }
    }

    // Another local program that learnt a session id (a log, /proc) cannot have the session's
    // headers sent to an upstream of its choosing, nor a stream fetched by another protocol:
    // only the streams the proxy handed out are served.
    void forged_targets_refused()
    {
        const HashableDict session{{QStringLiteral("X-Token"), QStringLiteral("s3cret")}};
        const QString handed_out = m_proxy->add_stream(http_stream(up("clip.mp4"), session));
        QCOMPARE(fetch(handed_out).status, 200);
        const auto q = query_of(handed_out);
        const auto target = [&](const QString &url, const QString &protocol, const QString &sig) {
            QString t = m_proxy->server().base_url() + QStringLiteral("/?url=") + form_encode(url) +
                        QStringLiteral("&protocol=") + form_encode(protocol) +
                        QStringLiteral("&session_id=") +
                        form_encode(q.value(QStringLiteral("session_id")));
            if (!sig.isNull())
                t += QStringLiteral("&sig=") + form_encode(sig);
            return t;
        };
        const QString sig = q.value(QStringLiteral("sig"));
        QVERIFY(!sig.isEmpty());
        const struct
        {
            const char *what;
            QString url;
        } forged[] = {
            {"another upstream", target(up("headers"), QStringLiteral("http"), sig)},
            {"another protocol", target(up("clip.mp4"), QStringLiteral("hls"), sig)},
            {"no signature", target(up("headers"), QStringLiteral("http"), QString())},
            {"a signature of another length",
             target(up("headers"), QStringLiteral("http"), sig.left(10))},
        };
        for (const auto &f : forged) {
            const auto r = fetch(f.url);
            QVERIFY2(r.status == 403, f.what);
            QVERIFY2(!r.body.contains("s3cret"), f.what);
        }
    }

    // The player's identity and wishes stay here; the session's headers go upstream.
    void headers_passed_on()
    {
        const HashableDict session{{QStringLiteral("X-Token"), QStringLiteral("s3cret")}};
        const auto r = fetch(m_proxy->add_stream(http_stream(up("headers"), session)),
                             "User-Agent: TheEngine/3\r\nAccept: */*\r\nAccept-Language: fr\r\n"
                             "Accept-Encoding: gzip\r\nX-Player-Wish: 1\r\n");
        QCOMPARE(r.status, 200);
        const QByteArray seen = r.body.toLower();
        QVERIFY(seen.contains("x-token: s3cret"));
        QVERIFY(seen.contains("x-player-wish: 1"));
        QVERIFY(seen.contains("host: 127.0.0.1:" + QByteArray::number(m_upstream->port())));
        for (const char *gone : {"thengine", "accept-language", "gzip"})
            QVERIFY2(!seen.contains(gone), gone);
        // The secret only behind its header: with the session it comes through.
        const auto ok = fetch(m_proxy->add_stream(http_stream(up("secret.mp4"), session)));
        QCOMPARE(ok.status, 200);
    }

    void masked_in_logs()
    {
        QCOMPARE(mask_url(QStringLiteral("https://u:pw@h.example/p?token=abc&sig=def")),
                 QStringLiteral("https://u:******@h.example/p?token=***&sig=***"));
        const QString headers =
            mask_headers({{QStringLiteral("Cookie"), QStringLiteral("sid=1")},
                          {QStringLiteral("Authorization"), QStringLiteral("Bearer xyz")}});
        QVERIFY(!headers.contains(QLatin1String("sid=1")));
        QVERIFY(!headers.contains(QLatin1String("xyz")));
        QVERIFY(headers.contains(QLatin1String("Cookie")));
        // URLs inside an extractor's message are masked the same way.
        QCOMPARE(mask_urls_in(QStringLiteral("Unable to open URL: https://h.example/l.m3u8?sig=s"
                                             " (403 Client Error)")),
                 QStringLiteral("Unable to open URL: https://h.example/l.m3u8?sig=*** (403 Client "
                                "Error)"));
    }

    void reframed_chunked_and_persistent()
    {
        UnframedServer unframed(QByteArray(50000, 'u'));
        StreamProxyServer &s = m_proxy->server();
        test_net::RawConnection c(s.port());
        c.set_host_port(s.port());
        // No framing upstream: chunked here, so the connection survives for the next request.
        const auto first = c.get(test_net::target_of(s.add_stream(http_stream(unframed.url()))));
        QCOMPARE(first.status, 200);
        QVERIFY(first.chunked);
        QCOMPARE(first.body, QByteArray(50000, 'u'));
        // A length upstream: passed through with that length, on the same connection.
        const auto second = c.get(test_net::target_of(s.add_stream(http_stream(up("page.html")))));
        QCOMPARE(second.status, 200);
        QVERIFY(!second.chunked);
        QVERIFY(second.body.contains("not a video"));
        // Chunked upstream without end: chunked here as well.
        test_net::RawConnection endless(s.port());
        endless.set_host_port(s.port());
        const auto third = endless.get(
            test_net::target_of(s.add_stream(http_stream(up("endless")))), {}, "GET", 100000);
        QCOMPARE(third.status, 200);
        QVERIFY(third.chunked);
        QVERIFY(third.body.size() >= 100000);
    }

    void rewritten_playlist()
    {
        StreamProxyServer &s = m_proxy->server();
        Stream playlist = http_stream(up("v1/index.m3u8"));
        playlist.protocol = stream_protocol::HLS_PROXY;
        const QString url = s.add_stream(playlist);
        const auto r = fetch(url);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/vnd.apple.mpegurl"));
        const QStringList lines = QString::fromUtf8(r.body).split(QLatin1Char('\n'));
        QVERIFY(lines.last() == QLatin1String("#EXT-X-ENDLIST"));
        QStringList uris;
        for (const QString &l : lines)
            if (!l.startsWith(QLatin1Char('#')))
                uris << l;
        QCOMPARE(uris.size(), 4);
        for (const QString &u : uris) {
            QVERIFY(u.startsWith(s.base_url() + QStringLiteral("/?url=")));
            const auto q = query_of(u);
            QCOMPARE(q.value(QStringLiteral("protocol")), QStringLiteral("http"));
            QCOMPARE(q.value(QStringLiteral("session_id")),
                     query_of(url).value(QStringLiteral("session_id")));
            QVERIFY(q.value(QStringLiteral("url")).startsWith(up("v1/")));
        }
        // A segment comes through the proxy as the upstream has it.
        const auto seg = fetch(uris.first());
        QCOMPARE(seg.status, 200);
        QCOMPARE(seg.body.at(0), char(0x47)); // MPEG-TS sync byte
    }

    // A playlist's cookie, authorisation and headers of its own go to its segments on the site
    // it was asked of, not to one elsewhere: neither one it names nor one it redirects to.
    void credentials_stay_with_their_site_data()
    {
        QTest::addColumn<bool>("redirected"); // asked of this site, served by the other
        QTest::newRow("segment on another site") << false;
        QTest::newRow("playlist redirected to another site") << true;
    }
    void credentials_stay_with_their_site()
    {
        QFETCH(bool, redirected);
        test_net::LocalHttpServer other(m_dir.filePath("www"));
        test_net::write_file(m_dir.filePath(QStringLiteral("www/cross.m3u8")),
                             "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" +
                                 other.url("headers").toUtf8() +
                                 "\n#EXTINF:2,\n/headers\n"
                                 "#EXT-X-ENDLIST\n");
        const QString asked =
            redirected ? up(QStringLiteral("redirect?to=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(other.url("cross.m3u8"))))
                       : up("cross.m3u8");
        Stream playlist =
            http_stream(asked, {{QStringLiteral("Cookie"), QStringLiteral("sid=42")},
                                {QStringLiteral("Authorization"), QStringLiteral("Bearer b3arer")},
                                {QStringLiteral("X-Api-Key"), QStringLiteral("k3y")},
                                {QStringLiteral("Referer"), QStringLiteral("r.example")}});
        playlist.protocol = stream_protocol::HLS_PROXY;
        const auto r = fetch(m_proxy->add_stream(playlist));
        QCOMPARE(r.status, 200);
        QStringList uris;
        for (const QString &l : QString::fromUtf8(r.body).split(QLatin1Char('\n')))
            if (!l.startsWith(QLatin1Char('#')))
                uris << l;
        QCOMPARE(uris.size(), 2);
        // Both segments are on the other site when the playlist came from there.
        for (int i = 0; i < (redirected ? 2 : 1); ++i) {
            const QByteArray elsewhere = fetch(uris.at(i)).body;
            QVERIFY(elsewhere.contains("Referer: r.example"));
            for (const char *secret : {"sid=42", "b3arer", "k3y"})
                QVERIFY2(!elsewhere.contains(secret), secret);
        }
        if (!redirected) {
            const QByteArray home = fetch(uris.at(1)).body;
            for (const char *secret : {"Cookie: sid=42", "Bearer b3arer", "X-Api-Key: k3y"})
                QVERIFY2(home.contains(secret), secret);
        }
    }

    void muxed_master_playlist()
    {
        StreamProxyServer &s = m_proxy->server();
        Stream video = http_stream(up("vo/index.m3u8"));
        video.protocol = stream_protocol::HLS_PROXY;
        auto group = std::make_shared<Streams>();
        for (const char *name : {"Audio 0", "Audio 1"}) {
            Stream t = http_stream(up(QStringLiteral("ao/index.m3u8?n=") + QLatin1String(name)));
            t.protocol = stream_protocol::HLS_PROXY;
            t.is_audio_only = true;
            group->set(QString::fromLatin1(name), t);
        }
        video.audio_tracks = group;
        const QString url = s.add_stream(video);
        QVERIFY(query_of(url).contains(QStringLiteral("stream_id")));
        QCOMPARE(s.add_stream(video), url);
        const auto r = fetch(url);
        QCOMPARE(r.status, 200);
        const QStringList lines = QString::fromUtf8(r.body).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QStringLiteral("#EXTM3U"));
        QVERIFY(lines.at(2).contains(QLatin1String("NAME=\"Audio 1\"")));
        QCOMPARE(lines.at(3), QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=0,AUDIO=\"audio\""));
        const auto video_query = query_of(lines.at(4));
        QCOMPARE(video_query.value(QStringLiteral("protocol")), QStringLiteral("hls_proxy"));
        QCOMPARE(video_query.value(QStringLiteral("url")), up("vo/index.m3u8"));
        QCOMPARE(fetch(lines.at(4)).status, 200);
    }

    // A program closed right after it starts stops its proxy before the proxy's thread listens;
    // the thread must not go on listening, or the program never ends.
    void stopped_before_it_listens()
    {
        for (int i = 0; i < 50; ++i) {
            auto proxy = std::make_unique<StreamProxy>();
            proxy->start();
            auto stopped = std::async(std::launch::async, [p = proxy.get()] { p->cleanup(); });
            if (stopped.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                // Left running: the process ends with it.
                (void)proxy.release();
                new auto(std::move(stopped));
                QFAIL(qPrintable(QStringLiteral("start %1 never stopped").arg(i)));
            }
        }
    }

    // Any local program can connect: a request head larger than the limit is refused before
    // its session is looked at, and the connection is closed.
    void oversized_request_head_refused()
    {
        Guarded g({8, 4096, 10000});
        test_net::RawConnection c(g.server.port());
        c.set_host_port(g.server.port());
        QByteArray headers;
        for (int i = 0; headers.size() < 64 * 1024; ++i)
            headers += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(100, 'f') + "\r\n";
        const auto r = c.get("/?session_id=unknown", headers);
        // Answered 400 at once, or cut off while the rest was still being sent; never looked up.
        QVERIFY2(r.status == 400 || r.status == 0, qPrintable(QString::number(r.status)));
        QVERIFY(!c.get("/?session_id=unknown").ok); // closed
        QVERIFY(g.log->contains(QStringLiteral("Request head too large")));
    }

    // Connections beyond the cap are answered 503 and closed at once; those within it are served.
    void connections_beyond_the_cap_turned_away()
    {
        Guarded g({4, 32 * 1024, 10000});
        std::vector<std::unique_ptr<test_net::RawConnection>> held;
        for (int i = 0; i < 4; ++i) {
            held.push_back(std::make_unique<test_net::RawConnection>(g.server.port()));
            // Part of a request line: each holds its connection's thread.
            QVERIFY(::send(held.back()->fd(), "GET /", 5, MSG_NOSIGNAL) == 5);
        }
        QTRY_COMPARE(g.active(), 4);
        for (int i = 0; i < 3; ++i) {
            // Answered before it says anything.
            test_net::RawConnection extra(g.server.port());
            QByteArray answer(64, '\0');
            const ssize_t n = ::recv(extra.fd(), answer.data(), size_t(answer.size()), 0);
            QVERIFY(n > 0);
            QVERIFY2(answer.startsWith("HTTP/1.1 503 "), answer.constData());
        }
        held.clear();
        QTRY_COMPARE(g.active(), 0);
        test_net::RawConnection later(g.server.port());
        later.set_host_port(g.server.port());
        QCOMPARE(later.get("/?session_id=x").status, 404);
    }

    // A client that sends its head a byte at a time is cut off at the head's deadline, however
    // often it sends.
    void slow_request_head_cut_off()
    {
        Guarded g({8, 32 * 1024, 1000});
        test_net::RawConnection c(g.server.port());
        const QByteArray head = "GET /?session_id=x HTTP/1.1\r\nX-Slow: " + QByteArray(4000, 's');
        bool closed = false;
        // Far longer than the deadline at this pace; each byte comes well within the read
        // time-out.
        for (int i = 0; i < head.size() && !closed; ++i) {
            if (::send(c.fd(), head.constData() + i, 1, MSG_NOSIGNAL) != 1)
                closed = true;
            pollfd p{c.fd(), POLLIN, 0};
            if (::poll(&p, 1, 20) > 0)
                closed = true; // answered (400) and closed, or closed
        }
        QVERIFY(closed);
    }

    // The live client learns the stream's URL and the session's headers from its standard input:
    // neither is on its command line, and no file holds them.
    void live_client_keeps_its_secrets_off_the_command_line()
    {
        QTemporaryDir tmp;
        const QString record = tmp.filePath(QStringLiteral("record"));
        const QString script = tmp.filePath(QStringLiteral("fake-streamlink"));
        test_net::write_file(script, QStringLiteral("#!/bin/sh\n"
                                                    "printf '%s\\n' \"$@\" > '%1.args'\n"
                                                    "cat /dev/stdin > '%1.config'\n"
                                                    "ls -A \"$TMPDIR\" > '%1.tmp'\n"
                                                    "head -c 20000 /dev/zero | tr '\\0' G\n")
                                         .arg(record)
                                         .toUtf8());
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString own_tmp = tmp.filePath(QStringLiteral("tmp"));
        QDir().mkpath(own_tmp);
        const QByteArray old_tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(own_tmp));
        set_extractor_programs(script, QStringLiteral("yt-dlp"));
        Stream live = http_stream(up("v1/live.m3u8?token=t0ken"),
                                  {{QStringLiteral("Cookie"), QStringLiteral("sid=42")}});
        live.protocol = stream_protocol::HLS;
        const auto r = fetch(m_proxy->server().add_stream(live));
        set_extractor_programs(QStringLiteral("streamlink"), QStringLiteral("yt-dlp"));
        if (old_tmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", old_tmp);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, QByteArray(20000, 'G'));
        const QString args = test_net::read_text(record + QStringLiteral(".args"));
        QVERIFY2(!args.contains(QStringLiteral("t0ken")) &&
                     !args.contains(QStringLiteral("sid=42")),
                 qPrintable(args));
        const QString config = test_net::read_text(record + QStringLiteral(".config"));
        QVERIFY2(config.contains(QStringLiteral("url=hls://") + up("v1/live.m3u8?token=t0ken")),
                 qPrintable(config));
        QVERIFY(config.contains(QStringLiteral("http-header=Cookie=sid=42")));
        QCOMPARE(test_net::read_text(record + QStringLiteral(".tmp")), QString());
        QCOMPARE(QDir(own_tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // Live HLS starts at the start of the playlist's window (segment 0 of the four), or at the
    // live edge when asked: among the newest segments, as the live client counts them.
    void live_relay_starts_where_asked_data()
    {
        QTest::addColumn<bool>("at_edge");
        QTest::addColumn<QStringList>("first_segment");
        QTest::newRow("window") << false << QStringList{"/v1/index0.ts"};
        QTest::newRow("live edge")
            << true << QStringList{"/v1/index1.ts", "/v1/index2.ts", "/v1/index3.ts"};
    }
    void live_relay_starts_where_asked()
    {
        QFETCH(bool, at_edge);
        QFETCH(QStringList, first_segment);
        m_upstream->clear_requests();
        Stream live = http_stream(up("v1/live.m3u8"));
        live.protocol = stream_protocol::HLS;
        live.start_at_live_edge = at_edge;
        const QString url = m_proxy->server().add_stream(live);
        QCOMPARE(url.contains(QLatin1String("live_start=edge")), at_edge);
        const auto r = fetch(url, {}, 20000);
        QCOMPARE(r.status, 200);
        QStringList segments = m_upstream->requests().filter(QStringLiteral(".ts"));
        QVERIFY2(!segments.isEmpty(), qPrintable(m_upstream->requests().join(' ')));
        QVERIFY2(first_segment.contains(segments.first()), qPrintable(segments.first()));
    }

    // The same with a window that slides: a playlist of four 2 s segments that this test moves on
    // by one segment every 2 s. From the window's start, the first segment fetched is the oldest
    // of the window the live client read; at the edge, a newer one.
    void sliding_live_relay_starts_where_asked_data()
    {
        QTest::addColumn<bool>("at_edge");
        QTest::newRow("window") << false;
        QTest::newRow("live edge") << true;
    }
    void sliding_live_relay_starts_where_asked()
    {
        QFETCH(bool, at_edge);
        const QString www = m_dir.filePath(QStringLiteral("www"));
        QDir(www).mkpath(QStringLiteral("slide"));
        constexpr int SEGMENTS = 40;
        for (int k = 0; k < SEGMENTS; ++k) {
            const QString copy = QStringLiteral("%1/slide/seg%2.ts").arg(www).arg(k);
            if (!QFile::exists(copy))
                QVERIFY(QFile::copy(QStringLiteral("%1/v1/index%2.ts").arg(www).arg(k % 4), copy));
        }
        // Declared before the guard below, which takes the hook away before they go.
        std::atomic<int> first{1};
        std::atomic<bool> stop{false};
        std::atomic<int> window_start{-1};
        const auto write_window = [&](int n) {
            QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                              "#EXT-X-MEDIA-SEQUENCE:" +
                              QByteArray::number(n) + "\n";
            for (int k = n; k < n + 4; ++k)
                text += "#EXTINF:2.0,\nseg" + QByteArray::number(k) + ".ts\n";
            QFile tmp(www + QStringLiteral("/slide/index.tmp"));
            if (tmp.open(QIODevice::WriteOnly) && tmp.write(text) == text.size()) {
                tmp.close();
                ::rename(QFile::encodeName(tmp.fileName()).constData(),
                         QFile::encodeName(www + QStringLiteral("/slide/index.m3u8")).constData());
            }
        };
        write_window(first);
        std::thread slider([&] {
            while (!stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2000));
                if (first + 4 < SEGMENTS)
                    write_window(++first);
            }
        });
        const auto join = qScopeGuard([&] {
            m_upstream->on_request({});
            stop = true;
            slider.join();
        });
        m_upstream->on_request([&](const QString &path) {
            if (path == QLatin1String("/slide/index.m3u8") && window_start < 0)
                window_start = first.load();
        });
        m_upstream->clear_requests();
        Stream live = http_stream(up("slide/index.m3u8"));
        live.protocol = stream_protocol::HLS;
        live.start_at_live_edge = at_edge;
        const auto r = fetch(m_proxy->server().add_stream(live), {}, 20000);
        QCOMPARE(r.status, 200);
        const QStringList segments = m_upstream->requests().filter(QStringLiteral("/slide/seg"));
        QVERIFY2(!segments.isEmpty(), qPrintable(m_upstream->requests().join(' ')));
        const int fetched = segments.first().mid(10).chopped(3).toInt();
        if (at_edge)
            QVERIFY2(fetched > window_start, qPrintable(QStringLiteral("%1 in a window from %2")
                                                            .arg(fetched)
                                                            .arg(window_start.load())));
        else
            QCOMPARE(fetched, window_start.load());
    }

    // Live HLS read by streamlink's HLS client inside the proxy, as one continuous body.
    void live_relay()
    {
        StreamProxyServer &s = m_proxy->server();
        Stream live = http_stream(up("v1/live.m3u8"));
        live.protocol = stream_protocol::HLS;
        const auto r = fetch(s.add_stream(live), {}, 20000);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.headers.value("content-type"), QByteArray("video/unknown"));
        QVERIFY(r.chunked);
        QVERIFY(r.body.size() >= 20000);
        QCOMPARE(r.body.at(0), char(0x47));
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_StreamProxy)
#include "tst_stream_proxy.moc"
