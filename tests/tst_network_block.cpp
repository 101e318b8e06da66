// Network videos in a block (dummy frames, real extractors, a real proxy, a local server): the
// resolution with its status texts, the stream chosen by quality and stored back, streams that go
// through the proxy, quality switches without a new resolution, errors in the cell, and resets
// that neither wait for a resolution nor hear from it again.
#include "utils/settings.h"
#include "utils/stream_proxy/stream_proxy.h"
#include "utils/url_resolve/extractor_process.h"
#include "utils/url_resolve/url_resolver.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_widget.h"
#include "widgets/status.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"

#include "local_http_server.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tesselo;

namespace {

// Hands the block a way to create its frames, so the whole path up to loading runs without libVLC
// drawing anything. The block passes the parent, and with it Qt's ownership of the frame.
VideoFrameFactory dummy_factory()
{
    return [](const QStringList &opts, QWidget *parent) -> VideoFrameVLC * {
        return new VideoFrameDummy(opts, parent);
    };
}

// Reads the first argument of emission i. The index must exist, so callers wait for or compare the
// number of emissions first.
MediaInput input_at(const QSignalSpy &spy, int i)
{
    return qvariant_cast<MediaInput>(spy.at(i).at(0));
}

} // namespace

class tst_NetworkBlock : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test_net::LocalHttpServer> m_server;
    // Declared after the server and therefore destroyed before it, so the proxy does not outlive
    // the source of its streams.
    std::unique_ptr<StreamProxy> m_proxy;

    QString url(const QString &path) const { return m_server->url(path); }

    // The callback captures this and uses m_proxy, so a block must not outlive the proxy. Tests
    // hold their block in a local variable, which ends long before cleanupTestCase().
    std::unique_ptr<VideoBlock> make_block()
    {
        auto block = std::make_unique<VideoBlock>(dummy_factory());
        block->resize(320, 180);
        block->set_add_stream([this](const Stream &s) { return m_proxy->add_stream(s); });
        return block;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A signal spy can only record arguments whose type is registered, so this comes before
        // the first spy on load_video.
        qRegisterMetaType<tesselo::MediaInput>();
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QDir(m_dir.path()).mkpath(QStringLiteral("www"));
        // The media are made by ffmpeg on the spot. A skip in this function skips all tests of the
        // class, so none of them meets the server or proxy while it is still null.
        if (!test_net::make_media(m_dir.filePath(QStringLiteral("www"))))
            QSKIP("ffmpeg cannot make the media");
        m_server = std::make_unique<test_net::LocalHttpServer>(m_dir.filePath("www"));
        m_proxy = std::make_unique<StreamProxy>();
        m_proxy->start();
    }
    void cleanupTestCase()
    {
        // The proxy is still null if the media could not be made.
        if (m_proxy)
            m_proxy->cleanup();
    }
    void init()
    {
        // Set again before each test because reset_abandons_resolution() puts a hanging script in
        // place of both programs, and settings outlast a single test.
        set_extractor_programs(QStringLiteral("streamlink"), QStringLiteral("yt-dlp"));
        Settings().set(keys::streaming_resolver_priority, URLResolver::LIVE_EXTRACTOR);
        Settings().set(keys::video_defaults_stream_quality, QStringLiteral("best"));
    }

    void plays_each_kind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("proxied");
        // A single file has no variants to choose from; its one stream is stored under the name
        // generic, which replaces the wish for the best.
        QTest::newRow("mp4 played directly") << "clip.mp4"
                                             << "best"
                                             << "generic" << false;
        QTest::newRow("HLS best") << "master.m3u8"
                                  << "best"
                                  << "360p" << true;
        // The playlist offers 360p and 180p, so a wish for 240p has no exact match. It ends at
        // 180p, which is both below the wish and nearer to it: 60 lines away against 120.
        QTest::newRow("HLS 240p wish") << "master.m3u8"
                                       << "240p"
                                       << "180p" << true;
        QTest::newRow("HLS with audio group") << "master_audio.m3u8"
                                              << "best"
                                              << "180p" << true;
    }
    void plays_each_kind()
    {
        QFETCH(QString, path);
        QFETCH(QString, quality);
        QFETCH(QString, chosen);
        QFETCH(bool, proxied);
        auto block = make_block();
        QSignalSpy load(block.get(), &VideoBlock::load_video);
        QSignalSpy labels(block.get(), &VideoBlock::label_change);
        Video video = Video::create(url(path)).value();
        video.stream_quality = quality;
        block->set_video(video);
        // The resolver's status is in the cell while it works.
        QCOMPARE(block->video_status()->status_text(), QStringLiteral("Initializing"));
        // The wait is long because real extractor processes are started; it ends as soon as the
        // first load arrives.
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 1, 60000);
        const MediaInput input = input_at(load, 0);
        // The wish is replaced by the name of the stream really taken, in the block and in the
        // request alike, so the two cannot disagree about what is playing.
        QCOMPARE(block->video_params()->stream_quality, chosen);
        QCOMPARE(input.video.stream_quality, chosen);
        QVERIFY(!input.is_live);
        if (proxied)
            QVERIFY(input.uri.startsWith(m_proxy->server().base_url()));
        else
            QCOMPARE(input.uri, url(path));
        // The load request goes out before the frame has finished loading, so the initialized
        // state needs a wait of its own.
        QTRY_VERIFY(block->is_video_initialized());
        QCOMPARE(block->title(), url(path));
        QCOMPARE(*block->default_title(), url(path));
    }

    // A live stream starts where the setting says, and the cell shows how far behind live it
    // plays; Go to Live loads it again at its live edge, once: a later reload follows the setting
    // again.
    void live_start_and_go_to_live()
    {
        Settings().set(keys::streaming_live_start_at_edge, false);
        auto block = make_block();
        block->show();
        QSignalSpy load(block.get(), &VideoBlock::load_video);
        block->set_video(Video::create(url("v1/live.m3u8")).value());
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 1, 60000);
        QVERIFY(input_at(load, 0).is_live);
        QVERIFY(!input_at(load, 0).uri.contains(QLatin1String("live_start=edge")));
        QTRY_VERIFY(block->is_video_initialized());
        // The window's start: the playlist's four segments of 2 s behind the newest's end.
        QTRY_VERIFY_WITH_TIMEOUT(block->behind_live_ms().has_value(), 10000);
        QVERIFY2(*block->behind_live_ms() >= 7500 && *block->behind_live_ms() < 12000,
                 qPrintable(QString::number(*block->behind_live_ms())));
        QTRY_VERIFY(block->overlay()->time_label()->text().contains(QChar(0x2212)));
        block->go_to_live();
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 2, 60000);
        QVERIFY(input_at(load, 1).uri.contains(QLatin1String("live_start=edge")));
        QTRY_VERIFY(block->is_video_initialized());
        // At the edge: nothing to show.
        QTest::qWait(1500);
        QVERIFY(!block->behind_live_ms());
        QVERIFY(!block->overlay()->time_label()->text().contains(QChar(0x2212)));
        block->reload();
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 3, 60000);
        QVERIFY(!input_at(load, 2).uri.contains(QLatin1String("live_start=edge")));

        Settings().set(keys::streaming_live_start_at_edge, true);
        auto at_edge = make_block();
        QSignalSpy edge_load(at_edge.get(), &VideoBlock::load_video);
        at_edge->set_video(Video::create(url("v1/live.m3u8")).value());
        QTRY_COMPARE_WITH_TIMEOUT(edge_load.size(), 1, 60000);
        QVERIFY(input_at(edge_load, 0).uri.contains(QLatin1String("live_start=edge")));
        Settings().set(keys::streaming_live_start_at_edge, false);
    }

    // With the setting on, a network video takes the lowest stream at least as tall as its cell,
    // and another when the cell grows (single-video mode), once the size settles and not more
    // often than every ten seconds; a little smaller keeps it, and one chosen by hand wins.
    void quality_follows_the_cell()
    {
        Settings().set(keys::streaming_quality_follows_cell, true);
        const auto off =
            qScopeGuard([] { Settings().set(keys::streaming_quality_follows_cell, false); });
        auto block = make_block();
        block->show();
        QSignalSpy load(block.get(), &VideoBlock::load_video);
        block->set_video(Video::create(url("master.m3u8")).value());
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 1, 60000);
        QCOMPARE(block->video_params()->stream_quality, QStringLiteral("180p"));
        QTRY_VERIFY(block->is_video_initialized());

        block->resize(640, 360);
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 2, VideoBlock::QUALITY_SWITCH_MIN_MS + 5000);
        QCOMPARE(block->video_params()->stream_quality, QStringLiteral("360p"));
        QTRY_VERIFY(block->is_video_initialized());

        block->resize(600, 330);
        QTest::qWait(VideoBlock::QUALITY_SETTLE_MS * 3);
        QCOMPARE(load.size(), 2);

        block->switch_stream_quality(QStringLiteral("180p"));
        QTRY_COMPARE(load.size(), 3);
        QTRY_VERIFY(block->is_video_initialized());
        block->resize(640, 400);
        QTest::qWait(VideoBlock::QUALITY_SWITCH_MIN_MS + 1000);
        QCOMPARE(load.size(), 3);
        QCOMPARE(block->video_params()->stream_quality, QStringLiteral("180p"));
    }

    void quality_switch_and_reload()
    {
        auto block = make_block();
        QSignalSpy load(block.get(), &VideoBlock::load_video);
        block->set_video(Video::create(url("master.m3u8")).value());
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 1, 60000);
        QTRY_VERIFY(block->is_video_initialized());
        QCOMPARE(block->video_params()->stream_quality, QStringLiteral("360p"));
        // Both pointers are kept only to compare addresses later. A switch replaces the two
        // objects, so they must not be dereferenced after it.
        VideoFrameVLC *frame = block->video_driver();
        VideoURLResolver *resolver = block->url_resolver();
        // The same name does nothing.
        block->switch_stream_quality(QStringLiteral("360p"));
        QCOMPARE(block->video_driver(), frame);
        QCOMPARE(load.size(), 1);
        // Another one loads at once, from the streams already known: no new resolution.
        block->switch_stream_quality(QStringLiteral("180p"));
        // Compared without waiting: the load is emitted during the call itself, which leaves no
        // time for an extractor to run.
        QCOMPARE(load.size(), 2);
        QVERIFY(block->video_driver() != frame);
        QVERIFY(block->url_resolver() != resolver);
        QCOMPARE(block->video_params()->stream_quality, QStringLiteral("180p"));
        QVERIFY(input_at(load, 1).uri != input_at(load, 0).uri);
        // The proxy address carries the address of the source playlist in its query,
        // percent-encoded, hence the full decoding before the search for the variant.
        QVERIFY(QUrl(input_at(load, 1).uri).query(QUrl::FullyDecoded).contains("v1/index.m3u8"));
        // A reload forgets the streams and resolves again.
        block->reload();
        // The list is empty as soon as reload() returns, before any new answer, so a later switch
        // cannot pick a stream from the old resolution.
        QVERIFY(block->streams().empty());
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 3, 60000);
        QCOMPARE(block->streams().size(), 2);
        // The switched quality was stored in the video and survives the reload, although the
        // default in the settings still says best.
        QCOMPARE(block->video_params()->stream_quality, QStringLiteral("180p"));
    }

    void record_title_kept()
    {
        auto block = make_block();
        Video video = Video::create(url("clip.mp4")).value();
        // The user's title takes precedence over the resolved one, which is still kept as the
        // default title.
        video.title = QStringLiteral("Mine");
        block->set_video(video);
        QTRY_VERIFY_WITH_TIMEOUT(block->is_video_initialized(), 60000);
        QCOMPARE(block->title(), QStringLiteral("Mine"));
        QCOMPARE(*block->default_title(), url("clip.mp4"));
    }

    void errors_in_the_cell_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // This page exists but holds no media, while the next address does not exist at all; the
        // cell shows the same text for both.
        QTest::newRow("HTML page") << "page.html"
                                   << "Failed to resolve URL";
        QTest::newRow("missing") << "nothing-here"
                                 << "Failed to resolve URL";
    }
    void errors_in_the_cell()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        auto block = make_block();
        QSignalSpy load(block.get(), &VideoBlock::load_video);
        block->set_video(Video::create(url(path)).value());
        QTRY_COMPARE_WITH_TIMEOUT(block->video_status()->status_text(), text, 60000);
        QTRY_COMPARE(block->video_status()->icon(), QStringLiteral("network-error"));
        // Checked after the error has appeared, when the resolution is over: a failure must not
        // send a load request as well.
        QCOMPARE(load.size(), 0);
    }

    // A reset while the extractor still works returns at once, kills the extractor, and an
    // answer the old resolver still gives reaches nobody.
    void reset_abandons_resolution()
    {
        const QString pidfile = m_dir.filePath(QStringLiteral("hang.pid"));
        const QString program = m_dir.filePath(QStringLiteral("hang-live"));
        // The script accepts any address at once. On the real request it writes its process id and
        // then hangs; exec replaces the shell with sleep under the same id, so the id in the file
        // is that of the process to be killed.
        test_net::write_file(program, "#!/bin/sh\ncase \"$1\" in --can-handle-url=*) exit 0;; "
                                      "esac\necho $$ > " +
                                          pidfile.toUtf8() + "\nexec sleep 600\n");
        // Without the execute permission the program could not be started, and the wait for its
        // process id would run out.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set_extractor_programs(program, program);
        auto block = make_block();
        QSignalSpy load(block.get(), &VideoBlock::load_video);
        block->set_video(Video::create(url("master.m3u8")).value());
        // A non-empty file proves that the extractor is really running; a reset before that point
        // would test nothing.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidfile).size() > 0, 20000);
        QFile f(pidfile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(f.readAll().trimmed().toInt());
        // The reset may delete the resolver. A QPointer turns null in that case, so the late
        // answer below is only sent from an object that still exists.
        QPointer<VideoURLResolver> old = block->url_resolver();
        QElapsedTimer clock;
        clock.start();
        block->reset();
        // The script sleeps for 600 seconds, so returning within one second shows that the reset
        // did not wait for it.
        QVERIFY(clock.elapsed() < 1000);
        // Signal 0 sends nothing and only asks whether the process exists. A killed child that has
        // not been waited for still exists, so this also requires the process to be reaped.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 5000);
        // Whatever the old resolver still says goes nowhere.
        if (old) {
            // The late answer carries a usable stream, so it would cause a load if the old
            // resolver were still connected.
            ResolvedVideo late;
            late.title = QStringLiteral("late");
            late.streams.set(QStringLiteral("generic"),
                             Stream{url("clip.mp4"), stream_protocol::DIRECT, false, {}, nullptr});
            Q_EMIT old->url_resolved(late);
            Q_EMIT old->error();
        }
        QCOMPARE(load.size(), 0);
        QVERIFY(block->video_status()->icon() != QStringLiteral("network-error"));
        // Closing the block while a resolution runs does not wait either.
        QFile::remove(pidfile);
        block->reload();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidfile).size() > 0, 20000);
        clock.restart();
        // Closing and destroying are timed together, so neither may block on the extractor that is
        // still asleep.
        block->close();
        block.reset();
        QVERIFY(clock.elapsed() < 1000);
    }
};

TESSELO_TEST_MAIN(tst_NetworkBlock)
#include "tst_network_block.moc"
