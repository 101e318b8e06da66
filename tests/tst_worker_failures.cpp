// Workers that fail: killed, stopped, hung, ending on their own, refusing the engine's options or
// naming another worker. Each fails only its own cells, and the window goes on.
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

namespace {

// Started as a worker by the load test: answers pings like a live worker, takes every player
// and never loads anything, as a worker whose players hang inside libVLC.
int run_silent_worker()
{
    const ChannelEnd loop = ChannelEnd::adopt(CHILD_CHANNEL_FD);
    ChannelEnd callback;
    QString id;
    std::vector<ChannelEnd> players; // kept open, never read
    for (;;) {
        loop.wait_readable();
        ChannelEnd::Received received = loop.receive();
        if (received.status == ChannelEnd::Received::Status::Closed)
            return 0;
        std::optional<MessageReader> message = MessageReader::parse(std::move(received));
        if (!message)
            continue;
        if (message->name() == WorkerStartMessages::init_worker.name()) {
            std::tuple<WorkerStart> start;
            if (!decode_arguments(*message, start))
                return 2;
            callback = std::get<0>(start).callback;
            id = std::get<0>(start).id;
        } else if (message->name() == WorkerMessages::ping.name()) {
            send_message(callback, ManagerMessages::pong, id);
        } else if (message->name() == WorkerMessages::new_player.name()) {
            for (int i = 0; i < 2; ++i)
                players.push_back(message->take_end(i));
        }
    }
}

} // namespace

class tst_WorkerFailures : public QObject
{
    Q_OBJECT
private:
    WorkerClips m_clips;
    QString clip(int i) const { return m_clips.clip(i); }

private Q_SLOTS:
    void initTestCase() { m_clips.init(); }

    // A worker that answers pings but whose player never answers a load is hung all the same:
    // after the load's time-out it is ended and the cell fails.
    void a_load_without_answer_ends_its_worker()
    {
        Settings().set(keys::player_video_init_timeout, 1);
        Settings().set(keys::player_video_driver_players, 1);
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        Settings().set(keys::player_video_init_timeout, 120);
        Settings().set(keys::player_video_driver_players, 4);
        QCOMPARE(pm.load_timeout(), std::chrono::milliseconds(6000));
        InstanceProcess::set_worker_program(QCoreApplication::applicationFilePath());
        VideoDriverVLCHW driver(&pm, {});
        ThreadSpy errors(&driver, &VLCVideoDriver::error);
        driver.start(0);
        InstanceProcess::set_worker_program(QStringLiteral(TESSELO_BINARY));
        MediaInput input;
        input.uri = clip(0);
        input.video = Video(VideoURI::trusted(clip(0)));
        driver.load_video(input);
        // Past the answer time-out and the watchdog rounds that would act on it: the pings are
        // answered, so nothing fails before the load's own time-out.
        const auto quiet = pm.answer_timeout() + 2 * ProcessManager::WATCHDOG_PERIOD;
        QVERIFY(quiet < pm.load_timeout());
        QTest::qWait(int(quiet.count()));
        QCOMPARE(errors.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 8000);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("Player process ended unexpectedly (not answering)"));
        QVERIFY(read_log().contains(QStringLiteral("stopped answering (a load got no answer")));
        driver.cleanup();
    }

    // A worker that ends without being asked takes only its own players: each owner hears why,
    // once, and nothing else is torn down. Three such ends within ten seconds are no longer one
    // video's trouble and take the crash path, naming each.
    void worker_deaths_fail_only_their_players()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        Owner owners[3];
        QStringList workers;
        for (int i = 0; i < 3; ++i)
            workers << pm.init_player({{player_init::win_id, 0}}, owners[i].pipe(),
                                      {QStringLiteral("--sub-margin=%1").arg(i)})
                           .worker_id;
        QCOMPARE(pm.worker_count(), 3);
        for (const QString &w : workers)
            QVERIFY(wait_worker_running(pm.worker_pid(w)));
        const pid_t first = pm.worker_pid(workers.at(0));
        ::kill(first, SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(pm.worker_count(), 2, 1000);
        const std::optional<QString> lost = owners[0].wait_lost(1000);
        QVERIFY(lost);
        QCOMPARE(*lost,
                 QStringLiteral("Player process ended unexpectedly (killed by signal 9 (KILL))"));
        QVERIFY(!owners[1].lost() && !owners[2].lost());
        QTest::qWait(test_waits::SETTLED_MS); // the rest of the handler that told the owner
        QCOMPARE(crash.count(), 0);
        QVERIFY(alive(pm.worker_pid(workers.at(1))) && alive(pm.worker_pid(workers.at(2))));
        const QString log = read_log();
        QCOMPARE(log.count(QStringLiteral("| ProcessManager | ERROR | Worker process "
                                          "InstanceProcessVLCHW_%1 (id %1) killed by signal 9")
                               .arg(workers.at(0))),
                 1);

        // A fresh player with the dead worker's options gets a new worker.
        Owner again;
        const PlayerInstance fresh = pm.init_player({{player_init::win_id, 0}}, again.pipe(),
                                                    {QStringLiteral("--sub-margin=0")});
        QVERIFY(fresh.worker_id != workers.at(0));

        ::kill(pm.worker_pid(workers.at(1)), SIGKILL);
        QVERIFY(owners[1].wait_lost(1000));
        QCOMPARE(crash.count(), 0);
        ::kill(pm.worker_pid(workers.at(2)), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(crash.count(), 1, 2000);
        const QString text = crash.at(0).at(0).toString();
        for (const QString &id : workers)
            QVERIFY2(text.contains(
                         QStringLiteral("InstanceProcessVLCHW_%1: killed by signal 9").arg(id)),
                     qPrintable(text));
    }

    // The main process asked the worker to end once its last player was released: whatever
    // its libVLC teardown does then is logged, and no video is affected.
    void a_worker_ending_after_releasing_its_players_is_only_logged()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        Owner owner;
        const PlayerInstance player = pm.init_player({{player_init::win_id, 0}}, owner.pipe(), {});
        const pid_t pid = pm.worker_pid(player.worker_id);
        QVERIFY(wait_worker_running(pid));
        // Stopped, the worker cannot end by itself: the release reaches the manager as the
        // worker would send it, and the worker then ends badly in its teardown.
        ::kill(pid, SIGSTOP);
        QVERIFY(send_message(pm.cmd_child_pipe().first, ManagerMessages::release_player,
                             player.worker_id, player.player_id));
        QTRY_VERIFY_WITH_TIMEOUT(pm.active_instances().empty(), 2000);
        ::kill(pid, SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(pm.worker_count(), 0, 2000);
        QTest::qWait(test_waits::SETTLED_MS); // the rest of the handler of the worker's end
        QCOMPARE(crash.count(), 0);
        QVERIFY(!owner.lost());
        QVERIFY(read_log().contains(
            QStringLiteral("| ProcessManager | WARNING | Worker process InstanceProcessVLCHW_%1 "
                           "killed by signal 9 (KILL) after releasing its players")
                .arg(player.worker_id)));
    }

    // A failure report ends only the worker that sent it: one that names a worker without that
    // worker's key (what another, misbehaving worker could send) ends nothing.
    void a_failure_report_without_the_workers_key_ends_nothing()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        Owner owner;
        const PlayerInstance player = pm.init_player({{player_init::win_id, 0}}, owner.pipe(), {});
        const pid_t pid = pm.worker_pid(player.worker_id);
        QVERIFY(wait_worker_running(pid));
        QVERIFY(send_message(pm.cmd_child_pipe().first, ManagerMessages::worker_failed,
                             player.worker_id, QStringLiteral("0123456789abcdef"),
                             QStringLiteral("a forged report")));
        QTRY_VERIFY_WITH_TIMEOUT(
            read_log().contains(QStringLiteral("| ProcessManager | WARNING | A failure report for "
                                               "worker process InstanceProcessVLCHW_%1 that it "
                                               "did not send; ignored")
                                    .arg(player.worker_id)),
            2000);
        QTest::qWait(test_waits::SETTLED_MS); // the rest of the handler that logged
        QVERIFY(alive(pid));
        QVERIFY(!owner.lost());
        QCOMPARE(crash.count(), 0);
        QCOMPARE(pm.worker_count(), 1);
    }

    // Nine clips in three workers; one worker is killed as a codec crash or the out-of-memory
    // killer would: its cells show why within a second, the others play on without a pause,
    // and a failed cell reloads on a live worker.
    void killing_one_worker_of_nine_clips_fails_only_its_cells()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList args;
        for (int i = 0; i < 9; ++i)
            args << clip(i % 5);
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 9);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 60000);
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        ProcessManager *pm = manager->process_manager();
        ThreadSpy crash(pm, &ProcessManager::crash);
        QCOMPARE(pm->worker_count(), 3);
        const QString victim = pm->active_instances().front();
        const QList<VideoBlock *> doomed = blocks_of_worker(blocks, victim);
        QCOMPARE(doomed.size(), 4);
        QList<VideoBlock *> others;
        for (VideoBlock *b : blocks->list())
            if (!doomed.contains(b))
                others << b;

        ::kill(pm->worker_pid(victim), SIGKILL);
        for (VideoBlock *b : doomed)
            QTRY_COMPARE_WITH_TIMEOUT(
                b->video_status()->status_text(),
                QStringLiteral("Player process ended unexpectedly (killed by signal 9 (KILL))"),
                1000);
        QHash<VideoBlock *, qint64> before;
        for (VideoBlock *b : others)
            before[b] = b->time();
        for (VideoBlock *b : others) {
            QTRY_VERIFY_WITH_TIMEOUT(b->time() > before[b], 3000);
            QVERIFY(b->is_video_initialized());
        }
        QCOMPARE(crash.count(), 0);
        QCOMPARE(pm->worker_count(), 2);

        // The pointer over a failed cell shows its title and exit button.
        Settings().set(keys::misc_overlay_hide, false);
        QCursor::setPos(doomed.front()->mapToGlobal(doomed.front()->rect().center()));
        QTRY_VERIFY(doomed.front()->is_under_cursor());
        player.manager<ActiveBlockManager>(QStringLiteral("active_block"))
            ->update_active_under_mouse();
        Settings().set(keys::misc_overlay_hide, true);
        OverlayBlock *overlay = doomed.front()->overlay();
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->title_label()->isVisible() && overlay->exit_button()->isVisible());
        QVERIFY(!overlay->play_pause_button()->isVisible());

        doomed.front()->reload();
        QTRY_VERIFY_WITH_TIMEOUT(doomed.front()->is_video_initialized(), 30000);
        const auto *driver =
            qobject_cast<VLCVideoDriverThreaded *>(doomed.front()->video_driver()->video_driver());
        QVERIFY(driver->worker_id() != victim);
        const qint64 reloaded_at = doomed.front()->time();
        QTRY_VERIFY_WITH_TIMEOUT(doomed.front()->time() > reloaded_at, 5000);
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 15000);
    }

    // A stopped worker reads nothing. Every resize still sends the view to its players, and the
    // main thread must go on at once; the worker is found hung and its cells fail.
    void a_stopped_worker_never_stops_the_main_thread()
    {
        // The time-out a worker has to answer derives from the loading time-out.
        Settings().set(keys::player_video_init_timeout, 4);
        Settings().sync();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        ProcessManager *pm =
            player.manager<VideoDriverManager>(QStringLiteral("video_driver"))->process_manager();
        ThreadSpy crash(pm, &ProcessManager::crash);
        const QString victim = pm->active_instances().front();
        const QList<VideoBlock *> doomed = blocks_of_worker(blocks, victim);
        QCOMPARE(doomed.size(), 4);
        const pid_t pid = pm->worker_pid(victim);
        // The channels get a stock system's socket buffer (this machine may allow far more),
        // which a few hundred resizes fill.
        for (VideoBlock *b : doomed) {
            const int size = 212992;
            auto *driver =
                qobject_cast<VLCVideoDriverThreaded *>(b->video_driver()->video_driver());
            QCOMPARE(::setsockopt(driver->cmd_child_pipe().second.fd(), SOL_SOCKET, SO_SNDBUF,
                                  &size, sizeof(size)),
                     0);
        }
        ::kill(pid, SIGSTOP);

        LoopGaps gaps;
        QElapsedTimer resizing;
        resizing.start();
        for (int i = 0; i < 2000; ++i) {
            for (VideoBlock *b : doomed)
                b->video_driver()->resize(300 + i % 40, 200 + i % 30);
            QCoreApplication::processEvents();
        }
        QVERIFY2(resizing.elapsed() < 20000, qPrintable(QString::number(resizing.elapsed())));
        for (VideoBlock *b : doomed)
            QTRY_COMPARE_WITH_TIMEOUT(
                b->video_status()->status_text(),
                QStringLiteral("Player process ended unexpectedly (not answering)"), 10000);
        const qint64 longest_gap = gaps.stop();
        QVERIFY2(longest_gap < 1000,
                 qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest_gap)));
        QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 3000);
        QCOMPARE(crash.count(), 0);
        VideoBlock *survivor = nullptr;
        for (VideoBlock *b : blocks->list())
            if (!doomed.contains(b))
                survivor = b;
        const qint64 before = survivor->time();
        QTRY_VERIFY_WITH_TIMEOUT(survivor->time() > before, 3000);
        QVERIFY(read_log().contains(
            QStringLiteral("| ProcessManager | ERROR | Worker process %1_%2 stopped answering")
                .arg(pm->kind(), victim)));
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 15000);
        Settings().set(keys::player_video_init_timeout, 120);
        Settings().sync();
    }

    void a_hanging_worker_is_terminated_after_five_seconds()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        // The player is told to end, so a worker that still runs would end at once; a stopped
        // one never reads that and is what the cleanup has to terminate.
        const int log_before = read_log().size();
        const ChannelPair channel = make_channel();
        pm.init_player({{player_init::win_id, 0}}, {channel.second, channel.first}, {});
        const pid_t pid = pm.worker_pids().at(0);
        QVERIFY(wait_worker_running(pid));
        ::kill(pid, SIGSTOP);
        QVERIFY(send_message(channel.first, PlayerMessages::cleanup));
        QElapsedTimer t;
        t.start();
        pm.cleanup();
        QVERIFY2(t.elapsed() >= 4500 && t.elapsed() < 15000,
                 qPrintable(QString::number(t.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 3000);
        QCOMPARE(crash.count(), 0);
        QVERIFY(read_log()
                    .mid(log_before)
                    .contains(QStringLiteral(
                        "| ProcessManager | WARNING | Force terminating child processes...")));
    }

    // Options libVLC refuses are the user's to fix: the cells say VLC failed, one warning names
    // the options and where they come from, and the program goes on.
    void refused_engine_options_fail_the_cells_and_warn_once()
    {
        QTemporaryDir data;
        const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
        QDir().mkpath(app_dir);
        QVERIFY(write_file(app_dir + QStringLiteral("/settings.ini"),
                           "[misc]\nvlc_options=\"--no-xlib --no-such-option-at-all\"\n"));
        GroupLeaderProcess program;
        program.setProcessEnvironment(program_environment(data));
        program.start(QStringLiteral(TESSELO_BINARY),
                      {clip(0), clip(1), clip(2), clip(3), clip(4)});
        QVERIFY(program.waitForStarted());
        const pid_t main_pid = pid_t(program.processId());
        const QString log_path = app_dir + QStringLiteral("/tesselo.log");
        QTRY_VERIFY_WITH_TIMEOUT(
            read_file(log_path).contains(QStringLiteral("Auto-closing dialog")), 15000);
        // Every worker has refused and ended; a second warning would follow its handler.
        QTRY_VERIFY_WITH_TIMEOUT(children_of(main_pid).isEmpty(), 15000);
        QTest::qWait(test_waits::SETTLED_MS);
        QCOMPARE(program.state(), QProcess::Running);
        const QString text = read_file(log_path);
        QCOMPARE(text.count(QStringLiteral("Auto-closing dialog")), 1);
        QVERIFY2(
            text.contains(QStringLiteral(
                "Auto-closing dialog \"Warning\": VLC failed to initialize with the options "
                "\"--no-xlib --no-such-option-at-all\", which come from misc/vlc_options in ")),
            qPrintable(text.right(3000)));
        QVERIFY(!text.contains(QStringLiteral("UNHANDLED")));
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 0);
    }

    void refused_engine_options_show_in_every_cell()
    {
        Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --no-such-option-at-all"));
        Settings().sync();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QSignalSpy warning(manager, &VideoDriverManager::warning);
        player.process_arguments({clip(0), clip(1)});
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            QTRY_COMPARE_WITH_TIMEOUT(b->video_status()->status_text(),
                                      QStringLiteral("VLC failed to initialize"), 15000);
        // A later video with the same options fails at once, without another worker.
        player.process_arguments({clip(2)});
        QTRY_COMPARE_WITH_TIMEOUT(blocks->size(), 3, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(blocks->at(2)->video_status()->status_text(),
                                  QStringLiteral("VLC failed to initialize"), 5000);
        QCOMPARE(warning.count(), 1);
        QCOMPARE(manager->process_manager()->worker_count(), 0);
        Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --aout=adummy"));
        Settings().sync();
        for (VideoBlock *b : blocks->list())
            b->close();
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], WORKER_MARKER) == 0)
        return run_silent_worker();
    test_main::Isolation isolation;
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_WorkerFailures suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_worker_failures.moc"
