// URL resolution against a local HTTP server: the real streamlink and yt-dlp on local URLs, the
// direct resolver and its probes, the resolution loop with its status texts, and extractors that
// are missing, hang, talk too much or print something else than JSON.
#include "utils/settings.h"
#include "utils/url_resolve/extractor_process.h"
#include "utils/url_resolve/http_client.h"
#include "utils/url_resolve/probes.h"
#include "utils/url_resolve/resolvers.h"
#include "utils/url_resolve/url_resolver.h"

#include "local_http_server.h"
#include "test_files.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tesselo;

namespace {

// Flattens the streams to entries such as "180p=hls_proxy", in the container's own order.
// Comparing the result therefore checks names, protocols and order at once.
QStringList names_of(const Streams &s)
{
    QStringList out;
    for (const auto &[name, stream] : s)
        out << name + QLatin1Char('=') + stream.protocol;
    return out;
}

// Signal 0 delivers nothing and merely asks whether the pid can be signalled. An ended child that
// its parent has not reaped yet still counts as alive, so callers poll for the end instead of
// checking once.
bool process_alive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

} // namespace

// Qt Test runs the private slots: a slot with a _data partner runs once per row and reads the
// row's columns through QFETCH. The tests share one temporary directory, one server and the global
// extractor programs and settings; init() puts those globals back before the next run.
class tst_UrlResolve : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Null until initTestCase() has made the media. Declared after m_dir, so it is destroyed
    // first, while the directory it serves still exists.
    std::unique_ptr<test_net::LocalHttpServer> m_server;

    QString url(const QString &path) const { return m_server->url(path); }

    // A stand-in extractor: a script with the given body.
    QString stand_in(const QString &name, const QByteArray &body)
    {
        const QString path = m_dir.filePath(name);
        // The shebang line lets the script be started directly as a program, just like a real
        // extractor.
        test_net::write_file(path, "#!/bin/sh\n" + body + "\n");
        // The execute bit is needed to start the script. The write bit stays because
        // broken_extractor() rewrites the same name for several rows.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before init() first constructs Settings, because Qt derives an application's default
        // settings location from these two names.
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("www"));
        // A skip inside initTestCase() skips the test functions too, so none of them runs with
        // m_server still null.
        if (!test_net::make_media(m_dir.filePath(QStringLiteral("www"))))
            QSKIP("ffmpeg cannot make the media");
        m_server = std::make_unique<test_net::LocalHttpServer>(m_dir.filePath("www"));
    }
    void init()
    {
        set_extractor_programs(QStringLiteral("streamlink"), QStringLiteral("yt-dlp"));
        Settings().set(keys::streaming_hls_via_live_extractor, true);
        Settings().set(keys::streaming_resolver_priority, URLResolver::LIVE_EXTRACTOR);
    }

    void live_extractor_handles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("prefix"); // with streamlink's httpstream:// prefix
        QTest::addColumn<bool>("able");
        QTest::newRow("HLS playlist") << "master.m3u8" << false << true;
        QTest::newRow("mp4") << "clip.mp4" << false << false;
        // The same clip.mp4 is refused in the row above. The prefix alone makes the difference,
        // not the content.
        QTest::newRow("mp4 as httpstream") << "clip.mp4" << true << true;
        QTest::newRow("HTML page") << "page.html" << false << false;
    }
    void live_extractor_handles()
    {
        QFETCH(QString, path);
        QFETCH(bool, prefix);
        QFETCH(bool, able);
        // The prefix goes in front of the complete local URL and does not replace its scheme.
        const QString u = (prefix ? QStringLiteral("httpstream://") : QString()) + url(path);
        QCOMPARE(LiveExtractorResolver::is_able_to_handle(u), able);
    }

    void live_extractor_streams_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QStringList>("streams");
        // A recorded multivariant playlist gives one hls_proxy stream per rendition, whereas the
        // live playlist in the next row gives a single plain hls stream.
        QTest::newRow("recorded HLS")
            << "master.m3u8" << false << QStringList{"180p=hls_proxy", "360p=hls_proxy"};
        QTest::newRow("live HLS") << "v1/live.m3u8" << true << QStringList{"live=hls"};
        // Here "live" is just the stream's name: the row expects is_live to be false.
        QTest::newRow("progressive")
            << "httpstream://clip.mp4" << false << QStringList{"live=http"};
    }
    void live_extractor_streams()
    {
        QFETCH(QString, target);
        QFETCH(bool, live);
        QFETCH(QStringList, streams);
        QString u = url(target);
        if (target.startsWith(QLatin1String("httpstream://")))
            u = QStringLiteral("httpstream://") + url(target.mid(13));
        LiveExtractorResolver r(u, make_cancel_flag());
        const ResolvedVideo v = r.resolve();
        QCOMPARE(v.is_live, live);
        QCOMPARE(v.title, u);
        QCOMPARE(names_of(v.streams), streams);
        // front() needs at least one entry. The comparison above guarantees it, since a failed
        // QCOMPARE leaves the function.
        const Stream &s = v.streams.entries().front().second;
        // The service name tells which extractor produced the session: "live-" here,
        // "site-generic" in site_extractor().
        QVERIFY(s.session->service.startsWith(QLatin1String("live-")));
        QVERIFY(s.session->session_headers->contains(QStringLiteral("User-Agent")));
    }

    void live_extractor_muxed_audio_group()
    {
        LiveExtractorResolver r(url("master_audio.m3u8"), make_cancel_flag());
        const Streams s = r.streams();
        // streamlink offers the rendition with its audio group as a muxed stream; the renditions
        // come from the multivariant playlist.
        const auto video = s.video_streams();
        // Checked before front() is used. The audio-only entry is also among the streams, so the
        // count of one shows that video_streams() filters it out.
        QCOMPARE(int(video.size()), 1);
        const Stream &v = video.front().second;
        QCOMPARE(v.protocol, stream_protocol::HLS_PROXY);
        QVERIFY(v.url.endsWith(QLatin1String("vo/index.m3u8")));
        QVERIFY(v.has_audio_tracks());
        // Video and audio keep separate playlists, vo and ao: the track is attached to the video
        // stream instead of replacing its URL.
        QVERIFY(v.audio_tracks->at(QStringLiteral("Audio 0"))
                    .url.endsWith(QLatin1String("ao/index.m3u8")));
        QVERIFY(s.contains(QStringLiteral("Audio Only 0")));
    }

    void site_extractor_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("outcome"); // "none": NoResolverPlugin, else the stream names
        QTest::newRow("HLS playlist") << "master.m3u8"
                                      << "180p [300kbps]=hls_proxy,360p [800kbps]=hls_proxy";
        // clip.mp4 is playable, yet the site extractor has to decline it so that the resolution
        // loop can move on to direct playback.
        QTest::newRow("direct media link") << "clip.mp4"
                                           << "none";
        QTest::newRow("HTML page, unsupported") << "page.html"
                                                << "none";
        QTest::newRow("missing page") << "nothing-here"
                                      << "none";
    }
    void site_extractor()
    {
        QFETCH(QString, path);
        QFETCH(QString, outcome);
        SiteExtractorResolver r(url(path), make_cancel_flag());
        // resolve() has to throw exactly NoResolverPlugin, the signal that this resolver does not
        // apply. There is no result to inspect afterwards, hence the early return.
        if (outcome == QLatin1String("none")) {
            QVERIFY_EXCEPTION_THROWN(r.resolve(), NoResolverPlugin);
            return;
        }
        const ResolvedVideo v = r.resolve();
        QCOMPARE(names_of(v.streams).join(QLatin1Char(',')), outcome);
        // Just the HLS row gets this far, so the fixed title can be the base name of master.m3u8.
        QCOMPARE(v.title, QStringLiteral("master"));
        QVERIFY(!v.is_live);
        QCOMPARE(v.streams.entries().front().second.session->service,
                 QStringLiteral("site-generic"));
    }

    void probes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hls");
        QTest::addColumn<QString>("outcome"); // live, not live, bad URL, http error
        QTest::newRow("mp4 with length") << "clip.mp4" << false << "not live";
        QTest::newRow("endless body") << "endless" << false << "live";
        QTest::newRow("HTML page") << "page.html" << false << "bad URL";
        QTest::newRow("404") << "nothing-here" << false << "http error";
        // The server hands out secret.mp4 when the X-Token header is sent, as
        // header_only_to_its_origin() shows. The probe passes empty headers and must report the
        // refusal as an error, not as a liveness answer.
        QTest::newRow("403 without header") << "secret.mp4" << false << "http error";
        QTest::newRow("recorded playlist") << "v1/index.m3u8" << true << "not live";
        QTest::newRow("live playlist") << "v1/live.m3u8" << true << "live";
    }
    void probes()
    {
        QFETCH(QString, path);
        QFETCH(bool, hls);
        QFETCH(QString, outcome);
        // Wrapping the call in a lambda delays it, so that the request happens inside whichever
        // macro below checks it, including those that expect an exception.
        auto probe = [&] {
            return hls ? is_hls_live_stream(url(path), {}) : is_http_live_stream(url(path), {});
        };
        if (outcome == QLatin1String("bad URL"))
            QVERIFY_EXCEPTION_THROWN(probe(), BadURLException);
        else if (outcome == QLatin1String("http error"))
            QVERIFY_EXCEPTION_THROWN(probe(), HttpError);
        else
            QCOMPARE(probe(), outcome == QLatin1String("live"));
    }

    // A media sequence above 0 means that older segments have already dropped out of the playlist,
    // which marks it as live. A sequence of 0, or none, does not.
    void hls_text_rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("live");
        QTest::newRow("sequence 0") << "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:0\n" << false;
        QTest::newRow("sequence 12") << "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:12\n" << true;
        // Sequence 12 alone would give true, as in the row above; the VOD type overrides it.
        QTest::newRow("VOD wins") << "#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-MEDIA-SEQUENCE:12\n"
                                  << false;
        // This marker is enough by itself: the text has no media sequence.
        QTest::newRow("twitch marker") << "#EXT-X-TWITCH-LIVE-SEQUENCE:3\n" << true;
        QTest::newRow("no sequence") << "#EXTM3U\n#EXTINF:2.0,\na.ts\n" << false;
    }
    void hls_text_rule()
    {
        QFETCH(QString, text);
        QFETCH(bool, live);
        QCOMPARE(is_hls_text_live(text), live);
    }

    // The /headers page echoes the request headers it received, so the body shows whether the
    // token travelled along.
    void header_only_to_its_origin()
    {
        HashableDict headers{
            {QStringLiteral("X-Token"), QString::fromLatin1(test_net::LocalHttpServer::SECRET)}};
        // Sent to the stream's own origin...
        HttpReader same(url("secret.mp4"), headers);
        same.open();
        QCOMPARE(same.status(), 200);
        // ...also through a redirect within that origin...
        HttpReader via(url("redirect?to=/headers"), headers);
        via.open();
        QVERIFY(via.read_all(65536).contains("X-Token: s3cret"));
        // ...but not to another origin (another port is another origin).
        test_net::LocalHttpServer other(m_dir.filePath("www"));
        // The inner URL is percent-encoded so that it stays one query value of the redirect
        // request. The second server has the same host and differs by its port.
        HttpReader away(url("redirect?to=") + QUrl::toPercentEncoding(other.url("headers")),
                        headers);
        away.open();
        const QByteArray seen = away.read_all(65536);
        // Proves that the redirect was followed and the echo page was read. Without it, an empty
        // body would also pass the next check.
        QVERIFY(seen.contains("Host: 127.0.0.1"));
        QVERIFY(!seen.contains("s3cret"));
    }

    void only_http_fetched_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("file URL") << "file:///etc/passwd";
        // The first request is ordinary HTTP to the local server; the refused scheme appears only
        // in the redirect target. Checking the initial URL would therefore not be enough.
        QTest::newRow("redirect to file") << "redirect?to=file:///etc/passwd";
        QTest::newRow("redirect to ftp") << "redirect?to=ftp://127.0.0.1/x";
        QTest::newRow("gopher") << "gopher://127.0.0.1/x";
    }
    void only_http_fetched()
    {
        QFETCH(QString, target);
        // The redirect rows contain "://" too, inside their query, so they need the extra test to
        // be completed with the server's address.
        const QString u = target.contains(QLatin1String("://")) && !target.startsWith("redirect")
                              ? target
                              : url(target);
        // Construction must accept these URLs without throwing, because the expected HttpError is
        // caught around open() alone.
        HttpReader r(u, {});
        QVERIFY_EXCEPTION_THROWN(r.open(), HttpError);
    }

    // The outcome column has two uses: "live" or "not live" for a resolved video, otherwise the
    // start of the BadURLException text.
    void direct_resolver_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("file") << "clip.mp4"
                              << "not live";
        QTest::newRow("endless") << "endless"
                                 << "live";
        QTest::newRow("HTML page") << "page.html"
                                   << "URL returned html page";
        QTest::newRow("404") << "nothing-here"
                             << "Cannot open URL";
    }
    void direct_resolver()
    {
        QFETCH(QString, path);
        QFETCH(QString, outcome);
        DirectResolver r(url(path), make_cancel_flag());
        try {
            const ResolvedVideo v = r.resolve();
            QCOMPARE(v.is_live, outcome == QLatin1String("live"));
            QCOMPARE(v.title, url(path));
            QCOMPARE(names_of(v.streams), QStringList{"generic=direct"});
            // A directly played stream carries no extractor session, unlike the streams of the
            // other two resolvers.
            QVERIFY(!v.streams.at(QStringLiteral("generic")).session);
        } catch (const BadURLException &e) {
            // Compares just the beginning, so the message may go on with details.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(outcome), e.what());
        }
    }

    // The whole loop as a block's resolver runs it: statuses, then the result or the error.
    void resolution_loop_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("result"); // stream names, or the error text
        const QString picking = QStringLiteral("Picking URL resolvers");
        const QString live = QStringLiteral("Resolving URL via Streamlink");
        const QString site = QStringLiteral("Resolving URL via yt-dlp");
        const QString direct = QStringLiteral("Playing URL directly");
        // The live extractor has priority but cannot handle a plain mp4, so it is passed over
        // without a status. The site extractor is announced, declines, and direct playback
        // follows.
        QTest::newRow("mp4: site passes a direct link on")
            << "clip.mp4"
            << "live_extractor" << QStringList{picking, site, direct} << "generic=direct";
        QTest::newRow("HLS by the live extractor")
            << "master.m3u8"
            << "live_extractor" << QStringList{picking, live} << "180p=hls_proxy,360p=hls_proxy";
        QTest::newRow("HLS by the site extractor first")
            << "master.m3u8"
            << "site_extractor" << QStringList{picking, site}
            << "180p [300kbps]=hls_proxy,360p [800kbps]=hls_proxy";
        // The priority decides even for a playlist that both extractors could handle: one generic
        // stream comes back instead of the renditions.
        QTest::newRow("direct first asks no extractor")
            << "master.m3u8"
            << "direct" << QStringList{picking, direct} << "generic=direct";
        QTest::newRow("HTML page fails")
            << "page.html"
            << "live_extractor" << QStringList{picking, site, direct, "Failed to resolve URL"}
            << "error";
    }
    void resolution_loop()
    {
        QFETCH(QString, path);
        QFETCH(QString, priority);
        QFETCH(QStringList, statuses);
        QFETCH(QString, result);
        // Must be set before resolve(). The text has to be one of the enum's own names, because
        // the lookup result is dereferenced.
        Settings().set(keys::streaming_resolver_priority, *enum_from_text<URLResolver>(priority));
        VideoURLResolver resolver;
        // The spies are connected before resolve() starts, so that the first status cannot be
        // missed.
        QSignalSpy status(&resolver, &VideoURLResolver::update_status);
        QSignalSpy resolved(&resolver, &VideoURLResolver::url_resolved);
        QSignalSpy error(&resolver, &VideoURLResolver::error);
        resolver.resolve(url(path));
        // Keeps the event loop running until either signal arrives. Waiting for the sum makes a
        // failure end the wait as well; the long limit leaves room for real extractor processes.
        QTRY_VERIFY_WITH_TIMEOUT(resolved.size() + error.size() == 1, 120000);
        QStringList seen;
        for (const auto &args : status)
            seen << args.at(0).toString();
        QCOMPARE(seen, statuses);
        if (result == QLatin1String("error")) {
            QCOMPARE(error.size(), 1);
        } else {
            QCOMPARE(resolved.size(), 1);
            const auto v = qvariant_cast<ResolvedVideo>(resolved.at(0).at(0));
            QCOMPARE(names_of(v.streams).join(QLatin1Char(',')), result);
        }
    }

    // An extractor that is missing, prints no JSON, hangs or floods gives the block a clear
    // error, never a hang.
    void broken_extractor_data()
    {
        QTest::addColumn<QByteArray>("script"); // empty: the program does not exist
        QTest::newRow("missing") << QByteArray();
        // Exit code 0 makes the run look successful, so the output itself has to be rejected.
        QTest::newRow("not JSON") << QByteArray("echo 'Traceback: something broke'; exit 0");
        // This is valid JSON, but an array: parsing succeeds and the check of its shape must fail.
        QTest::newRow("JSON of another kind") << QByteArray("echo '[1, 2, 3]'");
        // $$ is the shell's own pid, so the script dies by a signal instead of returning an exit
        // code.
        QTest::newRow("crash") << QByteArray("kill -SEGV $$");
    }
    void broken_extractor()
    {
        QFETCH(QByteArray, script);
        // streamlink claims the URL (so it is asked for streams), then misbehaves.
        const QString program =
            script.isEmpty()
                ? m_dir.filePath(QStringLiteral("no-such-extractor"))
                : stand_in(QStringLiteral("broken-live"),
                           "case \"$1\" in --can-handle-url=*) exit 0;; esac\n" + script);
        // Both extractors are replaced. The error is expected although the same playlist plays in
        // the "direct first" row of resolution_loop_data(): a broken extractor must not fall
        // through to direct playback.
        set_extractor_programs(program, program);
        VideoURLResolver resolver;
        QSignalSpy status(&resolver, &VideoURLResolver::update_status);
        QSignalSpy error(&resolver, &VideoURLResolver::error);
        resolver.resolve(url("master.m3u8"));
        QTRY_COMPARE_WITH_TIMEOUT(error.size(), 1, 30000);
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Failed to resolve URL"));
    }

    void process_limits()
    {
        ExtractorLimits limits;
        limits.timeout_ms = 500;
        QElapsedTimer clock;
        clock.start();
        QVERIFY_EXCEPTION_THROWN(
            run_extractor(stand_in("hangs", "exec sleep 600"), {}, limits, make_cancel_flag()),
            ExtractorError);
        // Far below the script's 600 seconds, with plenty of slack over the 500 ms limit for a
        // slow machine.
        QVERIFY(clock.elapsed() < 10000);
        // What a stopped extractor started goes with it.
        const QString child_pid = m_dir.filePath(QStringLiteral("child.pid"));
        // The script writes the pid of its background sleep to a file, then waits, so the shell is
        // still running when the time limit strikes.
        QVERIFY_EXCEPTION_THROWN(
            run_extractor(
                stand_in("spawns", "sleep 600 & echo $! > '" + child_pid.toUtf8() + "'\nwait"), {},
                limits, make_cancel_flag()),
            ExtractorError);
        const qint64 child = read_file(child_pid).trimmed().toLongLong();
        // Unreadable text converts to 0, and kill() with pid 0 addresses the caller's own process
        // group, so the check below would not be about the child.
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(child), 0) != 0, 5000);
        // The time limit is raised so that the endless output of yes reaches the size limit first,
        // and the exception comes from that.
        limits.timeout_ms = 60000;
        limits.max_output = 100000;
        QVERIFY_EXCEPTION_THROWN(
            run_extractor(stand_in("floods", "exec yes"), {}, limits, make_cancel_flag()),
            ExtractorError);
        // The arguments reach the program as given, with no shell in between.
        const ExtractorOutput out = run_extractor(
            stand_in("echoes", "printf '%s|' \"$@\""),
            {QStringLiteral("--"), QStringLiteral("a b;$(touch x)"), QStringLiteral("*")},
            ExtractorLimits{}, make_cancel_flag());
        // printf repeats its format for each argument, which puts one bar after each. The space,
        // the $(...) and the asterisk come back unsplit and unexpanded.
        QCOMPARE(out.out, QByteArray("--|a b;$(touch x)|*|"));
    }

    // Closing or resetting a block abandons a resolution at once: the extractor is killed and
    // nothing reaches the block.
    void cleanup_does_not_wait()
    {
        const QString pidfile = m_dir.filePath(QStringLiteral("hang.pid"));
        // A leftover file would satisfy the wait below before the new process has written its pid.
        QFile::remove(pidfile);
        // The script accepts the URL, then records its pid on the following call. exec keeps that
        // pid, so the number in the file belongs to the sleeping process itself.
        const QString program =
            stand_in(QStringLiteral("hang-live"),
                     "case \"$1\" in --can-handle-url=*) exit 0;; esac\necho $$ > " +
                         pidfile.toUtf8() + "\nexec sleep 600");
        set_extractor_programs(program, program);
        // Held by a plain pointer because the deletion belongs to the timed part.
        auto *resolver = new VideoURLResolver;
        QSignalSpy error(resolver, &VideoURLResolver::error);
        resolver->resolve(url("master.m3u8"));
        // The shell creates the file before echo fills it, so existence alone could still mean an
        // empty file and a pid of 0.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidfile) && QFileInfo(pidfile).size() > 0, 20000);
        QFile f(pidfile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const qint64 pid = f.readAll().trimmed().toLongLong();
        // Without this, an extractor that had already ended by itself would pass the final check.
        QVERIFY(process_alive(pid));
        QElapsedTimer clock;
        clock.start();
        // Both calls together must return within a second although the extractor would sleep for
        // 600. Its actual end is polled for afterwards, outside the measured time.
        resolver->cleanup();
        delete resolver;
        QVERIFY(clock.elapsed() < 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(pid), 5000);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the generated moc file has to be included at
// the end, after the class definition.
TESSELO_TEST_GUILESS_MAIN(tst_UrlResolve)
#include "tst_url_resolve.moc"
