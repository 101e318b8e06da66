// The transport lock with real playback: what one locked video does reaches the others at their
// offsets, drift control keeps them within a frame after stalls and gaps and over minutes, and
// offsets and the lock survive a playlist.
#include "main/startup.h"
#include "multiprocess/process_manager.h"
#include "player/managers/sync_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/settings.h"
#include "utils/steady_clock.h"
#include "vlc_player/video_driver_threaded.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame.h"

#include "test_files.h"
#include "test_main.h"
#include "worker_fixture.h"
#include "worker_suite.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace tesselo;

namespace {

// One frame of the clips (25 frames a second): the bound of drift control.
constexpr qint64 FRAME_MS = 40;

// A clip of `seconds` with its time burnt in, as a user checks a lock by eye.
bool make_timecode_clip(const QString &path, int seconds, const QString &colour)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-y", "-v", "error", "-f", "lavfi", "-i",
             QStringLiteral("color=c=%1:size=160x90:rate=25:duration=%2,"
                            "drawtext=timecode='00\\:00\\:00\\:00':rate=25:fontsize=20:"
                            "fontcolor=white:x=8:y=8")
                 .arg(colour)
                 .arg(seconds),
             "-c:v", "libx264", "-g", "50", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
             path});
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

struct Spread
{
    qint64 worst = 0; // the largest distance of a video from its place
    int known = 0;    // videos whose clock was known
};

// How far each locked video plays from where the reference puts it, read from the players'
// own time reports at one instant.
Spread spread(SyncManager *sync, const VideoBlocks &blocks)
{
    Spread s;
    const qint64 now = steady_now_us();
    for (VideoBlock *b : blocks) {
        const auto at = b->clock_ms(now);
        const auto target = sync->target_ms(b, now);
        if (!at || !target)
            continue;
        ++s.known;
        s.worst = std::max(s.worst, std::llabs(*at - *target));
    }
    return s;
}

} // namespace

class tst_Sync : public QObject
{
    Q_OBJECT
private:
    worker_fixture::WorkerClips m_clips;
    QStringList m_long; // three clips of six minutes
    QString clip(int i) const { return m_long.at(i % m_long.size()); }

    static SyncManager *sync_of(Player &player)
    {
        return player.manager<SyncManager>(QStringLiteral("sync"));
    }
    static VideoBlocks &blocks_of(Player &player)
    {
        return *player.context().value(ctx::video_blocks);
    }
    // Waits until every video plays within a frame of its place, for `hold_ms` in a row.
    static bool settles(SyncManager *sync, const VideoBlocks &blocks, int timeout_ms,
                        qint64 *worst = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        int good = 0;
        while (clock.elapsed() < timeout_ms) {
            QTest::qWait(100);
            const Spread s = spread(sync, blocks);
            if (worst)
                *worst = s.worst;
            good = (s.known == blocks.size() && s.worst <= FRAME_MS) ? good + 1 : 0;
            if (good >= 10)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_clips.init();
        const char *colours[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i) {
            m_long << m_clips.path(QStringLiteral("timecode%1.mp4").arg(i));
            QVERIFY(make_timecode_clip(m_long.last(), 360, QLatin1String(colours[i])));
        }
    }

    void init()
    {
        Settings().set(keys::playlist_sync_hold_buffering, true);
        Settings().set(keys::player_video_driver_players, 4);
        Settings().set(keys::player_pause_background_videos, true);
    }

    // A seek, a pause, a frame step, a change of speed and a loop made on one locked video
    // reach every other at its offset.
    void locked_transport_reaches_every_cell_at_its_offset()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QVERIFY(worker_suite::play(player, {clip(0), clip(1), clip(2), clip(0)}));
        VideoBlocks &blocks = blocks_of(player);
        const qint64 offsets[] = {0, 1000, 2500, -1200};
        for (int i = 0; i < 4; ++i)
            blocks.at(i)->set_sync_offset(offsets[i]);
        SyncManager *sync = sync_of(player);
        sync->set_sync_lock(true);
        QVERIFY(blocks.at(2)->is_sync_locked());

        // Paused: a seek in the third video sets every video on the same moment.
        blocks.at(2)->set_pause(true);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY(b->video_params()->is_paused);
        blocks.at(2)->manual_seek(QStringLiteral("seek"), {qint64(30000)});
        for (int i = 0; i < 4; ++i)
            QTRY_COMPARE(blocks.at(i)->time(), 30000 - 2500 + offsets[i]);
        // A frame step moves all of them by the same frame.
        blocks.at(1)->next_frame();
        for (int i = 0; i < 4; ++i)
            QTRY_COMPARE(blocks.at(i)->time(), 30000 - 2500 + offsets[i] + FRAME_MS);

        // Playing: every video plays, and within a frame of its place.
        blocks.at(0)->set_pause(false);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY(!b->video_params()->is_paused);
        qint64 worst = 0;
        QVERIFY2(settles(sync, blocks, 15000, &worst), qPrintable(QString::number(worst)));

        // A speed set on one is every video's speed; the lock holds at it.
        blocks.at(3)->set_rate(1.5);
        for (VideoBlock *b : blocks)
            QCOMPARE(b->video_params()->rate, 1.5);
        QVERIFY2(settles(sync, blocks, 15000, &worst), qPrintable(QString::number(worst)));
        blocks.at(3)->rate_reset();

        // A loop start set on one starts every video's loop at its own offset.
        blocks.at(1)->set_loop_start();
        const qint64 moment = *blocks.at(1)->video_params()->loop_start - offsets[1];
        for (int i = 0; i < 4; ++i)
            QCOMPARE(*blocks.at(i)->video_params()->loop_start, moment + offsets[i]);
        blocks.at(1)->reset_loop();
        for (VideoBlock *b : blocks)
            QVERIFY(!b->video_params()->loop_start);

        // A pause on one pauses all on one moment: the same frame of the event in every cell.
        blocks.at(1)->set_pause(true);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY(b->video_params()->is_paused);
        // Read together: the moment they are set on comes a control step after the reports.
        for (int i = 1; i < 4; ++i)
            QTRY_COMPARE(blocks.at(i)->time() - offsets[i], blocks.at(0)->time() - offsets[0]);

        // Off: each video is its own again.
        sync->set_sync_lock(false);
        blocks.at(0)->set_pause(false);
        QTRY_VERIFY(!blocks.at(0)->video_params()->is_paused);
        QTest::qWait(300);
        for (int i = 1; i < 4; ++i)
            QVERIFY(blocks.at(i)->video_params()->is_paused);
    }

    // "Set Offset Here" takes each video's difference to the active one; a playlist keeps the
    // offsets and the lock, and the videos come back locked at them.
    void offsets_and_the_lock_survive_a_playlist()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("event.tsls"));
        {
            Player player;
            QVERIFY(worker_suite::show_window(player));
            QVERIFY(worker_suite::play(player, {clip(0), clip(1), clip(2)}));
            VideoBlocks &blocks = blocks_of(player);
            const qint64 times[] = {12000, 15000, 9500};
            for (int i = 0; i < 3; ++i) {
                blocks.at(i)->set_pause(true);
                QTRY_VERIFY(blocks.at(i)->video_params()->is_paused);
                blocks.at(i)->seek(times[i]);
            }
            player.context().set(ctx::active_block, blocks.at(1));
            player.commands().run(QStringLiteral("set_offset_here"));
            QCOMPARE(blocks.at(0)->sync_offset(), -3000);
            QCOMPARE(blocks.at(1)->sync_offset(), 0);
            QCOMPARE(blocks.at(2)->sync_offset(), -5500);
            sync_of(player)->set_sync_lock(true);
            QCOMPARE(player.commands().run(QStringLiteral("save_playlist_to"), {path}).toString(),
                     QString());
        }
        const QString text = read_file(path);
        QVERIFY2(text.contains(QLatin1String("\"sync_lock\": true")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("\"sync_offset\": -5500")), qPrintable(text));

        Player player;
        QVERIFY(worker_suite::show_window(player));
        player.process_arguments({path});
        VideoBlocks &blocks = blocks_of(player);
        QTRY_COMPARE(blocks.size(), 3);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        QVERIFY(sync_of(player)->is_sync_locked());
        QCOMPARE(blocks.at(0)->sync_offset(), -3000);
        QCOMPARE(blocks.at(2)->sync_offset(), -5500);
        qint64 worst = 0;
        QVERIFY2(settles(sync_of(player), blocks, 20000, &worst),
                 qPrintable(QString::number(worst)));
    }

    // Single-video mode under the lock: the hidden videos play on locked (the setting lets
    // them), pause and play with the one shown, and are in their places when they come back.
    void single_video_mode_keeps_the_hidden_videos_locked()
    {
        Settings().set(keys::player_pause_background_videos, false);
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QVERIFY(worker_suite::play(player, {clip(0), clip(1), clip(2)}));
        VideoBlocks &blocks = blocks_of(player);
        blocks.at(1)->set_sync_offset(1500);
        blocks.at(2)->set_sync_offset(-700);
        SyncManager *sync = sync_of(player);
        sync->set_sync_lock(true);
        player.context().set(ctx::active_block, blocks.at(0));
        player.commands().run(QStringLiteral("toggle_single_video"));
        QTRY_VERIFY(blocks.at(1)->isHidden() && blocks.at(2)->isHidden());
        qint64 worst = 0;
        QVERIFY2(settles(sync, blocks, 15000, &worst), qPrintable(QString::number(worst)));

        blocks.at(0)->set_pause(true);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY(b->video_params()->is_paused);
        QTRY_COMPARE(blocks.at(1)->time(), blocks.at(0)->time() + 1500);
        QTRY_COMPARE(blocks.at(2)->time(), blocks.at(0)->time() - 700);
        blocks.at(0)->set_pause(false);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY(!b->video_params()->is_paused);

        player.commands().run(QStringLiteral("toggle_single_video"));
        QTRY_VERIFY(!blocks.at(1)->isHidden());
        QVERIFY2(settles(sync, blocks, 15000, &worst), qPrintable(QString::number(worst)));
    }

    // A video that falls behind (its worker stopped for a second, as a stall) or is put ahead
    // behind the lock's back comes back within a frame; with "hold" the others wait for it,
    // without it they play on.
    void drift_after_a_stall_comes_back_within_a_frame_data()
    {
        QTest::addColumn<bool>("hold");
        QTest::newRow("hold the others") << true;
        QTest::newRow("leave it out") << false;
    }
    void drift_after_a_stall_comes_back_within_a_frame()
    {
        QFETCH(bool, hold);
        Settings().set(keys::playlist_sync_hold_buffering, hold);
        Settings().set(keys::player_video_driver_players, 1); // a worker of its own each
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QVERIFY(worker_suite::play(player, {clip(0), clip(1), clip(2), clip(1)}));
        VideoBlocks &blocks = blocks_of(player);
        for (int i = 0; i < 4; ++i)
            blocks.at(i)->set_sync_offset(i * 700);
        SyncManager *sync = sync_of(player);
        sync->set_sync_lock(true);
        qint64 worst = 0;
        QVERIFY2(settles(sync, blocks, 15000, &worst), qPrintable(QString::number(worst)));

        auto *drivers = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        ProcessManager *pm = drivers->process_manager();
        VideoBlock *stalled = blocks.at(2);
        auto *driver =
            qobject_cast<VLCVideoDriverThreaded *>(stalled->video_driver()->video_driver());
        QVERIFY(driver);
        const pid_t pid = pm->worker_pid(driver->worker_id());
        QVERIFY(pid > 0);
        const qint64 before = blocks.at(0)->time();
        ::kill(pid, SIGSTOP);
        QTest::qWait(2500);
        // Held: the others paused for it; left out: they played on.
        const bool others_held = blocks.at(0)->video_params()->is_paused;
        QCOMPARE(others_held, hold);
        if (!hold)
            QVERIFY(blocks.at(0)->time() > before + 1500);
        ::kill(pid, SIGCONT);
        for (VideoBlock *b : blocks)
            QTRY_VERIFY_WITH_TIMEOUT(!b->video_params()->is_paused, 5000);
        QVERIFY2(settles(sync, blocks, 20000, &worst), qPrintable(QString::number(worst)));

        // Put 2 s ahead without the lock knowing: a seek brings it back, then nudges.
        VideoBlock *ahead = blocks.at(1);
        ahead->video_driver()->set_time(int(ahead->time() + 2000));
        QTest::qWait(1500);
        QVERIFY2(settles(sync, blocks, 20000, &worst), qPrintable(QString::number(worst)));
        // And 150 ms ahead: within a seek's gap, closed by a nudge of its speed alone.
        ahead->video_driver()->set_time(int(ahead->time() + 150));
        QVERIFY2(settles(sync, blocks, 20000, &worst), qPrintable(QString::number(worst)));
    }

    // Nine videos locked for five minutes (TESSELO_SYNC_SECONDS changes that): every video
    // stays within a frame of its place. For the benchmark: TESSELO_SYNC_REPORT names a file
    // for the spread of every second, TESSELO_SYNC_STALLS stops a player for half a second at
    // the middle of every minute, and TESSELO_SYNC_UNLOCKED plays them unlocked instead, as its
    // peer; with either of the last two the case checks nothing.
    void nine_clips_stay_within_a_frame()
    {
        const int seconds = qEnvironmentVariableIsSet("TESSELO_SYNC_SECONDS")
                                ? qEnvironmentVariableIntValue("TESSELO_SYNC_SECONDS")
                                : 300;
        const bool unlocked = qEnvironmentVariableIsSet("TESSELO_SYNC_UNLOCKED");
        const bool stalls = qEnvironmentVariableIsSet("TESSELO_SYNC_STALLS");
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList clips;
        for (int i = 0; i < 9; ++i)
            clips << clip(i);
        QVERIFY(worker_suite::play(player, clips));
        VideoBlocks &blocks = blocks_of(player);
        for (int i = 0; i < 9; ++i)
            blocks.at(i)->set_sync_offset((i % 3) * 1000 + i * 40);
        SyncManager *sync = sync_of(player);
        if (unlocked) {
            // Started together, as "Play [ALL]" does, each at its place.
            player.commands().run(QStringLiteral("all_pause"));
            for (VideoBlock *b : blocks)
                QTRY_VERIFY(b->video_params()->is_paused);
            for (VideoBlock *b : blocks)
                b->seek(5000 + b->sync_offset());
            QTest::qWait(500);
            player.commands().run(QStringLiteral("all_play"));
        } else {
            sync->set_sync_lock(true);
        }
        QFile report(qEnvironmentVariable("TESSELO_SYNC_REPORT"));
        const bool reporting = !report.fileName().isEmpty() && report.open(QIODevice::WriteOnly);
        qint64 worst_after_settling = 0;
        for (int s = 0; s < seconds; ++s) {
            QTest::qWait(1000);
            // A player that stops for half a second, as a video that buffers: its frame is
            // paused and played behind the block's back. (Stopping its worker would not do:
            // libVLC's clock goes on meanwhile, and the video comes back on time.)
            if (stalls && s % 60 == 30) {
                VideoFrameVLC *frame = blocks.at(1 + (s / 60) % 8)->video_driver();
                frame->set_pause(true);
                QTest::qWait(500);
                frame->set_pause(false);
            }
            const Spread now = spread(sync, blocks);
            if (reporting)
                report.write(QByteArray::number(s + 1) + ' ' + QByteArray::number(now.worst) + ' ' +
                             QByteArray::number(now.known) + '\n');
            if (s >= 20)
                worst_after_settling = std::max(worst_after_settling, now.worst);
        }
        if (unlocked || stalls)
            return;
        const Spread last = spread(sync, blocks);
        QCOMPARE(last.known, 9);
        QVERIFY2(last.worst <= FRAME_MS, qPrintable(QString::number(last.worst)));
        qInfo("worst distance from its place after the first 20 s: %lld ms",
              static_cast<long long>(worst_after_settling));
    }
};

int main(int argc, char **argv)
{
    test_main::Isolation isolation;
    // Five minutes of playing are longer than Qt Test lets a case run by default.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_Sync suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_sync.moc"
