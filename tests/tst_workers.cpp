// Real videos in worker processes, drawn by libVLC into native windows under a real X server:
// playback in the grid, surfaces placed before they show, and how players share workers.
#include "main/startup.h"
#include "multiprocess/process_manager.h"
#include "multiprocess/worker_entry.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/player_process_hw.h"
#include "vlc_player/video_driver_threaded.h"
#include "vlc_player/vlc_options.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"
#include "widgets/overlay_widget.h"
#include "widgets/status.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame_dummy.h"

#include "loop_gaps.h"
#include "test_files.h"
#include "test_frames.h"
#include "test_main.h"
#include "thread_spy.h"
#include "worker_fixture.h"
#include "worker_suite.h"

#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tesselo;
using namespace worker_fixture;

class tst_Workers : public QObject
{
    Q_OBJECT
private:
    WorkerClips m_clips;
    QString clip(int i) const { return m_clips.clip(i); }

private Q_SLOTS:
    void initTestCase() { m_clips.init(); }

    // Reading the driver entry only hands out the factory: the process manager comes with the
    // first frame, and a changed driver takes effect at the next reload.
    void reading_the_driver_entry_has_no_effect()
    {
        Player player;
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        for (int i = 0; i < 2; ++i)
            QVERIFY(player.context().value(ctx::video_driver));
        QVERIFY(!manager->process_manager());
        QCOMPARE(Settings().get(keys::player_video_driver), VideoDriver::VLC_HW);

        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        manager->cleanup(); // what a reload does once its blocks are closed
        std::unique_ptr<VideoFrameVLC> frame(
            player.context().value(ctx::video_driver)({}, nullptr));
        Settings().set(keys::player_video_driver, VideoDriver::VLC_HW);
        QVERIFY(qobject_cast<VideoFrameDummy *>(frame.get()));
        QVERIFY(!manager->process_manager());
    }

    void five_clips_play_in_the_grid()
    {
        set_root_level(LogLevel::DEBUG); // workers start at the main level: their permit lines
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 5);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        const qint64 before = blocks->at(0)->time();
        QTRY_VERIFY_WITH_TIMEOUT(blocks->at(0)->time() > before, 10000);

        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QCOMPARE(manager->process_manager()->worker_count(), 2); // 4 + 1 with equal options
        set_root_level(LogLevel::WARNING);

        // Within one worker the players start one at a time: the permit alternates, held once to
        // create and bind each player and once from the start of its media to its end of loading.
        const pid_t first = manager->process_manager()->worker_pids().at(0);
        QStringList permits;
        for (const QString &line : read_log().split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("(%1) | PlayerProcessSingleVLCHW | DEBUG | Semaphore")
                                  .arg(first)))
                permits << line.section(QStringLiteral(" | "), 3);
        QCOMPARE(permits.size(), 16);
        for (int i = 0; i < permits.size(); ++i)
            QCOMPARE(permits.at(i), i % 2 ? QStringLiteral("Semaphore released")
                                          : QStringLiteral("Semaphore acquired"));

        // Each cell shows its clip's colour once its overlay has hidden and its picture settled.
        for (int i = 0; i < 5; ++i) {
            QColor seen;
            QVERIFY2(shows_colour(&player, blocks->at(i), CLIPS[i].color, &seen),
                     qPrintable(QStringLiteral("%1 shows %2")
                                    .arg(QString::fromLatin1(CLIPS[i].name), seen.name())));
        }

        // Closing every block releases the players, and the workers end.
        const std::vector<pid_t> pids = manager->process_manager()->worker_pids();
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
        for (pid_t pid : pids)
            QVERIFY(!alive(pid));

        // The next video starts a fresh worker rather than reviving an ending one.
        player.process_arguments({clip(0)});
        QTRY_COMPARE_WITH_TIMEOUT(blocks->size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(blocks->at(0)->is_video_initialized(), 30000);
        const std::vector<pid_t> fresh = manager->process_manager()->worker_pids();
        QCOMPARE(int(fresh.size()), 1);
        QVERIFY(std::find(pids.begin(), pids.end(), fresh.at(0)) == pids.end());
        blocks->at(0)->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // The workers started while the window is built are the ones the videos then play in. One
    // that gets no video ends by itself after its idle time, and a driver reload ends idle ones
    // at once, asked like the others rather than killed after the wait for them.
    void workers_started_ahead_take_the_videos()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        player.commands().run(QStringLiteral("prestart_players"), {5});
        ProcessManager *pm = manager->process_manager();
        QVERIFY(pm);
        QCOMPARE(pm->worker_count(), 2); // 4 + 1
        const std::vector<pid_t> ahead = pm->worker_pids();
        player.commands().run(QStringLiteral("prestart_players"), {5}); // room enough already
        QCOMPARE(pm->worker_count(), 2);
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        QVERIFY(worker_suite::play(player, args));
        QCOMPARE(pm->worker_pids(), ahead);
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 15000);

        const int log_start = read_log().size();
        pm->set_prestart_idle(std::chrono::seconds(1));
        player.commands().run(QStringLiteral("prestart_players"), {1});
        QCOMPARE(pm->worker_count(), 1);
        const pid_t idle = pm->worker_pids().at(0);
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 5000);
        QVERIFY(!alive(idle));

        player.commands().run(QStringLiteral("prestart_players"), {1});
        const pid_t retired = pm->worker_pids().at(0);
        manager->cleanup();
        // Well within the 5 s after which the workers left are killed.
        QTRY_COMPARE_WITH_TIMEOUT(manager->retiring_count(), 0, 3000);
        QVERIFY(!alive(retired));
        const QString log = read_log().mid(log_start);
        QVERIFY2(!log.contains(QStringLiteral("Force terminating")) &&
                     !log.contains(QStringLiteral("after releasing its players")),
                 qPrintable(log));
    }

    // A video added while a reload closes the old blocks gets its player from the process
    // manager of those blocks. Retiring that manager must neither wait on the main thread nor
    // take the new video's worker down.
    void reload_while_a_video_is_added_keeps_it_playing()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QVERIFY(worker_suite::play(player, {clip(0)}));
        const int log_start = read_log().size();

        LoopGaps gaps; // the longest time the event loop was away, measured from here on

        player.commands().run(QStringLiteral("reload_all"));
        player.process_arguments({clip(1)});
        QTRY_VERIFY_WITH_TIMEOUT(blocks->size() == 2, 10000);
        VideoBlock *added = nullptr;
        for (VideoBlock *b : blocks->list())
            if (b->video_params()->uri.text() == clip(1))
                added = b;
        QVERIFY(added);
        QPointer<VideoBlock> guard(added);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        // Workers left once the old block's player is gone: one for each worker that serves an
        // open block.
        QSet<QString> serving_ids;
        for (VideoBlock *b : blocks->list())
            if (auto *d = qobject_cast<VideoDriverVLCHW *>(b->video_driver()->video_driver()))
                serving_ids << d->worker_id();
        QList<pid_t> serving;
        const auto alive_children = [&] {
            serving = children_of(::getpid());
            serving.erase(
                std::remove_if(serving.begin(), serving.end(), [](pid_t p) { return !alive(p); }),
                serving.end());
            return int(serving.size());
        };
        QTRY_COMPARE_WITH_TIMEOUT(alive_children(), int(serving_ids.size()), 5000);
        QVERIFY(!serving.isEmpty());

        // Longer than the old manager's orderly wait: the added video keeps playing throughout.
        QTest::qWait(int(std::chrono::milliseconds(ProcessManager::CLEANUP_WAIT +
                                                   ProcessManager::WATCHDOG_PERIOD)
                             .count()));
        QVERIFY(guard && added->is_video_initialized());
        const qint64 before = added->time();
        QTRY_VERIFY_WITH_TIMEOUT(added->time() > before, 3000);
        for (pid_t pid : serving)
            QVERIFY2(alive(pid), "the worker of an open block was terminated");
        const qint64 longest_gap = gaps.stop();
        QVERIFY2(longest_gap < 3000,
                 qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest_gap)));

        // Closing the added video lets the old manager end, off the main thread, and go away.
        QCOMPARE(manager->retiring_count(), 1);
        added->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->retiring_count(), 0, 10000);
        QVERIFY(!read_log().mid(log_start).contains(QStringLiteral("Force terminating")));
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // Every cell's native surface gets its place in the grid before its window is made, shown
    // and handed to libVLC; the added videos are laid out while the window is already shown,
    // as with paths on the command line.
    void surfaces_are_placed_before_they_are_shown_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("16 clips, a full grid") << 16;
        QTest::newRow("18 clips, an incomplete last row") << 18;
    }

    void surfaces_are_placed_before_they_are_shown()
    {
        QFETCH(int, count);
        QStringList args;
        QHash<QString, QColor> colour_of;
        for (int i = 0; i < count; ++i) {
            const int hue = i % 16;
            const QString path = m_clips.path(QStringLiteral("hue%1.mp4").arg(hue));
            const QColor colour = QColor::fromHsv(hue * 360 / 16, 255, 255);
            if (!QFile::exists(path))
                QVERIFY(make_clip(path, colour, "libx264"));
            colour_of[path] = colour;
            args << path;
        }

        Player player;
        // Where each surface was, in window coordinates, when its window was made and when it
        // was first shown.
        QHash<QObject *, QRect> at_creation, at_show;
        QHash<QObject *, VideoBlock *> block_of;
        auto in_window = [&](QWidget *w) {
            return QRect(w->mapTo(&player, QPoint(0, 0)), w->size());
        };
        EventWatch watch([&](QObject *o, QEvent *e) {
            if (e->type() != QEvent::WinIdChange && e->type() != QEvent::Show)
                return;
            auto *frame = qobject_cast<VideoFrameVLC *>(o->parent());
            if (!frame || frame->video_surface() != o)
                return;
            block_of[o] = qobject_cast<VideoBlock *>(frame->parent());
            auto &seen = e->type() == QEvent::WinIdChange ? at_creation : at_show;
            if (!seen.contains(o))
                seen[o] = in_window(static_cast<QWidget *>(o));
        });
        player.show();
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), count);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 60000);

        QTRY_COMPARE(at_creation.size(), count);
        QTRY_COMPARE(at_show.size(), count);
        for (auto *seen : {&at_creation, &at_show}) {
            for (auto it = seen->begin(); it != seen->end(); ++it) {
                // The surface overhangs its cell by 2 pixels on every side.
                const QRect cell = in_window(block_of[it.key()]).adjusted(-2, -2, 2, 2);
                QVERIFY2(cell.contains(it.value()),
                         qPrintable(QStringLiteral(
                                        "a surface at %1,%2 %3x%4 %5, its cell is at %6,%7 %8x%9")
                                        .arg(it->x())
                                        .arg(it->y())
                                        .arg(it->width())
                                        .arg(it->height())
                                        .arg(seen == &at_creation ? "when made" : "when shown")
                                        .arg(cell.x() + 2)
                                        .arg(cell.y() + 2)
                                        .arg(cell.width() - 4)
                                        .arg(cell.height() - 4)));
            }
        }
        // Each cell shows its clip's colour once its first picture is drawn.
        QImage shot;
        const auto all_drawn = [&] {
            shot = player.screen()->grabWindow(player.winId()).toImage();
            for (VideoBlock *b : blocks->list())
                if (!close_to(shot.pixelColor(b->mapTo(&player, b->rect().center())),
                              colour_of[b->video_params()->uri.text()]))
                    return false;
            return true;
        };
        (void)QTest::qWaitFor(all_drawn, 5000); // a cell that never draws is named below
        for (VideoBlock *b : blocks->list()) {
            const QColor seen = shot.pixelColor(b->mapTo(&player, b->rect().center()));
            const QColor expected = colour_of[b->video_params()->uri.text()];
            QVERIFY2(
                close_to(seen, expected),
                qPrintable(
                    QStringLiteral("%1 shows %2").arg(b->video_params()->uri.text(), seen.name())));
        }
        for (VideoBlock *b : blocks->list())
            b->close();
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // A block hidden in single-video mode that gets a new frame (a transform) still loads, and
    // shows its picture in its own cell when it is shown again.
    void a_block_hidden_in_single_mode_still_loads()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0), clip(1)}));
        player.commands().run(QStringLiteral("toggle_single_video"));
        VideoBlock *hidden = blocks->at(0)->isHidden() ? blocks->at(0) : blocks->at(1);
        QVERIFY(hidden->isHidden());
        player.commands().run(QStringLiteral("all"),
                              {QStringLiteral("set_transform"), QStringLiteral("hflip")});
        QVERIFY(!hidden->is_video_initialized());
        QTRY_VERIFY_WITH_TIMEOUT(hidden->is_video_initialized(), 30000);
        QVERIFY(hidden->isHidden());

        player.commands().run(QStringLiteral("toggle_single_video"));
        QVERIFY(!hidden->isHidden());
        const QColor expected = hidden == blocks->at(0) ? CLIPS[0].color : CLIPS[1].color;
        auto centre_colour = [&] {
            const QPoint c = hidden->mapTo(&player, hidden->rect().center());
            return player.screen()
                ->grabWindow(player.winId(), c.x(), c.y(), 1, 1)
                .toImage()
                .pixelColor(0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(close_to(centre_colour(), expected), 10000);
        for (VideoBlock *b : blocks->list())
            b->close();
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // The last picture of a stopped live stream stays in the cell: the snapshot shows over the
    // native surface, which keeps its overhang while siblings come and go.
    void the_pause_snapshot_shows_over_the_native_surface()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0)}));
        VideoBlock *block = blocks->at(0);
        VideoFrameVLC *frame = block->video_driver();
        auto centre_colour = [&] {
            const QPoint c = block->mapTo(&player, block->rect().center());
            return player.screen()
                ->grabWindow(player.winId(), c.x(), c.y(), 1, 1)
                .toImage()
                .pixelColor(0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(close_to(centre_colour(), CLIPS[0].color), 10000);
        // The surface overhangs the cell by 2 pixels on every side and, as the picture fills
        // the cell, keeps the picture's proportions (320x240), overflowing the longer way.
        const QRect overhang = frame->rect().adjusted(-2, -2, 2, 2);
        const QSize cover = QSize(320, 240).scaled(overhang.size(), Qt::KeepAspectRatioByExpanding);
        const QRect placed(
            QPoint((frame->width() - cover.width()) / 2, (frame->height() - cover.height()) / 2),
            cover);
        QVERIFY(placed.contains(overhang));
        QCOMPARE(frame->video_surface()->geometry(), placed);

        // What the player's snapshot would leave: a picture in a folder of its own.
        QTemporaryDir shots;
        QDir(shots.path()).mkdir(QStringLiteral("shot"));
        const QString path = shots.filePath(QStringLiteral("shot/still.png"));
        QImage still(320, 240, QImage::Format_RGB32);
        still.fill(QColor(0, 255, 0));
        QVERIFY(still.save(path));
        Q_EMIT frame->video_driver()->snapshot_taken(path);
        QVERIFY(frame->pause_snapshot()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(close_to(centre_colour(), QColor(0, 255, 0)), 3000);
        QCOMPARE(frame->video_surface()->geometry(), placed);

        // A sibling shown and hidden again leaves the surface where it was.
        frame->audio_only_placeholder()->show();
        frame->audio_only_placeholder()->hide();
        QCOMPARE(frame->video_surface()->geometry(), placed);
        block->close();
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // A player that waits for its video (its block still resolving a web address) holds up no
    // other player of its worker: the permit is held only while a player binds its window and
    // while its media starts.
    void a_player_waiting_for_its_video_holds_up_no_other()
    {
        set_root_level(LogLevel::DEBUG);
        const int log_start = read_log().size();
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        VideoDriverVLCHW waiting(&pm, {});
        VideoDriverVLCHW loading(&pm, {});
        ThreadSpy loaded(&loading, &VLCVideoDriver::load_finished);
        waiting.start(0);
        loading.start(0);
        QCOMPARE(pm.worker_count(), 1);
        MediaInput input;
        input.uri = clip(1);
        input.video = Video(VideoURI::trusted(clip(1)));
        input.size = QSize(320, 180);
        loading.load_video(input);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
        set_root_level(LogLevel::WARNING);
        // Two players in one worker, so both sized their decoders for two videos.
        const int threads = decoder_threads(2, QThread::idealThreadCount());
        QCOMPARE(
            read_log().mid(log_start).count(QStringLiteral("Decoder threads: %1").arg(threads)), 2);
        waiting.cleanup();
        loading.cleanup();
        pm.cleanup();
    }

    void workers_are_shared_by_equal_options_only()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        const QStringList plain;
        const QStringList rotated = {QStringLiteral("--video-filter=transform"),
                                     QStringLiteral("--transform-type=90")};
        for (int i = 0; i < 5; ++i)
            pm.init_player({{player_init::win_id, 0}}, idle_pipe(), plain);
        QCOMPARE(pm.worker_count(), 2);
        pm.init_player({{player_init::win_id, 0}}, idle_pipe(), rotated);
        QCOMPARE(pm.worker_count(), 3);
        pm.cleanup(); // the players never end here: the workers are terminated after 5 s
        QCOMPARE(pm.worker_count(), 0);
    }
};

TESSELO_X11_TEST_MAIN(tst_Workers)
#include "tst_workers.moc"
