// Network videos in the main window: a local URL dropped on the window is resolved, goes
// through the window's own stream proxy and plays; the stream-quality submenu lists the
// qualities and switches the active block. Under a real X server the same drop plays through
// libVLC in a worker process, for each kind of local stream.
#include "main/startup.h"
#include "multiprocess/instance_process.h"
#include "params/actions.h"
#include "player/managers/active_block_manager.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "utils/url_resolve/extractor_process.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include "local_http_server.h"
#include "test_frames.h"
#include "test_main.h"

#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tesselo;

// Drives a whole Player window by synthetic drag-and-drop and checks what its blocks load.
// initTestCase makes the media and starts the local HTTP server that url() refers to, so it has to
// succeed before a test can drop anything. The tests with the dummy driver follow a drop through
// resolution to load_video, then query or run window commands on the block under the pointer. The
// data-driven real playback test takes the same path with libVLC, and shares one live playlist
// writer between its rows. Settings outlive a test, so a test that changes them puts back what
// others depend on.
class tst_NetworkWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test_net::LocalHttpServer> m_server;
    // Stays null until a row under window/ needs it, then serves the later rows too. It works
    // inside m_dir, so it has to go before that directory does.
    std::unique_ptr<test_net::LiveHlsWriter> m_live;

    QString url(const QString &path) const { return m_server->url(path); }

    // Handling one event may post others, so a single round could leave the effects of a drop half
    // done. Three rounds deliver such follow-ups; nothing here waits for the network, which the
    // tests do with their own timeouts.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // Sends the enter and drop events straight to the window, with no real drag by the window
    // system. sendEvent returns after the handlers have run, so the mime data can live on the
    // stack. The enter event has to be accepted first, as in a real drag, where a refused one gets
    // no drop.
    static void drop_url(Player &player, const QString &url)
    {
        QMimeData data;
        data.setUrls({QUrl(url)});
        const QPoint pos = player.rect().center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &drop);
        settle();
    }
    // Turns a menu into plain text with "---" for a separator, so one comparison covers the
    // titles, their order and where the separator stands.
    static QStringList titles(const QVariantList &entries)
    {
        QStringList out;
        for (const QVariant &e : entries)
            out << (is_action_separator(e) ? QStringLiteral("---")
                                           : e.toMap().value(QStringLiteral("title")).toString());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        init_resources();
        QDir(m_dir.path()).mkpath(QStringLiteral("www"));
        // A skip here skips the test functions as well, so none of them meets a null m_server.
        if (!test_net::make_media(m_dir.filePath(QStringLiteral("www"))))
            QSKIP("ffmpeg cannot make the media");
        m_server = std::make_unique<test_net::LocalHttpServer>(m_dir.filePath("www"));
        Settings().set(keys::streaming_resolver_priority, URLResolver::LIVE_EXTRACTOR);
        Settings().set(keys::video_defaults_stream_quality, QStringLiteral("best"));
        Settings().set(keys::misc_overlay_hide, true);
    }

    void dropped_url_and_quality_menu()
    {
        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        Player player;
        player.resize(640, 360);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        drop_url(player, url("master.m3u8"));
        VideoBlocks *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 1);
        VideoBlock *block = blocks->at(0);
        // The block exists only after the drop, so the spy starts late. The count of 1 below
        // relies on the load coming after the rounds of settle(), since a spy does not see earlier
        // signals.
        QSignalSpy load(block, &VideoBlock::load_video);
        QTRY_COMPARE_WITH_TIMEOUT(load.size(), 1, 60000);
        const MediaInput input = qvariant_cast<MediaInput>(load.at(0).at(0));
        // Both checks together show the proxy: the address is on the loopback interface, yet it is
        // not that of the test's own server, which the stream would have if it were played
        // directly.
        QVERIFY(input.uri.startsWith(QLatin1String("http://127.0.0.1:")));
        QVERIFY(!input.uri.startsWith(m_server->url(QString())));
        QTRY_VERIFY(block->is_video_initialized());

        // The submenu of the active block: video qualities best first.
        QCursor::setPos(player.mapToGlobal(block->geometry().center()));
        // The move is also sent by hand, so that the window learns of the pointer even where
        // setting the cursor produces no event.
        QMouseEvent move(QEvent::MouseMove, block->geometry().center(),
                         player.mapToGlobal(block->geometry().center()), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&player, &move);
        QVERIFY(player.commands().run(QStringLiteral("is_active_multistream")).toBool());
        const QVariantList entries =
            player.commands().run(QStringLiteral("menu_generator_stream_quality")).toList();
        QCOMPARE(titles(entries), QStringList({"360p", "180p"}));
        const QVariantMap low = entries.at(1).toMap();
        // An entry holds its command as a list, the command name first and its arguments after it.
        // The same command is run below, as choosing the entry would.
        QCOMPARE(low.value(QStringLiteral("func")).toList(),
                 (QVariantList{QStringLiteral("active"), QStringLiteral("switch_stream_quality"),
                               QStringLiteral("180p")}));
        // The quality setting is "best", so the block plays 360p at this point and the 180p entry
        // must not count as the current one.
        QVERIFY(!player.commands()
                     .run(QStringLiteral("is_active_param_set_to"),
                          {QStringLiteral("stream_quality"), QStringLiteral("180p")})
                     .toBool());
        // Choosing it reloads the block at that stream.
        player.commands().run(QStringLiteral("active"),
                              {QStringLiteral("switch_stream_quality"), QStringLiteral("180p")});
        // Compared without waiting: the streams are already known, so the switch has to load
        // before the command returns.
        QCOMPARE(load.size(), 2);
        const MediaInput switched = qvariant_cast<MediaInput>(load.at(1).at(0));
        QCOMPARE(switched.video.stream_quality, QStringLiteral("180p"));
        // The proxy address carries the playlist's own address in its query, where it may be
        // percent-encoded, hence the decoding before the search.
        QVERIFY(QUrl(switched.uri).query(QUrl::FullyDecoded).contains("v1/index.m3u8"));
        QTRY_VERIFY(block->is_video_initialized());
        QVERIFY(player.commands()
                    .run(QStringLiteral("is_active_param_set_to"),
                         {QStringLiteral("stream_quality"), QStringLiteral("180p")})
                    .toBool());

        // A rendition with an audio group: the video, a separator, the audio-only stream.
        drop_url(player, url("master_audio.m3u8"));
        // The second drop adds a block and leaves the first in place.
        QCOMPARE(blocks->size(), 2);
        VideoBlock *second = blocks->at(1);
        QTRY_VERIFY_WITH_TIMEOUT(second->is_video_initialized(), 60000);
        QCOMPARE(second->streams().size(), 2);
    }

    // Nine network videos in a 3 × 3 grid take the stream their small cells need; the one that
    // fills the window in single-video mode takes a taller one.
    void quality_follows_the_grid_into_single_video_mode()
    {
        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        Settings().set(keys::streaming_quality_follows_cell, true);
        // Restores the setting also when a failed check returns from the test early.
        const auto off =
            qScopeGuard([] { Settings().set(keys::streaming_quality_follows_cell, false); });
        Player player;
        player.resize(960, 540);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        // The query makes the nine URLs differ while the path still names one playlist.
        for (int i = 0; i < 9; ++i)
            drop_url(player, url("master.m3u8") + QStringLiteral("?cell=%1").arg(i));
        VideoBlocks *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 9);
        for (VideoBlock *b : blocks->list()) {
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 60000);
            // Three rows in a window 540 high leave at most 180 for a cell, so 180p is the lowest
            // stream that is tall enough.
            QVERIFY2(b->height() <= 180, qPrintable(QString::number(b->height())));
            QCOMPARE(b->video_params()->stream_quality, QStringLiteral("180p"));
        }
        VideoBlock *chosen = blocks->at(4);
        const QPoint centre = chosen->geometry().center();
        // The toggle command names no block, so the pointer is first put over the one that is to
        // fill the window.
        QCursor::setPos(player.mapToGlobal(centre));
        QMouseEvent move(QEvent::MouseMove, centre, player.mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &move);
        player.commands().run(QStringLiteral("toggle_single_video"));
        // Above 360 neither stream is as tall as the cell, and the taller of the two, 360p, is
        // expected.
        QTRY_VERIFY(chosen->height() > 360);
        // A switch may be held back for the minimum time between two switches; the extra ten
        // seconds leave room for the size to settle.
        QTRY_COMPARE_WITH_TIMEOUT(chosen->video_params()->stream_quality, QStringLiteral("360p"),
                                  VideoBlock::QUALITY_SWITCH_MIN_MS + 10000);
        QTRY_VERIFY_WITH_TIMEOUT(chosen->is_video_initialized(), 60000);
        // A block that did not grow keeps its low stream.
        QCOMPARE(blocks->at(0)->video_params()->stream_quality, QStringLiteral("180p"));
    }

    // The wish for "best" must pick from the video streams, and the audio-only stream comes last,
    // behind the separator.
    void audio_group_submenu()
    {
        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        Player player;
        player.resize(640, 360);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        drop_url(player, url("master_audio.m3u8"));
        VideoBlock *block = player.context().value(ctx::video_blocks)->at(0);
        QTRY_VERIFY_WITH_TIMEOUT(block->is_video_initialized(), 60000);
        QCursor::setPos(player.mapToGlobal(block->geometry().center()));
        QMouseEvent move(QEvent::MouseMove, block->geometry().center(),
                         player.mapToGlobal(block->geometry().center()), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&player, &move);
        QCOMPARE(
            titles(player.commands().run(QStringLiteral("menu_generator_stream_quality")).toList()),
            QStringList({"180p", "---", "Audio Only 0"}));
    }

    // Real playback: the drop plays through libVLC in a worker process and reaches the end of
    // its loading stages, for each kind of local stream.
    void plays_for_real_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("priority");
        // Becomes the setting streaming_hls_via_live_extractor. The two rows for the sliding
        // playlist differ in this alone: with it on the protocol is "hls", with it off
        // "hls_proxy". Recorded playlists are expected as "hls_proxy" even with it on.
        QTest::addColumn<bool>("live_client");
        QTest::addColumn<QString>("protocol");
        auto row = [](const char *name, const char *path, const char *priority, bool live_client,
                      const char *protocol) {
            QTest::newRow(name) << QString::fromLatin1(path) << QString::fromLatin1(priority)
                                << live_client << QString::fromLatin1(protocol);
        };
        row("mp4, direct", "clip.mp4", "live_extractor", true, "direct");
        row("HLS, rewritten playlist", "master.m3u8", "live_extractor", true, "hls_proxy");
        row("HLS with audio group, multivariant playlist", "master_audio.m3u8", "live_extractor",
            true, "hls_proxy");
        row("live HLS, live client", "v1/live.m3u8", "live_extractor", true, "hls");
        row("sliding live HLS, live client", "window/index.m3u8", "live_extractor", true, "hls");
        row("sliding live HLS, rewritten playlist", "window/index.m3u8", "live_extractor", false,
            "hls_proxy");
        row("HLS by the site extractor", "master.m3u8", "site_extractor", true, "hls_proxy");
    }
    void plays_for_real()
    {
        QFETCH(QString, path);
        QFETCH(QString, priority);
        QFETCH(bool, live_client);
        QFETCH(QString, protocol);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        if (path.startsWith(QLatin1String("window/"))) {
            if (!m_live)
                m_live = std::make_unique<test_net::LiveHlsWriter>(m_dir.filePath("www"));
            // The row is about a playlist whose window moves, so playback starts after the first
            // segments have dropped out of it.
            QTRY_VERIFY_WITH_TIMEOUT(m_live->has_slid(), 30000);
        }
        Settings().set(keys::streaming_hls_via_live_extractor, live_client);
        try {
            init_vlc();
        } catch (const std::exception &) {
            QSKIP("libVLC is missing");
        }
        // The workers have to run the application's binary, not this test's own.
        InstanceProcess::set_worker_program(QStringLiteral(TESSELO_BINARY));
        Settings().set(keys::player_video_driver, VideoDriver::VLC_HW);
        Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --aout=adummy"));
        // The dereference needs a text that names a resolver, so a new row must use a valid name.
        Settings().set(keys::streaming_resolver_priority, *enum_from_text<URLResolver>(priority));
        // Written out before the Player exists, so that a process started later can read the new
        // values.
        Settings().sync();
        Player player;
        player.resize(640, 360);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        drop_url(player, url(path));
        VideoBlock *block = player.context().value(ctx::video_blocks)->at(0);
        QTRY_VERIFY_WITH_TIMEOUT(!block->streams().empty(), 60000);
        const auto chosen = block->streams().by_quality(block->video_params()->stream_quality);
        // Checked before playback is waited for, so a stream that takes the wrong route fails here
        // by name and not as a timeout further down.
        QCOMPARE(chosen->second.protocol, protocol);
        QTRY_VERIFY_WITH_TIMEOUT(block->is_video_initialized(), 60000);
        QVERIFY(!block->video_tracks().isEmpty());
        // Another quality reloads the block at that stream, through the proxy as well.
        if (block->streams().video_streams().size() > 1) {
            const QString other = block->streams().worst()->first;
            // Switching to the quality already playing does nothing, and the reload awaited below
            // would never come.
            QVERIFY(other != block->video_params()->stream_quality);
            block->switch_stream_quality(other);
            // The flag has to drop at once, or the wait on the next line would be met by the old
            // playback.
            QVERIFY(!block->is_video_initialized());
            QTRY_VERIFY_WITH_TIMEOUT(block->is_video_initialized(), 60000);
            QCOMPARE(block->video_params()->stream_quality, other);
        }
        // The expected answer comes from the path: "v1/live.m3u8" and "window/index.m3u8" are
        // live, while "clip.mp4" and the master playlists are not.
        QCOMPARE(block->is_live(),
                 path.contains(QLatin1String("live")) || path.startsWith(QLatin1String("window/")));
        Settings().set(keys::streaming_resolver_priority, URLResolver::LIVE_EXTRACTOR);
        Settings().set(keys::streaming_hls_via_live_extractor, true);
        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        Settings().sync();
    }
    // Ends the writer while its directory still exists; without a window/ row there is none, and
    // the reset does nothing.
    void cleanupTestCase() { m_live.reset(); }
};

TESSELO_X11_TEST_MAIN(tst_NetworkWindow)
#include "tst_network_window.moc"
