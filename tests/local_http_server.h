#pragma once
// A real HTTP server on 127.0.0.1 for the network suites, with media that ffmpeg makes in the
// suite's set-up: an mp4 with its index in front (byte ranges served), a recorded HLS stream in
// two qualities with a multivariant playlist, a video-only rendition with a separate audio
// group, a playlist that looks live, an HTML page, a file behind a header, an endless body, and
// redirects.

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QtTest>
#include <atomic>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace test_net {

// Runs ffmpeg with the arguments; false (and a warning) when it fails.
inline bool ffmpeg(const QString &dir, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning("ffmpeg failed: %s", p.readAllStandardError().constData());
        return false;
    }
    return true;
}

inline void write_file(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

inline QString read_text(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The media of the suites under `dir`; false when ffmpeg is missing or fails.
inline bool make_media(const QString &dir)
{
    QDir d(dir);
    d.mkpath(QStringLiteral("v1"));
    d.mkpath(QStringLiteral("v2"));
    d.mkpath(QStringLiteral("vo"));
    d.mkpath(QStringLiteral("ao"));
    const QStringList src{"-f", "lavfi", "-i", "testsrc=size=320x180:rate=25",
                          "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100",
                          "-t", "8"};
    const QStringList hls{"-f", "hls", "-hls_time", "2", "-hls_playlist_type", "vod"};
    bool ok = ffmpeg(dir, src + QStringList{"-c:v", "libx264", "-g", "25", "-c:a", "aac",
                                            "-movflags", "+faststart", "clip.mp4"}) &&
              ffmpeg(dir, QStringList{"-i", "clip.mp4", "-c", "copy"} + hls +
                              QStringList{"v1/index.m3u8"}) &&
              ffmpeg(dir, QStringList{"-i", "clip.mp4", "-vf", "scale=640:360", "-c:v", "libx264",
                                      "-g", "25", "-c:a", "aac"} +
                              hls + QStringList{"v2/index.m3u8"}) &&
              ffmpeg(dir, QStringList{"-i", "clip.mp4", "-an", "-c", "copy"} + hls +
                              QStringList{"vo/index.m3u8"}) &&
              ffmpeg(dir, QStringList{"-i", "clip.mp4", "-vn", "-c", "copy"} + hls +
                              QStringList{"ao/index.m3u8"});
    if (!ok)
        return false;
    write_file(dir + "/master.m3u8",
               "#EXTM3U\n"
               "#EXT-X-STREAM-INF:BANDWIDTH=300000,RESOLUTION=320x180\nv1/index.m3u8\n"
               "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360\nv2/index.m3u8\n");
    write_file(dir + "/master_audio.m3u8",
               "#EXTM3U\n"
               "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",DEFAULT=YES,"
               "URI=\"ao/index.m3u8\"\n"
               "#EXT-X-STREAM-INF:BANDWIDTH=300000,RESOLUTION=320x180,AUDIO=\"aud\"\n"
               "vo/index.m3u8\n");
    // The recorded stream without its end marker and with a media sequence: live to a probe.
    QFile vod(dir + "/v1/index.m3u8");
    vod.open(QIODevice::ReadOnly);
    QByteArray live = vod.readAll();
    live.replace("#EXT-X-PLAYLIST-TYPE:VOD\n", "");
    live.replace("#EXT-X-MEDIA-SEQUENCE:0", "#EXT-X-MEDIA-SEQUENCE:7");
    live.replace("#EXT-X-ENDLIST\n", "");
    write_file(dir + "/v1/live.m3u8", live);
    write_file(dir + "/page.html", "<!DOCTYPE html><html><body>not a video</body></html>\n");
    return true;
}

// A live HLS stream with a sliding window: ffmpeg writes it in real time for as long as the
// object lives (segments of one second, four in the playlist, old ones deleted).
class LiveHlsWriter
{
public:
    explicit LiveHlsWriter(const QString &dir)
    {
        QDir(dir).mkpath(QStringLiteral("window"));
        m_process.setWorkingDirectory(dir);
        m_process.start(QStringLiteral("ffmpeg"), {"-v",
                                                   "error",
                                                   "-y",
                                                   "-re",
                                                   "-f",
                                                   "lavfi",
                                                   "-i",
                                                   "testsrc=size=320x180:rate=25",
                                                   "-f",
                                                   "lavfi",
                                                   "-i",
                                                   "sine=frequency=440:sample_rate=44100",
                                                   "-c:v",
                                                   "libx264",
                                                   "-g",
                                                   "25",
                                                   "-preset",
                                                   "ultrafast",
                                                   "-c:a",
                                                   "aac",
                                                   "-f",
                                                   "hls",
                                                   "-hls_time",
                                                   "1",
                                                   "-hls_list_size",
                                                   "4",
                                                   "-hls_flags",
                                                   "delete_segments",
                                                   "window/index.m3u8"});
        m_playlist = dir + QStringLiteral("/window/index.m3u8");
    }
    ~LiveHlsWriter()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Whether the window has moved on from its first segment (a media sequence above 0).
    bool has_slid() const
    {
        QFile f(m_playlist);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = f.readAll();
        return text.contains("#EXT-X-MEDIA-SEQUENCE:") &&
               !text.contains("#EXT-X-MEDIA-SEQUENCE:0\n");
    }

private:
    QProcess m_process;
    QString m_playlist;
};

class LocalHttpServer
{
public:
    static constexpr const char *SECRET = "s3cret";

    explicit LocalHttpServer(const QString &root)
        : m_root(root)
    {
        m_server.set_mount_point("/", root.toStdString());
        m_server.set_logger([this](const httplib::Request &req, const httplib::Response &) {
            std::lock_guard lock(m_requests_mutex);
            m_requests << QString::fromStdString(req.path);
            if (m_on_request)
                m_on_request(m_requests.last());
        });
        m_server.set_file_extension_and_mimetype_mapping("m3u8", "application/vnd.apple.mpegurl");
        m_server.set_file_extension_and_mimetype_mapping("ts", "video/mp2t");
        // A file for those who send the header only.
        m_server.Get("/secret.mp4", [this](const httplib::Request &req, httplib::Response &res) {
            if (req.get_header_value("X-Token") != SECRET) {
                res.status = 403;
                res.set_content("forbidden here", "text/plain");
                return;
            }
            QFile f(m_root + "/clip.mp4");
            f.open(QIODevice::ReadOnly);
            const QByteArray data = f.readAll();
            res.set_content(data.toStdString(), "video/mp4");
        });
        // The request headers as received, one per line.
        m_server.Get("/headers", [](const httplib::Request &req, httplib::Response &res) {
            std::string out;
            for (const auto &[k, v] : req.headers)
                out += k + ": " + v + "\n";
            res.set_content(out, "text/plain");
        });
        m_server.Get("/redirect", [](const httplib::Request &req, httplib::Response &res) {
            res.set_redirect(req.get_param_value("to"));
        });
        // A body without end, sent chunked.
        m_server.Get("/endless", [this](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider("video/mp2t", [this](size_t, httplib::DataSink &sink) {
                const std::string piece(4096, 'x');
                if (m_stopping)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return sink.write(piece.data(), piece.size());
            });
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~LocalHttpServer()
    {
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }
    // The paths asked for, in order, since the last clear.
    QStringList requests() const
    {
        std::lock_guard lock(m_requests_mutex);
        return m_requests;
    }
    void clear_requests()
    {
        std::lock_guard lock(m_requests_mutex);
        m_requests.clear();
    }
    // Called on the server's thread with each path once it is answered.
    void on_request(std::function<void(const QString &)> hook)
    {
        std::lock_guard lock(m_requests_mutex);
        m_on_request = std::move(hook);
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    }

private:
    QString m_root;
    httplib::Server m_server;
    std::atomic_bool m_stopping{false};
    mutable std::mutex m_requests_mutex;
    QStringList m_requests;
    std::function<void(const QString &)> m_on_request;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace test_net
